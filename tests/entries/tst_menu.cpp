/*
 * Tests the entries menu, with a fake platform fixing today's date and recording messages, on a
 * fresh program folder. MenuFixture hooks the menu's archive screen to a plain QWidget and logs
 * every year and path passed to the open callback. The tests drive the menu with keys, clicks and
 * clipboard pastes. They then check the year field, the memory label, which windows are visible,
 * the recorded messages and the guide dialog's text. Members are built in declaration order, so
 * the menu is constructed after the platform scope and folder and destroyed before them.
 */
#include "FakePlatform.h"
#include "TempProgramFolder.h"
#include "TestMain.h"
#include "app/TfrmAvvio.h"
#include "entries/TfrmMenuIngressi.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The entries menu in front of a stand-in entry screen, on a fresh program folder.
struct MenuFixture {
    // The date is set after the menu object exists but before it is shown; the first test expects
    // the year field to read "2024" from this date.
    MenuFixture() {
        fake->date = QDate(2024, 3, 5);
        // The first callback gives the screen to show; the second records the year and then the
        // path in `opened` and titles the screen the way the first test checks.
        menu.setArchiveScreen([this] { return &screen; },
                              [this](const QString& year, const QString& path) {
                                  opened << year << path;
                                  screen.setWindowTitle(
                                      QStringLiteral(" Zandorio - Registro ingressi anno ") + year);
                              });
        menu.show();
        // Activation lets the later hasFocus checks pass; the wait's result is discarded, so a
        // window that never activates shows up as a failed focus check.
        QApplication::setActiveWindow(&menu);
        (void)QTest::qWaitForWindowActive(&menu);
    }
    // Each helper looks up a child by object name; memory() dereferences without a check, so a
    // renamed label crashes the test instead of failing it.
    QLineEdit* year() const { return menu.findChild<QLineEdit*>(QStringLiteral("txtAnnoFatture")); }
    QPushButton* button(const char* name) const {
        return menu.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QString memory() const { return menu.findChild<QLabel*>(QStringLiteral("lblMemory"))->text(); }

    FakePlatformScope fake;
    TempProgramFolder folder;
    QWidget screen;
    TfrmMenuIngressi menu;
    // Holds year and path pairs in call order; it stays empty as long as nothing was opened.
    QStringList opened;
};

} // namespace

class EntryMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Typing "2a0-2 35" into the cleared field yields "2023": the letters, dash and blank are
    // dropped and the fifth digit, 5, is refused once four are in. The first Enter only moves
    // focus to the open button.
    void showsThisYearAndOpensTheRegisterOfTheYearTyped() {
        MenuFixture f;
        QCOMPARE(f.menu.windowTitle(), QStringLiteral(" Zandorio - Registro Ingressi"));
        QCOMPARE(f.year()->text(), QStringLiteral("2024"));
        QCOMPARE(f.memory(), QStringLiteral("avvio"));
        QVERIFY(f.year()->hasFocus());

        f.year()->clear();
        QTest::keyClicks(f.year(), QStringLiteral("2a0-2 35"));
        QCOMPARE(f.year()->text(), QStringLiteral("2023"));
        QTest::keyClick(f.year(), Qt::Key_Return);
        QVERIFY(f.button("btnApriFatture")->hasFocus());
        // A second Enter, now on "Apri", opens as a click does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QCOMPARE(f.opened, QStringList({"2023", f.folder.path("2023.ing")}));
        QCOMPARE(f.memory(), QStringLiteral("ingressi"));
        QVERIFY(!f.menu.isVisible());
        QVERIFY(f.screen.isVisible());
        QCOMPARE(f.screen.windowTitle(), QStringLiteral(" Zandorio - Registro ingressi anno 2023"));
        QVERIFY(f.fake->messages.isEmpty());
    }

    // The field starts with focus and "2024", so one Backspace leaves "202"; opening then warns,
    // opens nothing and gives focus back to the field.
    void yearOfThreeDigitsIsRefused() {
        MenuFixture f;
        QTest::keyClick(f.year(), Qt::Key_Backspace);
        QCOMPARE(f.year()->text(), QStringLiteral("202"));
        QTest::mouseClick(f.button("btnApriFatture"), Qt::LeftButton);
        QCOMPARE(f.fake->messages, QList<FakePlatform::Shown>(
                                       {{Platform::Box::Warning,
                                         "Attenzione: indicare l'anno solare utilizzando quattro cifre."}}));
        QVERIFY(f.opened.isEmpty());
        QVERIFY(f.menu.isVisible());
        QVERIFY(f.year()->hasFocus());
    }

    // Pasting "a2,0" keeps only "20", and a second paste of "24" lands at the cursor, giving
    // "2024".
    void pastedYearKeepsItsDigits() {
        MenuFixture f;
        f.year()->clear();
        QApplication::clipboard()->setText(QStringLiteral("a2,0"));
        f.year()->paste();
        QCOMPARE(f.year()->text(), QStringLiteral("20"));
        QApplication::clipboard()->setText(QStringLiteral("24"));
        f.year()->paste();
        QCOMPARE(f.year()->text(), QStringLiteral("2024"));
    }

    // The statistics button stays disabled until a statistics screen is set, and the memory label
    // moves from "avvio" to "stat_ingressi" when it opens.
    void exitReturnsToTheMainMenuAndStatisticsWaitForTheirScreen() {
        MenuFixture f;
        QVERIFY(!f.button("btnApriRiepStats")->isEnabled());
        // A screen reader names the button by its section, not "Apri".
        QCOMPARE(QAccessible::queryAccessibleInterface(f.button("btnApriRiepStats"))->text(QAccessible::Name),
                 QStringLiteral("Statistiche ingressi in palestra"));
        QWidget statistics;
        f.menu.setStatisticsScreen([&] { return &statistics; });
        QTest::mouseClick(f.button("btnApriRiepStats"), Qt::LeftButton);
        QCOMPARE(f.memory(), QStringLiteral("stat_ingressi"));
        QVERIFY(statistics.isVisible());
        QVERIFY(!f.menu.isVisible());

        // Clicking the Ingressi tile (btnApp07) shows the menu again with its memory reset to
        // "avvio"; imgEsci then hides the menu and shows the main menu.
        TfrmAvvio mainMenu;
        mainMenu.setModule(TfrmAvvio::Tile::Ingressi, [&] { return &f.menu; });
        mainMenu.findChild<QPushButton*>(QStringLiteral("btnApp07"))->click();
        QVERIFY(f.menu.isVisible());
        QVERIFY(!mainMenu.isVisible());
        QCOMPARE(f.memory(), QStringLiteral("avvio"));
        f.menu.findChild<QToolButton*>(QStringLiteral("imgEsci"))->click();
        QVERIFY(!f.menu.isVisible());
        QVERIFY(mainMenu.isVisible());
        QVERIFY(!f.screen.isVisible());
    }

    void guideShowsTheRegistersPage() {
        MenuFixture f;
        QString title, text;
        // The guide is modal, so the click below blocks; this zero-delay timer runs inside the
        // dialog's event loop, reads the dialog and closes it so the click can return.
        QTimer::singleShot(0, [&] {
            QWidget* guide = QApplication::activeModalWidget();
            title = guide->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
            text = guide->findChild<QPlainTextEdit*>(QStringLiteral("txtGuida"))->toPlainText();
            guide->findChild<QPushButton*>(QStringLiteral("btnChiudi"))->click();
        });
        f.menu.findChild<QToolButton*>(QStringLiteral("imgGuida"))->click();
        QCOMPARE(title, QStringLiteral("App Registro Ingressi"));
        // Paragraphs are separated by one blank line; nine are expected, and the first, eighth and
        // ninth are checked by their opening or closing words.
        const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 9);
        QVERIFY(paragraphs[0].startsWith(QStringLiteral("L'app Registro Ingressi serve a tenere traccia")));
        QVERIFY(
            paragraphs[7].endsWith(QStringLiteral("può essere esportato in un file di Microsoft Excel.")));
        QVERIFY(paragraphs[8].startsWith(QStringLiteral("Con il pulsante Accesso rapido")));
    }
};

ZANDORIO_TEST(EntryMenuTest)
#include "tst_menu.moc"
