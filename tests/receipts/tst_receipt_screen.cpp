/*
 * Tests the receipt screen TfrmRicevuta through ScreenFixture, which joins a temporary receipt
 * folder with a screen driver and opens that folder's archive for one year. The tests fill fields
 * either directly or by typing, click the screen's tool buttons, and check fields, focus, archive
 * records, companion records and settings. They also check the messages and questions the fake
 * platform records, in the order they were shown. Modal dialogs are handled by inspectNextModal
 * callbacks registered before the click that opens them. One test runs two writer processes on a
 * shared archive to check that receipt numbers never repeat.
 */
#include "ReceiptFixture.h"
#include "TestMain.h"
#include "app/ArchiveMessages.h"
#include "app/QtPlatform.h"
#include "members/TSchedaIscritto.h"
#include "receipts/AmountInWords.h"
#include "receipts/Currency.h"
#include "receipts/ReceiptCompanion.h"
#include "receipts/ReceiptSettings.h"
#include "receipts/TfrmRicevuta.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>

namespace {

using Box = Platform::Box;

// Must match the hint byte for byte, including the \n\r pairs;
// clickingTheWordsTellsWhereToTypeTheAmount compares the whole message.
const QString kWordsHint = QStringLiteral("Digitare l'importo in cifre nella casella del "
                                          "Totale.\n\r\n\rL'importo in lettere apparirà in automatico.");

// The receipt screen opened on the archive of 2024, as the receipts menu opens it.
struct ScreenFixture : ReceiptFolder, ScreenDriver<TfrmRicevuta> {
    // The screen is opened on the archive and then shown. Settings written after construction take
    // effect only after reopen(), as the first test relies on.
    ScreenFixture() {
        screen.openYear(QStringLiteral("2024"), path());
        show();
    }
    // Another visit to the screen, which is only ever hidden and shown again.
    void reopen() {
        // Hiding and showing again replays what a return visit to the screen does. setActiveWindow
        // lets focusWidget() checks see the screen's focus.
        screen.hide();
        screen.show();
        QApplication::setActiveWindow(&screen);
    }
    // Typing, unlike setText, runs the key handlers: the amount filter, the words, the date picker
    // and a field's reaction when it is left.
    void type(const char* name, const QString& text) const {
        field(name)->setFocus();
        QTest::keyClicks(field(name), text);
    }
    // Everything the save asks for, as the user fills it.
    void fill() const {
        // Every field that the save checks is set from the fixture receipt "7", plus a traceable
        // way of payment. The date is not set; the screen fills it on its own.
        const TSchedaRicevuta r = receipt(QStringLiteral("7"));
        field("txtNumRic")->setText(r.NumeroRicevuta);
        field("txtPagatore")->setText(r.Pagatore);
        field("txtCodFisc")->setText(r.CodiceFiscalePagatore);
        field("txtSport")->setText(r.AttivitaSportiva);
        field("txtDal")->setText(r.PeriodoDal);
        field("txtAl")->setText(r.PeriodoAl);
        setMethod(QStringLiteral("Bonifico bancario o postale"));
    }
    void setMethod(const QString& method) const {
        // An empty text leaves the combo with no way of payment, which the save refuses for a new
        // receipt.
        screen.findChild<QComboBox*>("cboPagamento")->setCurrentText(method);
    }
};

} // namespace

class ReceiptScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showingTheScreenStartsAnEmptyReceiptUnderTheSavedPayee() {
        ScreenFixture s;
        // The file holds the single byte \xec, which the screen must read back as the "ì" in
        // "Forlì".
        s.folder.write(ReceiptSettings::kFileName,
                       "[Ricevente]\r\nRigo 1=A.S.D. Delfini\r\nRigo 4=Forl\xec\r\n");
        // The number typed before reopen() must be gone after it, because every visit starts an
        // empty receipt.
        s.field("txtNumRic")->setText(QStringLiteral("9"));
        s.reopen();
        QCOMPARE(s.screen.windowTitle(), QStringLiteral(" Zandorio - Archivio ricevute anno 2024"));
        QCOMPARE(s.text("lblFile"), s.path());
        QCOMPARE(s.text("txtRicevente01"), QStringLiteral("A.S.D. Delfini"));
        QCOMPARE(s.text("txtRicevente04"), QString::fromUtf8("Forlì"));
        // The date is the fake platform's today. Both cents boxes start at "00", and focus goes to
        // the payer.
        QCOMPARE(s.text("txtData"), QStringLiteral("05/03/2024"));
        QCOMPARE(s.text("txtCents"), QStringLiteral("00"));
        QCOMPARE(s.text("txtCentLettere"), QStringLiteral("00"));
        QCOMPARE(s.text("txtNumRic"), QString());
        QCOMPARE(s.text("panInfo"), QStringLiteral("Pronto per archiviare una nuova ricevuta..."));
        QCOMPARE(QApplication::focusWidget(), s.field("txtPagatore"));
        for (const char* name : {"cmdAnteprima", "cmdStampa", "cmdLogo"})
            QVERIFY(s.screen.findChild<QToolButton*>(name)->isEnabled());
    }

    // The proposed number is the start number plus the number of receipts. For example, start 100
    // with three receipts gives 103, and no settings with no receipts gives 1. Start 0 with no
    // receipts gives 0. A blank start counts as none, so two receipts give 3.
    void newReceiptsAreNumberedFromTheStartNumber_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("receipts");
        QTest::addColumn<QString>("number");
        // clang-format off
        QTest::newRow("no settings, new year") << QByteArray() << 0 << "1";
        QTest::newRow("start 100, three receipts") << QByteArray("[Numerazione Ricevute]\r\nInizio=100\r\n") << 3 << "103";
        QTest::newRow("start 200, three receipts") << QByteArray("[Numerazione Ricevute]\r\nInizio=200\r\n") << 3 << "203";
        QTest::newRow("start 0") << QByteArray("[Numerazione Ricevute]\r\nInizio=0\r\n") << 0 << "0";
        QTest::newRow("blank start") << QByteArray("[Numerazione Ricevute]\r\nInizio=  \r\n") << 2 << "3";
        // clang-format on
    }
    void newReceiptsAreNumberedFromTheStartNumber() {
        QFETCH(QByteArray, settings);
        QFETCH(int, receipts);
        ScreenFixture s;
        // An empty settings row writes no file at all, so the defaults apply.
        if (!settings.isEmpty())
            s.folder.write(ReceiptSettings::kFileName, settings);
        QList<TSchedaRicevuta> archive;
        for (int i = 0; i < receipts; ++i)
            archive << receipt(QString::number(i + 1));
        if (receipts > 0)
            s.seed(archive);
        // "Nuovo" keeps the payee lines but clears the amount, leaving the total at "0,00" and the
        // cents at "00".
        s.field("txtRicevente01")->setText(QStringLiteral("Palestra Sole"));
        s.field("txtImporto")->setText(QStringLiteral("99"));
        s.click("cmdNuovo");
        QTEST(s.text("txtNumRic"), "number");
        QVERIFY(QFile::exists(s.path())); // a new year's archive is created by the first "Nuovo"
        QCOMPARE(s.text("txtRicevente01"), QStringLiteral("Palestra Sole"));
        QCOMPARE(s.text("txtImporto"), QString());
        QCOMPARE(s.text("txtIntero"), QStringLiteral("0,00"));
        QCOMPARE(s.text("txtCents"), QStringLiteral("00"));
        QCOMPARE(QApplication::focusWidget(), s.field("txtPagatore"));
        QVERIFY(s.takeMessages().isEmpty());
    }

    void aStartNumberThatIsNoWholeNumberFailsAfterClearing() {
        ScreenFixture s;
        // A start number that is not a whole number makes "Nuovo" fail with an error. The payer is
        // already cleared by then, but the number shown stays as it was.
        s.folder.write(ReceiptSettings::kFileName, "[Numerazione Ricevute]\r\nInizio=dodici\r\n");
        s.field("txtNumRic")->setText(QStringLiteral("A-12"));
        s.field("txtPagatore")->setText(QStringLiteral("Rossi"));
        s.click("cmdNuovo");
        QCOMPARE(s.takeMessages(), (QList<FakePlatform::Shown>{{Box::Error, ArchiveMessages::kFailure}}));
        QCOMPARE(s.text("txtPagatore"), QString());
        QCOMPARE(s.text("txtNumRic"), QStringLiteral("A-12"));
    }

    void saveChecksInOrder_data() {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("warning");
        // clang-format off
        QTest::newRow("number") << "txtNumRic" << " " << "Attenzione: per salvare la scheda è necessario indicare il numero progressivo della ricevuta.";
        QTest::newRow("date") << "txtData" << "" << "Attenzione: per salvare la scheda è necessario indicare la data di emissione della ricevuta.";
        QTest::newRow("impossible date") << "txtData" << "30/02/2024" << "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.";
        QTest::newRow("payer") << "txtPagatore" << "" << "Attenzione: per salvare la scheda è necessario indicare il nome del pagatore.";
        QTest::newRow("fiscal code") << "txtCodFisc" << "" << "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del pagatore.";
        QTest::newRow("sport") << "txtSport" << "" << "Attenzione: per salvare la scheda è necessario indicare l'attività sportiva praticata.";
        QTest::newRow("period start") << "txtDal" << "" << "Attenzione: per salvare la scheda è necessario indicare la data di inizio del periodo a cui il pagamento si riferisce.";
        QTest::newRow("period end") << "txtAl" << "" << "Attenzione: per salvare la scheda è necessario indicare la data di scadenza del periodo a cui il pagamento si riferisce.";
        // clang-format on
    }
    // Every check after the one emptied also fails, so the message proves the checks run in order.
    // For example, with emptied = txtSport, the loop clears txtDal and txtAl, and only the sport
    // warning is shown. The "number" row sets a single blank, which counts as empty.
    void saveChecksInOrder() {
        QFETCH(QString, emptied);
        QFETCH(QString, value);
        QFETCH(QString, warning);
        ScreenFixture s;
        s.fill();
        // Every later check fails too: only the first is reported.
        bool later = false;
        for (const char* name :
             {"txtNumRic", "txtData", "txtPagatore", "txtCodFisc", "txtSport", "txtDal", "txtAl"}) {
            if (later)
                s.field(name)->clear();
            later = later || emptied == QLatin1String(name);
        }
        s.field(emptied.toLatin1())->setText(value);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessages(), (QList<FakePlatform::Shown>{{Box::Warning, warning}}));
        // Focus moves to the field that failed, and nothing is written to the archive.
        QCOMPARE(QApplication::focusWidget(), s.field(emptied.toLatin1()));
        QVERIFY(s.archive().isEmpty());
    }

    void savingRightAfterOpeningStopsAtTheNumber() {
        ScreenFixture s;
        // Right after opening, the number is empty, so the save stops at the first check.
        s.click("cmdSalva");
        QCOMPARE(
            s.takeMessages().value(0).text,
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero progressivo "
                           "della ricevuta."));
    }

    // "Nuovo" on an archive that cannot be read keeps what is shown, but not as the stored receipt:
    // what is typed next would otherwise be saved over it.
    void aNewReceiptOnAnUnreadableArchiveLeavesNothingToOverwrite() {
        ScreenFixture s;
        s.fill();
        s.click("cmdSalva");
        // position() is the shown receipt's place in the archive; an empty position means the
        // receipt has not been saved.
        QCOMPARE(s.position(), QStringLiteral("1"));
        s.takeMessages();
        const QByteArray saved = s.folder.read(QStringLiteral("2024.ric"));
        QVERIFY(QFile::remove(s.folder.path(QStringLiteral("2024.ric"))));
        // The archive file is replaced by a folder holding a subfolder, so it cannot be read.
        // "Nuovo" then fails with an error and clears the position, leaving the fields on screen.
        QVERIFY(QDir().mkpath(s.folder.path(QStringLiteral("2024.ric/x"))));
        s.click("cmdNuovo");
        QCOMPARE(s.takeMessages(), (QList<FakePlatform::Shown>{{Box::Error, ArchiveMessages::kFailure}}));
        QCOMPARE(s.position(), QString());

        // The archive back, a receipt typed and saved: a new one, the first left as it was.
        QVERIFY(QDir(s.folder.path(QStringLiteral("2024.ric"))).removeRecursively());
        // With the archive restored and no position, the next save appends a second record and
        // leaves the first as it was.
        s.folder.write(QStringLiteral("2024.ric"), saved);
        s.fill();
        s.field("txtNumRic")->setText(QStringLiteral("8"));
        s.field("txtPagatore")->setText(QStringLiteral("Verdi Anna"));
        s.click("cmdSalva");
        QCOMPARE(s.archive().size(), 2);
        QCOMPARE(s.archive().value(0).Pagatore, QStringLiteral("Rossi Mario"));
        QCOMPARE(s.archive().value(1).Pagatore, QStringLiteral("Verdi Anna"));
    }

    void saveNormalisesTheAmountAndAppendsThenOverwrites() {
        ScreenFixture s;
        s.fill();
        // Cents "5" are stored as "50". Empty euros become "0", so the total reads "0,50". Words
        // are not written on this save.
        s.field("txtCents")->setText(QStringLiteral("5"));
        s.click("cmdSalva");
        QCOMPARE(
            s.takeMessages(),
            (QList<FakePlatform::Shown>{
                {Box::Information, QStringLiteral("La scheda corrente è stata inserita in archivio.")}}));
        QCOMPARE(s.position(), QStringLiteral("1"));
        QCOMPARE(s.text("txtImporto"), QStringLiteral("0"));
        QCOMPARE(s.text("txtCentLettere"), QStringLiteral("50"));
        TSchedaRicevuta stored = s.archive().value(0);
        QCOMPARE(stored.ImportoEuro, QStringLiteral("0"));
        QCOMPARE(stored.ImportoCentesimi, QStringLiteral("50"));
        QCOMPARE(stored.ImportoTotale, QStringLiteral("0,50"));
        QCOMPARE(stored.ImportoLettere, QString()); // the save does not write the words
        QCOMPARE(stored.Pagatore, QStringLiteral("Rossi Mario"));
        QCOMPARE(stored.DataRicevuta, QStringLiteral("05/03/2024"));

        // The euros box still holds "0" after the save, so typing "28" makes it "028". The total
        // is then "028,50", and the typed amount gives the words. The second save overwrites the
        // one record instead of appending.
        s.type("txtImporto", QStringLiteral("28"));
        s.click("cmdSalva");
        QCOMPARE(
            s.takeMessages().value(0).text,
            QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        QCOMPARE(s.archive().size(), 1);
        stored = s.archive().value(0);
        QCOMPARE(stored.ImportoTotale, QStringLiteral("028,50"));
        QCOMPARE(stored.ImportoLettere, QStringLiteral("VENTIOTTO"));
    }

    void amountBoxesWriteTheWords() {
        ScreenFixture s;
        // Leading zeros do not change the words: "00120" reads CENTOVENTI. Five backspaces empty
        // the box, and the words with it.
        s.type("txtImporto", QStringLiteral("00120"));
        QCOMPARE(s.text("txtImpLettere"), QStringLiteral("CENTOVENTI"));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(s.field("txtImporto"), Qt::Key_Backspace);
        QCOMPARE(s.text("txtImpLettere"), QString());
        // Only digits are taken as they are typed: "1a,2" leaves "12", read as DODICI.
        QTest::keyClicks(s.field("txtImporto"), QStringLiteral("1a,2"));
        QCOMPARE(s.text("txtImporto"), QStringLiteral("12"));
        QCOMPARE(s.text("txtImpLettere"), QStringLiteral("DODICI"));

        s.field("txtCents")->clear();
        s.type("txtCents", QStringLiteral("5"));
        // While the cents are typed, they are copied as they stand. Return leaves the box, which
        // pads "5" to "50" and moves focus on to the way of payment.
        QCOMPARE(s.text("txtCentLettere"), QStringLiteral("5"));
        QTest::keyClick(s.field("txtCents"), Qt::Key_Return); // leaving the box
        QCOMPARE(s.text("txtCents"), QStringLiteral("50"));
        QCOMPARE(s.text("txtCentLettere"), QStringLiteral("50"));
        // The way of payment follows the amount.
        QCOMPARE(QApplication::focusWidget(), s.screen.findChild<QWidget*>("cboPagamento"));
    }

    // A paste that reads as an amount fills euros and cents. For example, "1.234,50" and "€
    // 1.234,5" both give 1234 and 50, "12.05" gives 12 and 05, and "1,5" gives 1 and 50. Otherwise
    // only the digits are kept: "1,5abc" gives 15 with cents 00, and "abc" leaves the euros empty.
    void pastedAmountFillsEurosAndCents_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("euros");
        QTest::addColumn<QString>("cents");
        // clang-format off
        QTest::newRow("thousands and cents") << "1.234,50"   << "1234" << "50";
        QTest::newRow("euro sign, one digit") << "€ 1.234,5" << "1234" << "50";
        QTest::newRow("decimal point")       << "12.05"     << "12"   << "05";
        QTest::newRow("comma")               << "1,5"       << "1"    << "50";
        QTest::newRow("no amount: digits")   << "1,5abc"    << "15"   << "00";
        QTest::newRow("no digits")           << "abc"       << ""     << "00";
        // clang-format on
    }
    void pastedAmountFillsEurosAndCents() {
        QFETCH(QString, pasted);
        ScreenFixture s;
        s.field("txtImporto")->setFocus();
        QGuiApplication::clipboard()->setText(pasted);
        // Ctrl+V is sent with the control character that key combination produces as its text, as
        // a real keyboard sends it.
        QTest::sendKeyEvent(QTest::Click, s.field("txtImporto"), Qt::Key_V, QString(QChar(0x16)),
                            Qt::ControlModifier);
        QTEST(s.text("txtImporto"), "euros");
        QTEST(s.text("txtCents"), "cents");
        QTEST(s.text("txtCentLettere"), "cents");
        const QString euros = s.text("txtImporto");
        // The words must be what ImportoInLettere gives for the euros shown, and empty when there
        // are none.
        QCOMPARE(s.text("txtImpLettere"),
                 euros.isEmpty() ? QString() : ImportoInLettere(*Currency::parse(euros)));
    }

    // An assistive tool, drag and drop or an input method set the boxes without typing.
    void amountSetWithoutTypingIsSavedAsTypingWouldGiveIt_data() {
        QTest::addColumn<QString>("euros");
        QTest::addColumn<QString>("cents");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("words");
        // clang-format off
        QTest::newRow("letters")        << "1,5abc"   << "00" << "15,00"   << "QUINDICI";
        QTest::newRow("an amount")      << "1.234,50" << "00" << "1234,50" << "MILLEDUECENTOTRENTAQUATTRO";
        QTest::newRow("cents with a sign") << "7"     << "5%" << "7,50"    << "";
        // clang-format on
    }
    void amountSetWithoutTypingIsSavedAsTypingWouldGiveIt() {
        QFETCH(QString, euros);
        QFETCH(QString, cents);
        ScreenFixture s;
        s.fill();
        s.field("txtImporto")->setText(euros);
        s.field("txtCents")->setText(cents);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessages().value(0).kind, Box::Information);
        const TSchedaRicevuta stored = s.archive().value(0);
        QTEST(stored.ImportoTotale, "total");
        QTEST(stored.ImportoLettere, "words");
        // Whatever was set, the stored total is the euros, a comma and the cents, and the cents in
        // words equal the cents.
        QCOMPARE(stored.ImportoEuro + u',' + stored.ImportoCentesimi, stored.ImportoTotale);
        QCOMPARE(stored.CentesimiLettere, stored.ImportoCentesimi);
        // The screen shows what was saved.
        QCOMPARE(s.text("txtIntero"), stored.ImportoTotale);
        QCOMPARE(s.text("txtImporto"), stored.ImportoEuro);
    }

    // Two receipts are seeded after "Nuovo" proposed 1. Saving as 1 then warns and takes 3, the
    // number after the highest one saved, and the screen shows it. A second save overwrites that
    // record without asking again.
    void proposedNumberTakenMeanwhileMovesOnToTheNextFree() {
        ScreenFixture s;
        s.click("cmdNuovo");
        QCOMPARE(s.text("txtNumRic"), QStringLiteral("1"));
        // Another workstation saves two receipts meanwhile, the second numbered by hand.
        s.seed({receipt(QStringLiteral("1")), receipt(QStringLiteral("2"))});
        s.fill();
        s.field("txtNumRic")->setText(QStringLiteral("1"));
        s.click("cmdSalva");
        QCOMPARE(
            s.takeMessages(),
            (QList<FakePlatform::Shown>{
                {Box::Warning, QStringLiteral("Attenzione: il numero 1 è già stato usato da un'altra "
                                              "postazione. La ricevuta sarà salvata con il numero 3.")},
                {Box::Information, QStringLiteral("La scheda corrente è stata inserita in archivio.")}}));
        QCOMPARE(s.archive().value(2).NumeroRicevuta, QStringLiteral("3"));
        QCOMPARE(s.text("txtNumRic"), QStringLiteral("3"));
        QCOMPARE(s.position(), QStringLiteral("3"));
        // Saved again, it keeps its own number.
        s.click("cmdSalva");
        QCOMPARE(s.takeMessages().value(0).kind, Box::Information);
        QCOMPARE(s.archive().size(), 3);
    }

    // The archive seeded here holds two receipts numbered 5.
    void numberOfAnotherReceiptIsRefused() {
        ScreenFixture s;
        // Two old receipts that share a number, as saved before numbers were checked.
        s.seed({receipt(QStringLiteral("1")), receipt(QStringLiteral("5")), receipt(QStringLiteral("5"))});
        const QString taken =
            QStringLiteral("Attenzione: il numero 5 è già stato usato per un'altra ricevuta "
                           "dell'archivio.\n\r\n\rPer poter salvare la scheda è "
                           "necessario indicare un numero diverso.");
        // Typed on a new receipt: nothing is saved.
        s.fill();
        // The blanks around " 5 " are trimmed, so it still clashes with the stored 5. A new
        // receipt with a taken number is refused, and focus returns to the number.
        s.field("txtNumRic")->setText(QStringLiteral(" 5 "));
        s.click("cmdSalva");
        QCOMPARE(s.takeMessages(), (QList<FakePlatform::Shown>{{Box::Warning, taken}}));
        QCOMPARE(QApplication::focusWidget(), s.field("txtNumRic"));
        QCOMPARE(s.archive().size(), 3);
        QCOMPARE(s.position(), QString());
        s.field("txtNumRic")->setText(QStringLiteral("6"));
        s.click("cmdSalva");
        QCOMPARE(s.takeMessages().value(0).kind, Box::Information);
        QCOMPARE(s.archive().value(3).NumeroRicevuta, QStringLiteral("6"));

        // A stored receipt keeps its own number, even one an older receipt shares...
        s.click("cmdPrimo");
        s.click("cmdAvanti");
        s.field("txtPagatore")->setText(QStringLiteral("Bianchi Anna"));
        s.click("cmdSalva");
        QCOMPARE(s.takeMessages().value(0).kind, Box::Information);
        QCOMPARE(s.archive().value(1).Pagatore, QStringLiteral("Bianchi Anna"));
        // ...but takes no other receipt's number.
        s.click("cmdPrimo");
        // The first record may not take 5, which belongs to other receipts; its stored number
        // stays 1.
        s.field("txtNumRic")->setText(QStringLiteral("5"));
        s.click("cmdSalva");
        QCOMPARE(s.takeMessages(), (QList<FakePlatform::Shown>{{Box::Warning, taken}}));
        QCOMPARE(s.archive().value(0).NumeroRicevuta, QStringLiteral("1"));
    }

    // Two workstations issuing receipts into one archive at once, each as a process of its own.
    void twoWorkstationsNeverShareANumber() {
        ReceiptFolder f;
        // The writer program sits beside the test binary and is given the folder and a count of
        // 200. Both processes run at once on the same archive, and each has two minutes to finish.
        const QString writer = QCoreApplication::applicationDirPath() + QStringLiteral("/receipt_writer");
        QProcess first;
        QProcess second;
        for (QProcess* p : {&first, &second})
            p->start(writer, {f.folder.path(), QStringLiteral("200")});
        for (QProcess* p : {&first, &second}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        QSet<QString> numbers;
        for (const TSchedaRicevuta& r : f.archive())
            numbers.insert(r.NumeroRicevuta);
        // Each receipt's way of payment sits beside it, whichever workstation saved it.
        const QByteArray companion = f.folder.read(QStringLiteral("2024_Extra.ric"));
        // The companion file holds one fixed-size record per receipt, so its size must equal the
        // receipt count times TSchedaRicevutaExtra::Size. A lost or doubled companion write would
        // change it.
        QCOMPARE(companion.size(), f.archive().size() * TSchedaRicevutaExtra::Size);
        for (int p = 1; p <= f.archive().size(); ++p)
            QCOMPARE(ReceiptCompanion::load(f.path(), p).MetodoPagamento, QStringLiteral("Contanti"));
        // 400 records and 400 distinct numbers mean neither process reused a number the other had
        // taken.
        QCOMPARE(f.archive().size(), 400);
        QCOMPARE(numbers.size(), 400);
    }

    void dateOutsideTheArchiveYearIsAskedAbout_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void dateOutsideTheArchiveYearIsAskedAbout() {
        QFETCH(bool, answer);
        ScreenFixture s;
        s.fill();
        s.field("txtData")->setText(QStringLiteral("11/12/2023"));
        // The queued answer is what the fake returns to the question. The question must be asked
        // exactly once, and the archive ends up with one record for yes and none for no.
        s.fake->answers.enqueue(answer);
        s.click("cmdSalva");
        QCOMPARE(s.fake->questions, QStringList({"Attenzione: la data della ricevuta non appartiene "
                                                 "all'anno dell'archivio (2024). Salvare comunque?"}));
        QCOMPARE(s.archive().size(), int(answer));
        if (answer) {
            QCOMPARE(s.archive().value(0).DataRicevuta, QStringLiteral("11/12/2023"));
            QCOMPARE(s.position(), QStringLiteral("1"));
            return;
        }
        // A refused save shows no message, leaves the date and the amount as they were without
        // normalising them, and puts focus on the date.
        QVERIFY(s.takeMessages().isEmpty());
        QCOMPARE(s.position(), QString());
        QCOMPARE(s.text("txtData"), QStringLiteral("11/12/2023"));
        // As it was: the amount was not normalised for a save that did not happen.
        QCOMPARE(s.text("txtImporto"), QString());
        QCOMPARE(s.text("txtIntero"), QString());
        QCOMPARE(QApplication::focusWidget(), s.field("txtData"));
    }

    void clickingTheWordsTellsWhereToTypeTheAmount() {
        ScreenFixture s;
        // Clicking at (3, 3) inside the words area shows the hint and moves focus to the euros
        // box.
        QTest::mouseClick(s.screen.findChild<QWidget*>("bkgLettere"), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(s.takeMessages(), (QList<FakePlatform::Shown>{{Box::Information, kWordsHint}}));
        QCOMPARE(QApplication::focusWidget(), s.field("txtImporto"));
    }

    void duplicateLeavesACopyToNumber() {
        ScreenFixture s;
        // With no saved receipt shown, "Duplica" only warns.
        s.click("cmdDuplica");
        QCOMPARE(s.takeMessages(),
                 (QList<FakePlatform::Shown>{
                     {Box::Warning,
                      QStringLiteral("Attenzione: questa funzione serve a duplicare una ricevuta che è "
                                     "già stata salvata in archivio.\n\r\n\rVisualizzare la ricevuta "
                                     "da duplicare e fare clic sul pulsante Duplica.")}}));

        s.seed({receipt(QStringLiteral("1"))});
        // The fake's date becomes the copy's date. The copy loses its position and number but
        // keeps every other field, and focus goes to the number.
        s.fake->date = QDate(2024, 4, 2);
        s.click("cmdUltimo");
        s.click("cmdDuplica");
        QCOMPARE(s.takeMessages(),
                 (QList<FakePlatform::Shown>{
                     {Box::Information,
                      QStringLiteral("E' ora possibile apportare le proprie modifiche alla ricevuta "
                                     "corrente.\n\r\n\rAl termine premere Salva per registrare i "
                                     "dati in archivio.")}}));
        QCOMPARE(s.position(), QString());
        QCOMPARE(s.text("txtNumRic"), QString());
        QCOMPARE(s.text("txtData"), QStringLiteral("02/04/2024"));
        QCOMPARE(s.text("txtPagatore"), QStringLiteral("Rossi Mario"));
        QCOMPARE(s.text("txtImpLettere"), QStringLiteral("CENTOVENTI"));
        QCOMPARE(QApplication::focusWidget(), s.field("txtNumRic"));
        s.type("txtNumRic", QStringLiteral("2"));
        // The receipt copied was saved before its way of payment was kept: the copy needs one.
        s.setMethod(QStringLiteral("Contanti"));
        s.click("cmdSalva");
        // The copy is appended as record 2 with its own date and the same total, and the original
        // is left unchanged.
        QCOMPARE(s.position(), QStringLiteral("2"));
        const QList<TSchedaRicevuta> archive = s.archive();
        QCOMPARE(archive.size(), 2);
        QCOMPARE(archive[0].NumeroRicevuta, QStringLiteral("1"));
        QCOMPARE(archive[0].DataRicevuta, QStringLiteral("05/03/2024"));
        QCOMPARE(archive[1].NumeroRicevuta, QStringLiteral("2"));
        QCOMPARE(archive[1].DataRicevuta, QStringLiteral("02/04/2024"));
        QCOMPARE(archive[1].ImportoTotale, QStringLiteral("120,50"));
    }

    void browsingShowsStoredTextsWithTheReceiptsWording() {
        ScreenFixture s;
        // On an empty archive, cmdPrimo only reports that there is nothing to show.
        s.click("cmdPrimo");
        QCOMPARE(s.takeMessages(),
                 (QList<FakePlatform::Shown>{
                     {Box::Information, QStringLiteral("L'archivio non contiene nessuna ricevuta.")}}));
        TSchedaRicevuta odd = receipt(QStringLiteral("2"));
        odd.ImportoLettere = QStringLiteral("SCRITTO A MANO");
        odd.Ricevente1 = QStringLiteral("Palestra Sole");
        s.seed({receipt(QStringLiteral("1")), odd});
        // With no position, cmdAvanti shows the first record.
        s.click("cmdAvanti");
        QCOMPARE(s.position(), QStringLiteral("1"));
        s.click("cmdUltimo");
        QCOMPARE(s.position(), QStringLiteral("2"));
        // A stored receipt shows its stored words and payee lines as they are, not words
        // recomputed from the amount.
        QCOMPARE(s.text("txtImpLettere"), QStringLiteral("SCRITTO A MANO"));
        QCOMPARE(s.text("txtRicevente01"), QStringLiteral("Palestra Sole"));
        QCOMPARE(s.text("txtIntero"), QStringLiteral("120,50"));
        QVERIFY(s.takeMessages().isEmpty());
    }

    // Each command reports an archive failure with the same message but its own box kind: Warning
    // for cmdPrimo and cmdSalva, and Error for the others.
    void archiveFailuresUseTheBoxOfEachCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("box");
        // clang-format off
        QTest::newRow("first") << "cmdPrimo" << int(Box::Warning);
        QTest::newRow("previous") << "cmdIndietro" << int(Box::Error);
        QTest::newRow("next") << "cmdAvanti" << int(Box::Error);
        QTest::newRow("last") << "cmdUltimo" << int(Box::Error);
        QTest::newRow("new") << "cmdNuovo" << int(Box::Error);
        QTest::newRow("save") << "cmdSalva" << int(Box::Warning);
        // clang-format on
    }
    void archiveFailuresUseTheBoxOfEachCommand() {
        QFETCH(QString, command);
        QFETCH(int, box);
        ScreenFixture s;
        s.fill();
        QVERIFY(
            QDir(s.folder.path()).mkdir(QStringLiteral("2024.ric"))); // a folder where the archive should be
        s.click(command.toLatin1());
        QCOMPARE(s.takeMessages(), (QList<FakePlatform::Shown>{{Box(box), ArchiveMessages::kFailure}}));
        QCOMPARE(s.text("txtPagatore"), QStringLiteral("Rossi Mario"));
    }

    void duplicateOnAnUnwritableArchiveKeepsTheReceiptWithoutItsPosition() {
        ScreenFixture s;
        s.seed({receipt(QStringLiteral("1"))});
        s.click("cmdPrimo");
        // The archive is replaced by a folder after the receipt is shown. "Duplica" then fails:
        // the position is cleared, but the receipt's number stays in its box.
        QFile::remove(s.path());
        QVERIFY(QDir(s.folder.path()).mkdir(QStringLiteral("2024.ric")));
        s.click("cmdDuplica");
        QCOMPARE(s.takeMessages(), (QList<FakePlatform::Shown>{{Box::Error, ArchiveMessages::kFailure}}));
        QCOMPARE(s.position(), QString());
        QCOMPARE(s.text("txtNumRic"), QStringLiteral("1"));
    }

    void payeeLinesAreKeptFromOneVisitToTheNext() {
        ScreenFixture s;
        s.seed({receipt(QStringLiteral("1"))});
        s.click("cmdPrimo"); // the payee lines of the receipt shown are the ones kept
        // Closing the screen saves the payee lines trimmed: "  Via del Mare 3 " is stored as "Via
        // del Mare 3". The first line is the shown receipt's own.
        s.field("txtRicevente02")->setText(QStringLiteral("  Via del Mare 3 "));
        s.screen.close();
        QCOMPARE(ReceiptSettings::payeeLines(),
                 (ReceiptSettings::PayeeLines{QStringLiteral("A.S.D. Delfini"),
                                              QStringLiteral("Via del Mare 3")}));
        // The box cleared before reopen() is filled again from the saved settings, and the new
        // visit starts with no position.
        s.field("txtRicevente01")->clear();
        s.reopen();
        QCOMPARE(s.text("txtRicevente01"), QStringLiteral("A.S.D. Delfini"));
        QCOMPARE(s.text("txtRicevente02"), QStringLiteral("Via del Mare 3"));
        QCOMPARE(s.position(), QString());
    }

    void payeeLinesThatCannotBeSavedAreReported() {
        ScreenFixture s;
        // A folder named like the settings file makes saving the payee lines fail. That is
        // reported with a Warning, and the screen still closes.
        QVERIFY(QDir(s.folder.path()).mkdir(ReceiptSettings::kFileName));
        s.field("txtRicevente01")->setText(QStringLiteral("A.S.D. Delfini"));
        s.screen.close();
        QCOMPARE(s.takeMessages().value(0).kind, Box::Warning);
        QVERIFY(!s.screen.isVisible());
    }

    void importedMemberFillsPayerAndPractitionerOnly() {
        ScreenFixture s;
        s.seed({receipt(QStringLiteral("1"))});
        s.click("cmdPrimo");
        TSchedaIscritto m;
        m.CognomeNome = QStringLiteral("Bianchi Anna");
        m.CodiceFiscale = QStringLiteral("BNCNNA80A41H501X");
        m.AttivitaSportiva = QStringLiteral("Tennis");
        m.Praticante = QStringLiteral("Bianchi Sara");
        m.LuogoNascitaPraticante = QStringLiteral("Forlì");
        m.DataNascitaPraticante = QStringLiteral("03/04/2016");
        m.IndirizzoPraticante = QStringLiteral("Via Emilia 9");
        m.Citta = QStringLiteral("Cesena");
        // One member is written to the members file with MemberCodec, so the search finds it as
        // its first row.
        QFile members(TSchedaIscritto::path());
        QVERIFY(members.open(QIODevice::WriteOnly));
        members.write(MemberCodec::encode(m));
        members.close();
        QString key;
        // The search dialog shows "ricevuta" as its key. The callback runs the search and picks
        // the first row with Return.
        inspectNextModal([&key](QWidget* search) {
            key = search->findChild<QLabel*>("lblMemory")->text();
            QTest::mouseClick(search->findChild<QPushButton*>("btnCerca"), Qt::LeftButton);
            auto* list = search->findChild<QListView*>("lstRecords");
            list->setCurrentIndex(list->model()->index(0, 0));
            QTest::keyClick(list, Qt::Key_Return);
        });
        s.click("impPagatore");
        QCOMPARE(key, QStringLiteral("ricevuta"));
        // The import fills only the payer and practitioner fields. The shown receipt keeps its
        // number and position, so the save overwrites record 1.
        QCOMPARE(s.text("txtPagatore"), QStringLiteral("Bianchi Anna"));
        QCOMPARE(s.text("txtCodFisc"), QStringLiteral("BNCNNA80A41H501X"));
        QCOMPARE(s.text("txtSport"), QStringLiteral("Tennis"));
        QCOMPARE(s.text("txtPraticante"), QStringLiteral("Bianchi Sara"));
        QCOMPARE(s.text("txtLuogoNasc"), QString::fromUtf8("Forlì"));
        QCOMPARE(s.text("txtDataNasc"), QStringLiteral("03/04/2016"));
        QCOMPARE(s.text("txtIndirizzo"), QStringLiteral("Via Emilia 9"));
        QCOMPARE(s.text("txtNumRic"), QStringLiteral("1"));
        QCOMPARE(s.position(), QStringLiteral("1"));
        s.click("cmdSalva");
        QCOMPARE(s.archive().size(), 1);
        QCOMPARE(s.archive()[0].Pagatore, QStringLiteral("Bianchi Anna"));
    }

    void datesComeFromThePicker() {
        ScreenFixture s;
        // Any key typed in txtDal opens the date picker, whose key is "dal". Importing from it
        // sets today's date in the field, and Backspace empties the field.
        inspectNextModal([](QWidget* picker) {
            QCOMPARE(picker->findChild<QLabel*>("lblMemory")->text(), QStringLiteral("dal"));
            QTest::mouseClick(picker->findChild<QPushButton*>("btnImportaData"), Qt::LeftButton);
        });
        s.type("txtDal", QStringLiteral("x"));
        QCOMPARE(s.text("txtDal"), QStringLiteral("05/03/2024"));
        QTest::keyClick(s.field("txtDal"), Qt::Key_Backspace);
        QCOMPARE(s.text("txtDal"), QString());
    }

    void codeCheckTakesAnAllDigitCodeForAVatNumber() {
        ScreenFixture s;
        // All eleven digits make the check open the VAT-number dialog rather than the fiscal-code
        // check.
        s.field("txtCodFisc")->setText(QStringLiteral("12345670587"));
        QString opened;
        inspectNextModal([&opened](QWidget* check) { opened = check->objectName(); });
        s.click("btnCodFisc");
        QCOMPARE(opened, QStringLiteral("frmPartitaIva"));
    }

    void guideShowsTheReceiptsPage() {
        ScreenFixture s;
        QString title, text;
        inspectNextModal([&](QWidget* guide) {
            title = guide->findChild<QLabel*>("lblTitolo")->text();
            text = guide->findChild<QPlainTextEdit*>("txtGuida")->toPlainText();
        });
        s.click("cmdGuida");
        QCOMPARE(title, QStringLiteral("App Stampa Ricevute"));
        // Paragraphs are split on blank lines. The guide must have 13 of them, and the checks pin
        // the first, the eleventh and the last two by their content.
        const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 13);
        QVERIFY(paragraphs[0].startsWith(QStringLiteral("L'app Stampa Ricevute permette la compilazione")));
        QVERIFY(paragraphs[10].endsWith(QStringLiteral("può essere esportato in un file di Excel.")));
        // The payment method, the duplicates, the cancellation and the yearly statement.
        for (const char* word : {"Pagamento", "DUPLICATO", "Annulla ricevuta", "ANNULLATA"})
            QVERIFY2(paragraphs[11].contains(QLatin1String(word)), word);
        QVERIFY(paragraphs[12].contains(QStringLiteral("Attestazione annuale")));
    }

    void screenReaderReadsTheWordsAndNamesTheLinesWithoutCaption() {
        ScreenFixture s;
        s.type("txtImporto", QStringLiteral("120"));
        QAccessibleInterface* words =
            QAccessible::queryAccessibleInterface(s.screen.findChild<QWidget*>("txtImpLettere"));
        // The words field reads its current words as its accessible name, with a fixed
        // description. txtCents has no visible caption but is still named.
        QCOMPARE(words->text(QAccessible::Name), QStringLiteral("CENTOVENTI"));
        QCOMPARE(words->text(QAccessible::Description), QStringLiteral("Importo in lettere"));
        // A field without a caption of its own is named all the same.
        QCOMPARE(QAccessible::queryAccessibleInterface(s.field("txtCents"))->text(QAccessible::Name),
                 QStringLiteral("Centesimi"));
    }

    void aNewReceiptNeedsItsWayOfPaymentAndCashOfAThousandIsAskedAbout() {
        ScreenFixture s;
        s.click("cmdNuovo");
        s.fill();
        // Clearing the way of payment on a new receipt stops the save with a warning and puts
        // focus on the combo.
        s.setMethod(QString());
        s.click("cmdSalva");
        QCOMPARE(s.takeMessages(),
                 (QList<FakePlatform::Shown>{
                     {Box::Warning, QStringLiteral("Attenzione: indicare il metodo di pagamento.")}}));
        QCOMPARE(QApplication::focusWidget(), s.screen.findChild<QWidget*>("cboPagamento"));
        QVERIFY(s.archive().isEmpty());

        const QString question = QStringLiteral(
            "Attenzione: per le associazioni sportive dilettantistiche gli incassi di importo pari o "
            "superiore "
            "a 1.000 euro devono avvenire con mezzi tracciabili. Salvare comunque la ricevuta?");
        s.setMethod(QStringLiteral("Contanti"));
        // 1.200,00 in cash is asked about. The "1990" birth value is not a full date.
        s.field("txtImporto")->setText(QStringLiteral("1200"));
        s.field("txtCents")->setText(QStringLiteral("00"));
        s.field("txtDataNasc")->setText(QStringLiteral("1990"));
        s.fake->answers.enqueue(false);
        // Answering no saves nothing. The next save asks again and, with no answer queued, goes
        // through.
        s.click("cmdSalva");
        QCOMPARE(s.fake->questions, QStringList{question});
        QVERIFY(s.archive().isEmpty());

        s.click("cmdSalva");
        QCOMPARE(s.fake->questions.size(), 2);
        QCOMPARE(s.archive().size(), 1);
        QCOMPARE(ReceiptCompanion::load(s.path(), 1).MetodoPagamento, QStringLiteral("Contanti"));
        // The receipt's own record is byte for byte what it was before ways of payment were kept.
        QCOMPARE(s.folder.read(QStringLiteral("2024.ric")), ReceiptCodec::encode(s.screen.record()));

        // 999,99 in cash and 1.200,00 by transfer are not asked about.
        s.takeMessages();
        // The second and third saves are each asked nothing: 999,99 is below the bound, and
        // 1.200,00 goes by transfer, which fill() sets.
        s.click("cmdNuovo");
        s.fill();
        s.field("txtNumRic")->setText(QStringLiteral("8"));
        s.setMethod(QStringLiteral("Contanti"));
        s.field("txtImporto")->setText(QStringLiteral("999"));
        s.field("txtCents")->setText(QStringLiteral("99"));
        s.click("cmdSalva");
        s.click("cmdNuovo");
        s.fill();
        s.field("txtNumRic")->setText(QStringLiteral("9"));
        s.field("txtImporto")->setText(QStringLiteral("1200"));
        s.click("cmdSalva");
        QCOMPARE(s.fake->questions.size(), 2);
        QCOMPARE(s.archive().size(), 3);
    }

    // The rows bound the age at 5 and 18, reckoned by the year of birth against the receipt's
    // year: the last day of one birth year and the first day of the next fall on either side of a
    // bound. A birth value that is not a full date, or a payment by card, tells nothing.
    void cashForAYoungPractitionerTellsOfTheLostDeduction_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("born");
        QTest::addColumn<bool>("told");
        QTest::newRow("five in the year") << "Contanti"
                                          << "31/12/2019" << true;
        QTest::newRow("eighteen in the year") << "Contanti"
                                              << "01/01/2006" << true;
        QTest::newRow("four") << "Contanti"
                              << "01/01/2020" << false;
        QTest::newRow("nineteen") << "Contanti"
                                  << "31/12/2005" << false;
        QTest::newRow("no date") << "Contanti"
                                 << "2015" << false;
        QTest::newRow("by card") << "Carta di debito, credito o prepagata"
                                 << "02/02/2015" << false;
    }
    void cashForAYoungPractitionerTellsOfTheLostDeduction() {
        QFETCH(QString, method);
        QFETCH(QString, born);
        QFETCH(bool, told);
        ScreenFixture s;
        s.click("cmdNuovo");
        s.fill();
        s.setMethod(method);
        s.field("txtDataNasc")->setText(born);
        s.click("cmdSalva");
        const QList<FakePlatform::Shown> shown = s.takeMessages();
        const FakePlatform::Shown tell{
            Box::Information,
            QStringLiteral(
                "Il pagamento in contanti non consente la detrazione delle spese sportive dei ragazzi.")};
        // The notice is only information: in every row the receipt is saved.
        QCOMPARE(shown.contains(tell), told);
        QCOMPARE(s.archive().size(), 1);
    }

    void receiptsSavedBeforeKeepAnEmptyWay() {
        ScreenFixture s;
        s.seed({receipt(QStringLiteral("1"))});
        s.click("cmdPrimo");
        // A receipt saved before ways of payment were kept shows an empty combo. It can still be
        // saved, and the companion file stays empty.
        QCOMPARE(s.text("cboPagamento"), QString());
        s.field("txtPagatore")->setText(QStringLiteral("Bianchi Anna"));
        s.click("cmdSalva");
        QCOMPARE(s.takeMessages().value(0).kind, Box::Information);
        QCOMPARE(s.archive().value(0).Pagatore, QStringLiteral("Bianchi Anna"));
        QVERIFY(s.folder.read(QStringLiteral("2024_Extra.ric")).isEmpty());
    }

    void aCancelledReceiptIsMarkedKeepsItsNumberAndCannotChange() {
        ScreenFixture s;
        s.seed({receipt(QStringLiteral("1")), receipt(QStringLiteral("2"))});
        s.click("cmdUltimo");
        auto* mark = s.screen.findChild<QLabel*>("lblAnnullata");
        QVERIFY(!mark->isVisible());
        // Cancelling the reason's box changes nothing; an empty reason is asked for.
        s.fake->inputs.enqueue(std::nullopt);
        s.click("cmdAnnullaRic");
        s.fake->inputs.enqueue(QStringLiteral("  "));
        s.click("cmdAnnullaRic");
        QCOMPARE(s.takeMessages(), (QList<FakePlatform::Shown>{
                                       {Box::Warning, QStringLiteral("Attenzione: per annullare la ricevuta "
                                                                     "è necessario indicarne il motivo.")}}));
        QVERIFY(!ReceiptCompanion::load(s.path(), 2).cancelled());

        // The fake's date becomes the cancellation date stored with the reason. The input box
        // offers exactly the two named buttons.
        s.fake->date = QDate(2024, 5, 6);
        s.fake->inputs.enqueue(QStringLiteral("Importo errato"));
        s.click("cmdAnnullaRic");
        QCOMPARE(s.fake->inputButtons.last(),
                 (Platform::Buttons{QStringLiteral("Annulla la ricevuta"), QStringLiteral("Chiudi")}));
        QCOMPARE(s.takeMessages(),
                 (QList<FakePlatform::Shown>{
                     {Box::Information, QStringLiteral("La ricevuta n. 2 è stata annullata.")}}));
        const TSchedaRicevutaExtra stored = ReceiptCompanion::load(s.path(), 2);
        QVERIFY(stored.cancelled());
        QCOMPARE(stored.DataAnnullamento, QStringLiteral("06/05/2024"));
        QCOMPARE(stored.MotivoAnnullamento, QStringLiteral("Importo errato"));
        // Once cancelled, the receipt shows the mark, its panel is disabled and its save button is
        // off.
        QVERIFY(mark->isVisible());
        QVERIFY(!s.screen.findChild<QWidget*>("panRicevuta")->isEnabled());
        QVERIFY(!s.screen.findChild<QToolButton*>("cmdSalva")->isEnabled());

        // Browsing shows the mark on that receipt only.
        s.click("cmdPrimo");
        // The mark and the disabled save follow the receipt shown, not the screen.
        QVERIFY(!mark->isVisible());
        QVERIFY(s.screen.findChild<QToolButton*>("cmdSalva")->isEnabled());
        s.click("cmdUltimo");
        QVERIFY(mark->isVisible());
        // Its number is never given again: the next one follows it.
        s.click("cmdNuovo");
        QVERIFY(!mark->isVisible());
        // "Nuovo" proposes 3, after the cancelled 2. Saving with number 2 is refused, so the
        // archive stays at two records.
        QCOMPARE(s.text("txtNumRic"), QStringLiteral("3"));
        s.fill();
        s.field("txtNumRic")->setText(QStringLiteral("2"));
        s.click("cmdSalva");
        QCOMPARE(s.archive().size(), 2);
        s.takeMessages();
    }

    // The box the desktop shows for the reason: its buttons say what they do, and "Chiudi" leaves
    // the receipt as it was.
    void theReasonBoxNamesItsButtonsByWhatTheyDo() {
        ScreenFixture s;
        s.seed({receipt(QStringLiteral("1"))});
        s.click("cmdUltimo");
        // The real QtPlatform replaces the fake for this test, so the desktop's own box appears.
        // The scope guard reinstalls the fake when the test ends, even when a check fails.
        std::unique_ptr<Platform> scripted = Platform::install(std::make_unique<QtPlatform>());
        const auto restore = qScopeGuard([&] { Platform::install(std::move(scripted)); });
        QStringList buttons;
        inspectNextModal([&](QWidget* box) {
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->isVisible())
                    buttons << b->text();
            // Only "Chiudi" is clicked, and the sorted visible button texts must be exactly the
            // two named ones.
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Chiudi"))
                    QTest::mouseClick(b, Qt::LeftButton);
        });
        s.click("cmdAnnullaRic");
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Annulla la ricevuta"), QStringLiteral("Chiudi")}));
        QVERIFY(!ReceiptCompanion::load(s.path(), 1).cancelled());
    }

    void aReceiptCancelledMeanwhileOnAnotherWorkstationIsNotSaved() {
        ScreenFixture s;
        s.seed({receipt(QStringLiteral("1"))});
        s.click("cmdPrimo");
        // The cancellation is written behind the screen's back after the receipt is shown. The
        // save then refuses with a warning, leaves the record unchanged and shows the mark.
        ReceiptCompanion::cancel(s.path(), 1, QStringLiteral("Doppia"), QDate(2024, 5, 6));
        s.field("txtPagatore")->setText(QStringLiteral("Bianchi Anna"));
        s.click("cmdSalva");
        QCOMPARE(s.takeMessages(),
                 (QList<FakePlatform::Shown>{
                     {Box::Warning, QStringLiteral("Attenzione: la ricevuta è stata annullata "
                                                   "e non può più essere modificata.")}}));
        QCOMPARE(s.archive().value(0).Pagatore, QStringLiteral("Rossi Mario"));
        QVERIFY(s.screen.findChild<QLabel*>("lblAnnullata")->isVisible());
    }
};

// Registers the test class with the test main; the moc include serves the Q_OBJECT class declared
// in this .cpp.
ZANDORIO_TEST(ReceiptScreenTest)
#include "tst_receipt_screen.moc"
