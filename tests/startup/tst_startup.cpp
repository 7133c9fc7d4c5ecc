/*
 * Drives the program's windows the way a user does, under a FakePlatformScope and in a
 * TempProgramFolder. Each test creates a Startup, reaches the password window, the main menu and
 * the module screens through its accessors, clicks buttons found by object name and checks which
 * top-level windows exist and which are visible. The tests cover each menu tile opening its module
 * and closing back to the menu, every screen's smallest size against a small display, screens
 * being created on first use and reused, the statistics and backup paths, and the reminder bell
 * before and after a reminder and a restart.
 */
#include "FakePlatform.h"
#include "NextModal.h"
#include "TempProgramFolder.h"
#include "TestMain.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmPassword.h"
#include "cards/TfrmTessera.h"
#include "checkin/TfrmAccesso.h"
#include "entries/TfrmIngressi.h"
#include "entries/TfrmMenuIngressi.h"
#include "entries/TfrmStatIngressi.h"
#include "members/TSchedaIscritto.h"
#include "members/TfrmTiratori.h"
#include "receipts/TfrmMenuRicevute.h"
#include "receipts/TfrmMenuRiepCosti.h"
#include "receipts/TfrmRicevuta.h"
#include "reminders/TfrmScadenze.h"
#include "startup/Startup.h"
#include "storage/DateText.h"
#include "training/TfrmAllenamenti.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

namespace {

// The program's windows of class `className`, or only those on screen.
QList<QWidget*> windows(const QString& className, bool shownOnly = false) {
    // Compares the exact meta-object class name and scans every top-level widget, including hidden
    // ones unless shownOnly is set.
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->metaObject()->className() == className && (!shownOnly || w->isVisible()))
            found << w;
    return found;
}

} // namespace

// How a user moves through the program: from the main menu into each module and back.
class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a main-menu tile's object name with the class of the module window it must
    // show.
    void eachTileOpensItsModuleAndClosingItShowsTheMainMenu_data() {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("module");
        QTest::newRow("members") << "btnApp04"
                                 << "TfrmTiratori";
        QTest::newRow("cards") << "btnApp02"
                               << "TfrmTessera";
        QTest::newRow("training") << "btnApp03"
                                  << "TfrmAllenamenti";
        QTest::newRow("entries") << "btnApp07"
                                 << "TfrmMenuIngressi";
        QTest::newRow("receipts") << "btnApp06"
                                  << "TfrmMenuRicevute";
        QTest::newRow("income summary") << "btnApp08"
                                        << "TfrmMenuRiepCosti";
    }
    void eachTileOpensItsModuleAndClosingItShowsTheMainMenu() {
        QFETCH(QString, tile);
        QFETCH(QString, module);
        FakePlatformScope fake;
        TempProgramFolder folder;
        Startup startup;
        startup.menu().show();
        // Exactly one window of the module's class must be visible after the click, with the menu
        // hidden; closing that window brings the menu back.
        QTest::mouseClick(startup.menu().findChild<QPushButton*>(tile), Qt::LeftButton);
        const QList<QWidget*> shown = windows(module, true);
        QCOMPARE(shown.size(), 1);
        QVERIFY(!startup.menu().isVisible());
        shown.front()->close();
        QVERIFY(startup.menu().isVisible());
    }

    // Every screen fits a 1366x768 display with its taskbar and title bar: its smallest size does.
    void everyScreenFitsASmallDisplay() {
        FakePlatformScope fake;
        TempProgramFolder folder;
        Startup startup;
        const QList<QWidget*> screens = {
            &startup.password(),      &startup.menu(),         &startup.members(),    &startup.cards(),
            &startup.entriesMenu(),   &startup.entries(),      &startup.statistics(), &startup.training(),
            &startup.incomeSummary(), &startup.receiptsMenu(), &startup.receipts(),   &startup.reminders(),
            &startup.checkIn()};
        // 768 pixels less 40 for the taskbar and 32 for the title bar leaves 696 pixels of usable
        // height.
        const QSize display(1366, 768 - 40 - 32);
        QStringList tooLarge;
        for (QWidget* screen : screens) {
            screen->show();
            // The larger of the explicit minimum size and the layout's minimum size hint, taken
            // separately for width and height, is the size the window cannot shrink below.
            const QSize smallest = screen->minimumSize().expandedTo(screen->minimumSizeHint());
            // Oversized screens are collected with their class and size, so a single failure
            // message lists all of them.
            if (smallest.width() > display.width() || smallest.height() > display.height())
                tooLarge << QStringLiteral("%1 %2x%3")
                                .arg(QString::fromLatin1(screen->metaObject()->className()))
                                .arg(smallest.width())
                                .arg(smallest.height());
            screen->hide();
        }
        QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join(QStringLiteral(", "))));
    }

    // Only the password window exists before the user has got in; a screen is created when it is
    // first opened and the same one, as the user left it, comes back at every later visit.
    void screensAreCreatedWhenFirstOpenedAndKeptBetweenVisits() {
        FakePlatformScope fake;
        TempProgramFolder folder;
        // SOURCE_DIR must be set in the environment; without it the copy fails and the test stops
        // here.
        QVERIFY(QFile::copy(qEnvironmentVariable("SOURCE_DIR") + "/assets/unins000.dll",
                            folder.path("unins000.dll")));
        Startup startup;
        const QStringList screens{"TfrmAvvio",         "TfrmTiratori",     "TfrmTessera",
                                  "TfrmAllenamenti",   "TfrmMenuIngressi", "TfrmIngressi",
                                  "TfrmStatIngressi",  "TfrmMenuRicevute", "TfrmRicevuta",
                                  "TfrmMenuRiepCosti", "TfrmScadenze",     "TfrmAccesso"};
        // Before the password is given, none of these screens exists, not even the main menu.
        for (const QString& screen : screens)
            QVERIFY2(windows(screen).isEmpty(), qPrintable(screen));

        startup.showPassword();
        startup.password().findChild<QLineEdit*>("txtPassword")->setText("pellicanoverde");
        QTest::mouseClick(startup.password().findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        // After the password is accepted only the main menu is shown; every module screen is still
        // absent.
        QCOMPARE(windows("TfrmAvvio", true).size(), 1);
        for (const QString& screen : screens.mid(1))
            QVERIFY2(windows(screen).isEmpty(), qPrintable(screen));

        QWidget& menu = *windows("TfrmAvvio").front();
        QTest::mouseClick(menu.findChild<QPushButton*>("btnApp04"), Qt::LeftButton);
        const QList<QWidget*> first = windows("TfrmTiratori", true);
        QCOMPARE(first.size(), 1);
        first.front()->close();
        QTest::mouseClick(menu.findChild<QPushButton*>("btnApp04"), Qt::LeftButton);
        // Reopening yields the very same widget pointer, so the screen was kept rather than
        // rebuilt.
        QCOMPARE(windows("TfrmTiratori", true), first);

        // The entries menu comes first; the register's screen only once a year is opened.
        first.front()->close();
        QTest::mouseClick(menu.findChild<QPushButton*>("btnApp07"), Qt::LeftButton);
        QCOMPARE(windows("TfrmMenuIngressi", true).size(), 1);
        QVERIFY(windows("TfrmIngressi").isEmpty());
        QVERIFY(windows("TfrmStatIngressi").isEmpty());
        QTest::mouseClick(startup.entriesMenu().findChild<QPushButton*>("btnApriFatture"), Qt::LeftButton);
        QCOMPARE(windows("TfrmIngressi", true).size(), 1);
        // The register opened from the entries menu is the object that Startup's accessor returns,
        // and closing it returns to the main menu.
        QCOMPARE(&startup.entries(), windows("TfrmIngressi").front());
        startup.entries().close();
        QVERIFY(menu.isVisible());
    }

    void statisticsOpenFromTheEntriesMenuAndCloseToTheMainMenu() {
        FakePlatformScope fake;
        TempProgramFolder folder;
        Startup startup;
        startup.menu().show();
        QTest::mouseClick(startup.menu().findChild<QPushButton*>("btnApp07"), Qt::LeftButton);
        QVERIFY(startup.entriesMenu().isVisible());

        auto* open = startup.entriesMenu().findChild<QPushButton*>("btnApriRiepStats");
        QVERIFY(open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton);
        // Statistics replaces the entries menu on screen, and closing it goes straight back to the
        // main menu.
        QVERIFY(startup.statistics().isVisible());
        QVERIFY(!startup.entriesMenu().isVisible());

        startup.statistics().close();
        QVERIFY(startup.menu().isVisible());
        QVERIFY(!startup.statistics().isVisible());
    }

    void backupIconOpensTheBackupDialogAndClosingTheMenuMakesTheAutomaticBackup() {
        FakePlatformScope fake;
        TempProgramFolder folder;
        folder.write("unins000.dll", "[Accesso]\r\n");
        Startup startup;
        startup.menu().show();
        auto* icon = startup.menu().findChild<QToolButton*>("imgBackup");
        QVERIFY(icon->isEnabled());
        QCOMPARE(icon->toolTip(), "Copia di sicurezza e ripristino dei dati.");
        QString opened;
        // The inspector is set before the click because the dialog opens modally during it; only
        // its object name is recorded.
        inspectNextModal([&](QWidget* modal) { opened = modal->objectName(); });
        QTest::mouseClick(icon, Qt::LeftButton);
        QCOMPARE(opened, "frmBackup");

        startup.menu().close();
        // Closing the menu makes the automatic backup: a single zip named from the fake platform's
        // date and time, with the automatic suffix.
        QCOMPARE(QDir(folder.path("Backup")).entryList({"*_automatico.zip"}),
                 QStringList({"Zandorio_2024-03-05_1030_automatico.zip"}));
    }

    // Cards expiring in 3 days, today and 10 days ago, and a certificate expired 20 days ago: the
    // bell counts the two due, the desk lists the three in its window, a WhatsApp reminder hands
    // over the filled text, and after a restart the line shows it and the bell counts one.
    void theBellCountsWhatIsDueUntilItIsReminded() {
        FakePlatformScope fake;
        const QDate today(2026, 5, 20);
        fake->date = today;
        TempProgramFolder folder;
        folder.write("unins000.dll", "[Accesso]\r\n");
        folder.write("Tesserini.ini", "[Associazione]\r\nDenominazione=A.S.D. Pellicano Verde\r\n");
        QByteArray members;
        const std::pair<int, int> expiries[] = {
            {3, 200}, {0, 200}, {-10, 200}, {200, -20}}; // card, certificate
        const char* names[] = {"Rossi Anna", "Bianchi Luca", "Verdi Sara", "Neri Marco"};
        for (int i = 0; i < 4; ++i) {
            TSchedaIscritto r;
            r.CognomeNome = names[i];
            // Each member's mobile number ends in its index, so the phone in the sent link
            // identifies the second member.
            r.TelCellulare = QStringLiteral("33300000%1").arg(i);
            r.ScadenzaTessera = DateText::format(today.addDays(expiries[i].first));
            r.ScadenzaCertificato = DateText::format(today.addDays(expiries[i].second));
            // The encoded members are concatenated into the archive file that the program reads
            // when it starts.
            members += MemberCodec::encode(r);
        }
        folder.write("Archivio_Iscritti.pro", members);

        const auto grid = [](const Startup& s) {
            return s.reminders().findChild<QTableView*>("grdScadenze");
        };
        const auto cellText = [&](const Startup& s, int row, int column) {
            return grid(s)->model()->index(row, column).data().toString();
        };
        {
            // This Startup lives in its own scope, so it is destroyed before the one below is
            // created, and that one must read back what the reminder stored.
            Startup startup;
            startup.menu().show();
            auto* count = startup.menu().findChild<QLabel*>("lblScadenze");
            QVERIFY(count->isVisible());
            QCOMPARE(count->text(), "2");
            QTest::mouseClick(startup.menu().findChild<QToolButton*>("imgScadenze"), Qt::LeftButton);
            QVERIFY(startup.reminders().isVisible());
            QVERIFY(!startup.menu().isVisible());
            QCOMPARE(startup.reminders().windowTitle(), " Zandorio - Scadenze");
            QCOMPARE(grid(startup)->model()->rowCount(), 3);
            // Rows run from the card expired longest ago to the one expiring last, as column 2
            // shows.
            QCOMPARE(cellText(startup, 0, 2), "Scaduta da 10 giorni");
            QCOMPARE(cellText(startup, 1, 2), "Scade oggi");
            QCOMPARE(cellText(startup, 2, 2), "Scade tra 3 giorni");
            QCOMPARE(cellText(startup, 1, 3), "Bianchi Luca");

            // Row 1 is the card that expires today; the WhatsApp button then opens one link
            // through the fake platform, carrying that member's phone and a text filled with the
            // name, the association and the expiry date.
            grid(startup)->setCurrentIndex(grid(startup)->model()->index(1, 1));
            QTest::mouseClick(startup.reminders().findChild<QToolButton*>("cmdWhatsApp"), Qt::LeftButton);
            QCOMPARE(fake->opened.size(), 1);
            const QUrl sent(fake->opened.first());
            QCOMPARE(sent.host(), "web.whatsapp.com");
            const QUrlQuery query(sent);
            QCOMPARE(query.queryItemValue("phone", QUrl::FullyDecoded), "333000001");
            QCOMPARE(
                query.queryItemValue("text", QUrl::FullyDecoded),
                "Gentile Bianchi Luca, le ricordiamo che la sua tessera di socio presso A.S.D. Pellicano "
                "Verde ha scadenza 20/05/2026. La aspettiamo in segreteria per il rinnovo. Cordiali saluti.");
            startup.reminders().close();
            QVERIFY(startup.menu().isVisible());
            // Once reminded, the member no longer counts, so the bell drops from 2 to 1, and it
            // stays at 1 after the restart.
            QCOMPARE(count->text(), "1");
        }
        Startup again;
        again.menu().show();
        QCOMPARE(again.menu().findChild<QLabel*>("lblScadenze")->text(), "1");
        QTest::mouseClick(again.menu().findChild<QToolButton*>("imgScadenze"), Qt::LeftButton);
        // Column 6 records the reminder's time and channel, only on the row that was reminded.
        QCOMPARE(cellText(again, 1, 6), "20/05/2026 10:30, WhatsApp");
        QCOMPARE(cellText(again, 0, 6), "");
    }
};

ZANDORIO_TEST(StartupTest)
#include "tst_startup.moc"
