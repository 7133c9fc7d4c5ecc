// Times the yearly statements of every payer over a year of 100,000 receipts (about 110 MB) and
// their companion: gathering them may take at most four times what `cat` takes to read both files,
// as every list opened now and then, whose plainest code wins within that.
// Writing the statements to PDF is timed apart and printed, with no limit: it is the report
// engine's drawing of thousands of pages.
#include "BenchTiming.h"
#include "app/ProcessTuning.h"
#include "receipts/StatementDocument.h"
#include "receipts/TSchedaRicevuta.h"
#include "receipts/TSchedaRicevutaExtra.h"
#include "receipts/YearlyStatement.h"
#include "reports/ReportRenderer.h"
#include "storage/ProgramFolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// Each receipt gets a matching companion record, so both files hold this many records.
constexpr int kReceipts = 100000;
// A large association: each family pays a fee for one or two children most months.
constexpr int kPayers = 6000;
// Every timing below keeps the best of this many runs, except the PDF of every payer, which runs
// once.
constexpr int kRuns = 15;

// Builds a 16-character code that is unique per payer. For payer 1234, the template becomes
// "RSSMRA34A01H501U", its first 10 characters "RSSMRA34A0" are kept, and "001234" is appended.
QString code(int payer) {
    return QStringLiteral("RSSMRA%1A01H501U").arg(payer % 100, 2, 10, QLatin1Char('0')).left(10) +
           QStringLiteral("%1").arg(payer, 6, 10, QLatin1Char('0'));
}

// Builds both files in memory before writing them. Receipt i and companion record i are made in
// the same pass, so the two files line up record by record.
void writeYear(const QString& path) {
    const QStringList sports = {"Nuoto", "Tennis", "Calcio", "Pallavolo", "Nuoto sincronizzato", "Judo"};
    const QStringList methods = TSchedaRicevutaExtra::methods();
    // The fixed seed gives the same sequence of payers, dates and amounts on every run of the
    // bench.
    QRandomGenerator random(11);
    QByteArray receipts, extras;
    // Room for kReceipts blocks of TSchedaRicevuta::Size bytes is reserved up front. The companion
    // bytes get no reservation.
    receipts.reserve(qsizetype(kReceipts) * TSchedaRicevuta::Size);
    for (int i = 0; i < kReceipts; ++i) {
        // The payer is drawn from 0 to kPayers - 1, so with 100,000 receipts each payer has about
        // 17 on average.
        const int payer = random.bounded(kPayers);
        TSchedaRicevuta r;
        // bounded(1, 13) excludes 13, giving months 1 to 12. Days are drawn from 1 to 28, so every
        // date is valid in every month.
        const int month = random.bounded(1, 13);
        r.NumeroRicevuta = QString::number(i + 1);
        r.DataRicevuta = QStringLiteral("%1/%2/2024")
                             .arg(random.bounded(1, 29), 2, 10, QLatin1Char('0'))
                             .arg(month, 2, 10, QLatin1Char('0'));
        r.ImportoEuro = QString::number(random.bounded(20, 200));
        r.ImportoCentesimi = QStringLiteral("00");
        // The total is the euro amount with ",00" appended; for example, 57 becomes "57,00".
        r.ImportoTotale = r.ImportoEuro + QStringLiteral(",00");
        r.Ricevente1 = QStringLiteral("A.S.D. Delfini Forlì");
        r.Ricevente2 = QStringLiteral("Via del Mare 3, 47121 Forlì");
        r.Pagatore = QStringLiteral("Famiglia %1").arg(payer);
        r.CodiceFiscalePagatore = code(payer);
        r.AttivitaSportiva = sports[random.bounded(int(sports.size()))];
        r.PeriodoDal = QStringLiteral("01/%1/2024").arg(month, 2, 10, QLatin1Char('0'));
        r.PeriodoAl = QStringLiteral("28/%1/2024").arg(month, 2, 10, QLatin1Char('0'));
        // "Figlio 1" or "Figlio 2" with the payer's number, so a payer's receipts name one or two
        // children.
        r.Praticante = QStringLiteral("Figlio %1 %2").arg(random.bounded(2) + 1).arg(payer);
        r.LuogoNascitaPraticante = QStringLiteral("Forlì");
        r.DataNascitaPraticante = QStringLiteral("02/02/2015");
        r.IndirizzoPraticante = QStringLiteral("Via Roma %1, Forlì").arg(payer);
        receipts += ReceiptCodec::encode(r);
        TSchedaRicevutaExtra x;
        x.MetodoPagamento = methods[random.bounded(int(methods.size()))];
        // bounded(100) == 0 has a 1 in 100 chance, so about 1,000 receipts are marked cancelled.
        x.Annullata = random.bounded(100) == 0 ? QStringLiteral("Sì") : QStringLiteral("No");
        x.Stampe = QStringLiteral("1");
        extras += RicevutaExtraCodec::encode(x);
    }
    writeSettled(TSchedaRicevutaExtra::path(path), extras);
    writeSettled(path, receipts);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ProcessTuning::keepLargeBuffersInHeap();
    QTemporaryDir dir;
    // The temporary directory becomes the program folder before the year's paths are taken and the
    // files written.
    ProgramFolder::set(dir.path());
    const QString path = TSchedaRicevuta::path(QStringLiteral("2024"));
    writeYear(path);
    const QStringList files = {path, TSchedaRicevutaExtra::path(path)};

    // The baseline is the fastest of kRuns reads of both files.
    const double cat = bestOf(kRuns, [&] { catToNowhere(files); });
    // Each run gathers afresh; freeing the previous run's statements is not part of it.
    YearlyStatement::Gathered gathered;
    // Starts far above any real time, so the first run's time is always kept by std::min.
    double gathering = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        // Each pass times a single gather and keeps the smallest. `gathered` ends up holding the
        // last pass's result, which the counts and both PDFs below use.
        gathered = {};
        gathering = std::min(
            gathering, bestOf(1, [&] { gathered = YearlyStatement::gather(path, QStringLiteral("2024")); }));
    }
    // Sums the receipts over every statement for the printed summary.
    qsizetype receipts = 0;
    for (const YearlyStatement::Statement& s : gathered.statements)
        receipts += qsizetype(s.receipts.size());

    const QString onePdf = dir.filePath(QStringLiteral("Attestazione.pdf"));
    const QString allPdf = dir.filePath(QStringLiteral("Attestazioni.pdf"));
    const QDate printed(2025, 1, 20);
    // The single-payer PDF uses the first payer in payers() order.
    const double one = bestOf(kRuns, [&] {
        ReportRenderer(
            StatementDocument::make(gathered, gathered.of(gathered.payers().first().code), printed))
            .writePdf(onePdf);
    });
    // Passes an empty code, which this bench reports as the PDF of every payer. It runs once
    // because it draws thousands of pages.
    const double all = bestOf(1, [&] {
        ReportRenderer(StatementDocument::make(gathered, gathered.of({}), printed)).writePdf(allPdf);
    });

    // For example, cat at 50 ms and gathering at 180 ms give 3.6. That is within 4, so the program
    // exits with 0.
    const double ratio = gathering / cat;
    QTextStream out(stdout);
    out << "year of " << kReceipts << " receipts, " << QFile(path).size() << " bytes, companion "
        << QFile(files[1]).size() << " bytes\n"
        << "cat of both into /dev/null: " << cat << " ms\n"
        << "statements gathered:        " << gathering << " ms (" << gathered.statements.size()
        << " statements, " << gathered.payers().size() << " payers, " << receipts << " receipts, "
        << gathered.warnings.size() << " warnings)\n"
        << "gathering / cat:            " << ratio
        << (ratio <= 4 ? " (at most 4: fine)\n" : " (above 4: too slow)\n")
        << "PDF of one payer:           " << one << " ms\n"
        << "PDF of every payer:         " << all << " ms (" << QFile(allPdf).size() << " bytes)\n";
    // Only the gathering ratio decides the exit code. The PDF times are printed but never fail the
    // run.
    return ratio <= 4 ? 0 : 1;
}
