// Times the entries register over a register of 100,000 entries (about 114 MB): the entry search
// with no filter and with two filters, at most 1.5 times what `cat` of the same file into
// /dev/null takes; the daily, monthly and annual summaries' listing and the register export's
// listing, each at most twice what `cat` takes; and writing the export, at most twice what replacing a file
// of as many bytes (synced to the disk before it takes the old one's place) takes the system.
#include "BenchTiming.h"
#include "app/DateLists.h"
#include "app/ProcessTuning.h"
#include "app/QtPlatform.h"
#include "app/SummaryGridScreen.h"
#include "entries/EntryChecks.h"
#include "entries/EntryGrid.h"
#include "entries/EntrySummary.h"
#include "entries/TSchedaIngresso.h"
#include "entries/TfrmExpIngressi.h"
#include "entries/TfrmTrovaIngressi.h"
#include "storage/ProgramFolder.h"
#include "storage/SpreadsheetDocument.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// Number of entries generated, each encoded with EntryCodec into the single register file every
// timing below reads.
constexpr int kEntries = 100000;
// Number of runs handed to bestOf for each timed step; the same count is passed to durableWrite
// for the baseline of replacing a file.
constexpr int kRuns = 5;
// The year selects the register's path, completes each generated entry through
// EntryChecks::completed and is passed to every summary and export screen, so all of them read the
// same file.
const QString kYear = QStringLiteral("2024");

// Builds the whole register in memory and writes it once with writeSettled, so the timings start
// from a finished file.
void writeRegister(const QString& path) {
    const QStringList surnames = {"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo",
                                  "Ricci", "Marino",  "Greco", "Bruno",    "Gallo",  "Rossini"};
    const QStringList names = {"Mario", "Anna", "Luca", "Giulia", "Marco", "Sara", "Nicolò"};
    const QStringList activities = {"Sala pesi", "Pilates",          "Nuoto libero",
                                    "Spinning",  "Pilates avanzato", "Yoga"};
    // A fixed seed gives the same register on every run, so timings and listed counts can be
    // compared between runs.
    QRandomGenerator random(7);
    QByteArray bytes;
    // Reserving the full size up front keeps the roughly 114 MB buffer from being regrown while
    // 100,000 encoded entries are appended.
    bytes.reserve(qsizetype(kEntries) * TSchedaIngresso::Size);
    for (int i = 0; i < kEntries; ++i) {
        TSchedaIngresso e;
        // QRandomGenerator::bounded excludes its upper limit, so days run from 1 to 28 and exist
        // in every month; the padding turns 5 into "05", the form the daily summary is later asked
        // for.
        e.Giorno = QStringLiteral("%1").arg(random.bounded(1, 29), 2, 10, QLatin1Char('0'));
        // Months 1 to 12 go through DateLists::monthName, so March entries are among those the
        // summaries list.
        e.Mese = DateLists::monthName(random.bounded(1, 13));
        // Hours 7 to 22, padded to two digits like the day.
        e.Ore = QStringLiteral("%1").arg(random.bounded(7, 23), 2, 10, QLatin1Char('0'));
        e.Minuti = QStringLiteral("%1").arg(random.bounded(0, 60), 2, 10, QLatin1Char('0'));
        e.AttivitaSvolta = activities[random.bounded(int(activities.size()))];
        e.IngressiRimanenti = QString::number(random.bounded(0, 30));
        e.Attrezzature = QStringLiteral("Tapis roulant, manubri");
        // Surname and first name are drawn independently; both "Rossi" and "Rossini" contain
        // "ross", the text the filtered search types later.
        e.CognomeNome =
            surnames[random.bounded(int(surnames.size()))] + u' ' + names[random.bounded(int(names.size()))];
        e.CodiceFiscale = QStringLiteral("RSSMRA80A01H501U");
        e.TelCellulare = QStringLiteral("333%1").arg(random.bounded(1000000, 9999999));
        // Card numbers and e-mail addresses repeat every 2000 entries, so the register holds 2000
        // distinct cards; entry 2001 reuses "T-1".
        e.NumeroTessera = QStringLiteral("T-%1").arg(i % 2000);
        e.Email = QStringLiteral("socio%1@example.it").arg(i % 2000);
        // Every tenth entry carries a note; the other nine have an empty one.
        e.Note = i % 10 == 0 ? QStringLiteral("Certificato da rinnovare") : QString();
        e.Incaricato = QStringLiteral("Segreteria");
        // Each entry is completed for the year before encoding, and the encoded bytes are appended
        // in generation order.
        bytes += EntryCodec::encode(EntryChecks::completed(e, kYear));
    }
    writeSettled(path, bytes);
}

// Row count of the screen's "grdRecords" table model; used for the summary screens, whose grid
// carries that name.
int rowsOf(const QWidget& screen) {
    return screen.findChild<QTableView*>(QStringLiteral("grdRecords"))->model()->rowCount();
}

// A daily or monthly summary listed for `day` and `month`, as "Visualizza" lists it.
double summary(EntrySummary::Kind kind, const QString& path, const QString& day, int& rows) {
    return bestOf(kRuns, [&] {
        // A fresh screen per run, so each timing includes building it; the unique_ptr destroys it
        // when the run ends.
        const std::unique_ptr<SummaryGridScreen> screen = EntrySummary::make(kind, nullptr, kYear, path);
        // Only a screen that has a day box gets one set; the monthly call passes an empty day and
        // relies on this check when that box is absent.
        if (auto* days = screen->findChild<QComboBox*>(QStringLiteral("cboGiorno")))
            days->setCurrentText(day);
        screen->findChild<QComboBox*>(QStringLiteral("cboSelezione"))
            ->setCurrentText(QStringLiteral("MARZO"));
        screen->btnVisualizzaClick();
        // Each run overwrites rows, so the caller sees the count from the last run.
        rows = rowsOf(*screen);
    });
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed, because the platform plugin is chosen at that point;
    // offscreen lets screens be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProcessTuning::keepLargeBuffersInHeap();
    Platform::install(std::make_unique<QtPlatform>());
    // Every file the program writes goes under this temporary folder through ProgramFolder, and
    // the folder is removed when dir goes out of scope at the end of main.
    QTemporaryDir dir;
    ProgramFolder::set(dir.path());
    const QString path = TSchedaIngresso::path(kYear);
    writeRegister(path);

    // The callback for a picked entry does nothing, since only the listing is timed.
    TfrmTrovaIngressi search(nullptr, path, [](const TSchedaIngresso&, int) {});
    auto* cerca = search.findChild<QPushButton*>(QStringLiteral("btnCerca"));
    auto* list = search.findChild<QListView*>(QStringLiteral("lstRecords"));

    // The baseline: the same file read by cat into /dev/null.
    const double cat = bestOf(kRuns, [&] { catToNowhere({path}); });
    // No filter is set yet, so this click lists the whole register.
    const double all = bestOf(kRuns, [&] { cerca->click(); });
    const int listedAll = list->model()->rowCount();
    // The two filters are typed in different cases ("ross", "PILATES") from the generated text.
    search.findChild<QLineEdit*>(QStringLiteral("txtTesserato"))->setText(QStringLiteral("ross"));
    search.findChild<QLineEdit*>(QStringLiteral("txtAttivita"))->setText(QStringLiteral("PILATES"));
    const double filtered = bestOf(kRuns, [&] { cerca->click(); });
    const int listedFiltered = list->model()->rowCount();

    int dailyRows = 0, monthlyRows = 0, annualRows = 0, exportedRows = 0;
    const double daily = summary(EntrySummary::Kind::Daily, path, QStringLiteral("05"), dailyRows);
    // The monthly summary has no day, so an empty string is passed.
    const double monthly = summary(EntrySummary::Kind::Monthly, path, {}, monthlyRows);
    // The annual summary lists on being shown rather than on a button, so each run builds and
    // shows a new screen.
    const double annual = bestOf(kRuns, [&] {
        const std::unique_ptr<SummaryGridScreen> screen =
            EntrySummary::make(EntrySummary::Kind::Annual, nullptr, kYear, path);
        screen->show();
        annualRows = rowsOf(*screen);
    });
    // Built once; each run hides and shows it again, so every run goes through the listing that
    // showing performs.
    TfrmExpIngressi exportScreen(nullptr, kYear, path);
    const double exportListed = bestOf(kRuns, [&] {
        exportScreen.hide();
        exportScreen.show();
    });
    // A reference into exportScreen's rows as left by the last show; it is valid only while
    // exportScreen lives.
    const GridRows& grid = exportScreen.rows();
    exportedRows = int(grid.rowCount());
    // Each run rewrites the same spreadsheet file; the callback copies each row's cells from the
    // listed grid.
    const double exported = bestOf(kRuns, [&] {
        SpreadsheetDocument::write(
            ProgramFolder::file(QStringLiteral("Archivio_Ingressi.xls")),
            {"Archivio_Ingressi.xls", "Archivio Ingressi", EntryGrid::kColumns}, grid.rowCount(),
            [&grid](qsizetype row, std::span<QByteArrayView> cells) { grid.cells(row, cells); });
    });

    const double searches = std::max(all, filtered);
    // The slowest of the four scans is the one held to the bound.
    const double scans = std::max({daily, monthly, annual, exportListed});
    const QString exportedFile = ProgramFolder::file(QStringLiteral("Archivio_Ingressi.xls"));
    // Measured after the export exists, so the baseline replaces a file of exactly the bytes the
    // export wrote.
    const double replacing = durableWrite(exportedFile, QFile(exportedFile).size(), kRuns);
    // With cat at 100 ms, both searches must finish within 150 ms and every scan within 200 ms;
    // the export must write within twice the baseline.
    const bool fine = searches <= 1.5 * cat && scans <= 2 * cat && exported <= 2 * replacing;
    QTextStream out(stdout);
    out << "register of " << kEntries << " entries, " << QFile(path).size() << " bytes\n"
        << "cat into /dev/null:      " << cat << " ms\n"
        << "search, no filter:       " << all << " ms (" << listedAll << " lines, " << all / cat
        << " x cat)\n"
        << "search, two filters:     " << filtered << " ms (" << listedFiltered << " lines, "
        << filtered / cat << " x cat)\n"
        << "daily summary:           " << daily << " ms (" << dailyRows << " rows, " << daily / cat
        << " x cat)\n"
        << "monthly summary:         " << monthly << " ms (" << monthlyRows << " rows, " << monthly / cat
        << " x cat)\n"
        << "annual summary:          " << annual << " ms (" << annualRows << " rows, " << annual / cat
        << " x cat)\n"
        << "export, listing:         " << exportListed << " ms (" << exportedRows << " rows, "
        << exportListed / cat << " x cat)\n"
        << "export, writing:         " << exported << " ms (" << QFile(exportedFile).size() << " bytes, "
        << exported / replacing << " x replacing a file of as many bytes, " << replacing << " ms)\n"
        << (fine
                ? "searches within 1.5 x cat, every other scan within 2 x cat, writing the export within 2 x "
                  "replacing: fine\n"
                : "too slow\n");
    // A non-zero exit status marks a bound that was missed.
    return fine ? 0 : 1;
}
