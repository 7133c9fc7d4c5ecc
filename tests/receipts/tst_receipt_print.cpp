/*
 * Checks the printed receipt sheet from start to finish. ReceiptDocument::make builds a two-copy
 * template from a receipt, a logo image and optional marks. ReportRenderer writes that template to
 * a PDF, and PdfTools reads back its text, word boxes and rendered pixels to check content,
 * placement and colours. The dialog tests drive TfrmStampaRic, TfrmAnteprimaRic and the receipt
 * screen through a fake platform. That fake writes the output to its printTo path and records
 * print dialogs, previews and messages, while ReceiptCompanion shows how many prints each receipt
 * has had. Pixel probes convert millimetres to pixels, so each probe must use the same
 * pixels-per-mm as the render it reads.
 */
#include "PdfTools.h"
#include "ReceiptFixture.h"
#include "TestMain.h"
#include "receipts/ReceiptCompanion.h"
#include "receipts/ReceiptDocument.h"
#include "receipts/ReceiptLogo.h"
#include "receipts/ReceiptSettings.h"
#include "receipts/TSchedaRicevuta.h"
#include "receipts/TfrmAnteprimaRic.h"
#include "receipts/TfrmRicevuta.h"
#include "receipts/TfrmStampaRic.h"
#include "reports/ReportRenderer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// The fixture's receipt, its number with blanks around it as a screen may hold it.
TSchedaRicevuta sample() {
    // The blanks around the number check that the sheet trims it: the "number" row expects
    // "Ricevuta n. 12", with no extra spaces.
    TSchedaRicevuta r = receipt(QStringLiteral(" 12 "));
    r.Ricevente4 = QStringLiteral("P.IVA 01234567890");
    r.LuogoNascitaPraticante = QStringLiteral("Forlì");
    return r;
}

// Both copies as the sheet prints them, read back from a PDF.
struct Printed {
    // The PDF is rendered and its text extracted once, in the constructor, so the tests share one
    // file and one text. dir is already constructed when the body runs, because members are
    // initialised before the constructor body.
    explicit Printed(const ReportTemplate& sheet) {
        ReportRenderer(sheet).writePdf(pdf());
        text = PdfTools::text(pdf());
    }
    // Every call builds the same path inside dir, so pdf(), page() and text all refer to the one
    // rendered file.
    QString pdf() const { return dir.filePath(QStringLiteral("ricevuta.pdf")); }
    // At the default 2 pixels per mm, an A4 page rasterises to about 420 × 594 pixels. Tests that
    // probe fine detail pass 4 or 6, and their at() calls must pass the same number.
    QImage page(int pixelsPerMm = 2) const { return PdfTools::firstPage(pdf(), pixelsPerMm); }

    // The temporary directory and the PDF inside it live only as long as this object. pdf() and
    // page() must therefore be called while it exists; chaining them on a temporary, as several
    // tests do, is fine within that one expression.
    QTemporaryDir dir;
    QString text;
};

// The text of a PDF in the order it was drawn, where a word drawn across the page reads whole.
QString acrossText(const QString& pdf) {
    // -raw keeps the content-stream order, and "-" sends the text to standard output, which run
    // returns. This is the reading used for ANNULLATA, which the tests count through this function
    // rather than through PdfTools::text.
    return PdfTools::run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
}

// Millimetres become pixels by truncation. For example, (33, 25) at 2 pixels per mm reads pixel
// (66, 50), and the same point at 4 pixels per mm reads (132, 100).
QColor at(const QImage& page, double xMm, double yMm, int pixelsPerMm = 2) {
    return page.pixelColor(int(xMm * pixelsPerMm), int(yMm * pixelsPerMm));
}

// Equal but for what rendering the PDF back to pixels blurs.
bool near(const QColor& a, const QColor& b) {
    // Each channel may differ by at most 7, which absorbs the antialiasing and colour rounding of
    // rasterising the PDF. Any larger gap means a different colour.
    return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8 && qAbs(a.blue() - b.blue()) < 8;
}

// Format_RGB32 has no alpha, so the logo is fully opaque. A 394 × 220 picture has the same ratio
// as the 39.4 × 22 mm logo box, so it fills the box without bars.
QImage solid(QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// How many strongly blue pixels the page shows in the payer's logo box: the built-in euro sign.
int bluePixelsInLogo(const QImage& page) {
    // The bounds are 14–53 mm across and 14–36 mm down, which is the payer copy's logo box (the
    // receiver's is at 14, 169). Multiplying by 2 means the page must be rendered at 2 pixels per
    // mm. A pixel counts when it has blue above 150 and red below 100.
    int blue = 0;
    for (int y = 14 * 2; y < 36 * 2; ++y)
        for (int x = 14 * 2; x < 53 * 2; ++x)
            if (const QColor c = page.pixelColor(x, y); c.blue() > 150 && c.red() < 100)
                ++blue;
    return blue;
}

// These must match the dialogs' texts byte for byte, including the \n\r line-break pairs.
// failuresWarnAndClose compares whole messages.
const QString kPrintFailed = QString::fromUtf8(
    "Attenzione: la stampa non è andata a buon fine.\n\r\n\rAccertarsi che la stampante sia configurata "
    "correttamente.");
const QString kPreviewFailed = QString::fromUtf8(
    "Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\rAccertarsi che "
    "la stampante sia configurata correttamente.");

} // namespace

class ReceiptPrintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives an element name, its expected text and its box in millimetres. The "empty"
    // row shows that an empty payee line still has its element, with empty text. The "words" row
    // shows the amount in words joined to the cents by a slash.
    void everyTextBoxOfBothCopiesIsFilled_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("box");
        // clang-format off
        QTest::newRow("number")   << "txtNumRic"      << "Ricevuta n. 12"          << QRectF(146, 16, 49, 5);
        QTest::newRow("date")     << "txtData"        << "Data:  05/03/2024"       << QRectF(146, 29, 49, 5);
        QTest::newRow("payee")    << "txtRicevente01" << "A.S.D. Delfini"          << QRectF(55, 14, 87, 4);
        QTest::newRow("empty")    << "txtRicevente02" << ""                        << QRectF(55, 20, 87, 4);
        QTest::newRow("payer")    << "txtPagatore"    << "Rossi Mario"             << QRectF(42, 41, 88, 4.4);
        QTest::newRow("from")     << "txtDal"         << "01/03/2024"              << QRectF(139.4, 46, 23, 4.4);
        QTest::newRow("words")    << "txtImpLettere"  << "CENTOVENTI/50"           << QRectF(26.2, 54, 167, 4);
        QTest::newRow("address")  << "txtIndirizzo"   << "Via Roma 1"              << QRectF(85, 71, 109, 4.4);
        QTest::newRow("euros")    << "txtImporto"     << "120"                     << QRectF(132, 89.2, 49, 7);
        QTest::newRow("cents")    << "txtCents"       << "50"                      << QRectF(186, 89.2, 9, 7);
        // clang-format on
    }
    // The copy element is found by appending "_B" to the name. For example, the number box at top
    // 16 appears at top 171 in the receiver's copy.
    void everyTextBoxOfBothCopiesIsFilled() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRectF, box);
        ReportTemplate sheet = ReceiptDocument::make(sample(), ReceiptLogo::blank());
        QCOMPARE(sheet.element(name).text, text);
        QCOMPARE(sheet.element(name).box, box);
        // The receiver's copy: the same text 155 mm lower (the words box at 209).
        QCOMPARE(sheet.element(name + QStringLiteral("_B")).text, text);
        QCOMPARE(sheet.element(name + QStringLiteral("_B")).box, box.translated(0, 155));
    }

    void sheetIsOnePortraitA4WithBothCopies() {
        ReportTemplate sheet = ReceiptDocument::make(sample(), ReceiptLogo::builtIn());
        QCOMPARE(sheet.name(), QStringLiteral("Ricevuta di Pagamento"));
        QCOMPARE(sheet.orientation(), QPageLayout::Portrait);
        // With zero margins, every element box is measured from the paper's edge, which is what
        // the pixel probes in the other tests assume.
        QCOMPARE(sheet.margins(), QMarginsF());
        // 169 is the payer copy's logo top, 14, plus the 155 mm copy offset.
        QCOMPARE(sheet.element(QStringLiteral("imgLogo_B")).box, QRectF(14, 169, 39.4, 22));

        const Printed printed(sheet);
        QCOMPARE(PdfTools::pageCount(printed.pdf()), 1);
        // 595 × 842 points is the A4 size as the PDF info reports it, so the page is portrait A4
        // with nothing scaled.
        QVERIFY(PdfTools::info(printed.pdf()).contains(QStringLiteral("595 x 842 pts (A4)")));
        // Each of these texts is printed once per copy, so each must appear exactly twice. A count
        // of one or three would mean a copy lost or doubled an element.
        for (const char* twice : {"Ricevuta n. 12", "05/03/2024", "CENTOVENTI/50", "RSSMRA80A01H501U",
                                  "Riceviamo da", "per l'attività sportiva", "TOTALE :"})
            QVERIFY2(printed.text.count(QString::fromUtf8(twice)) == 2, twice);
        // The two copy titles differ, so each appears exactly once.
        for (const char* once : {"COPIA PER IL PAGATORE", "COPIA PER IL RICEVENTE"})
            QVERIFY2(printed.text.count(QString::fromUtf8(once)) == 1, once);
        QVERIFY(printed.text.contains(QStringLiteral("-----")));
        // The payer's copy above the receiver's.
        QVERIFY(printed.text.indexOf(QStringLiteral("COPIA PER IL PAGATORE")) <
                printed.text.indexOf(QStringLiteral("COPIA PER IL RICEVENTE")));
    }

    void copiesDifferInTheColourOfTheirBoxes() {
        // The page is rendered at 4 pixels per mm, and every at() call below passes the same 4.
        const QImage page = Printed(ReceiptDocument::make(sample(), ReceiptLogo::blank())).page(4);
        // Inside the number box, left of its text: light blue above, snow below.
        const QColor lightBlue = at(page, 144.8, 22, 4);
        const QColor snow = at(page, 144.8, 22 + 155, 4);
        QVERIFY2(lightBlue.blue() > lightBlue.red(), qPrintable(lightBlue.name()));
        QVERIFY2(snow.red() > snow.blue(), qPrintable(snow.name()));
        // The stamp box is white in both.
        QCOMPARE(at(page, 40, 85, 4), QColor(Qt::white));
        QCOMPARE(at(page, 40, 85 + 155, 4), QColor(Qt::white));
    }

    // With no words, the slash is still printed before the cents. For example, empty words and
    // cents "05" give "/05".
    void emptyWordsPrintTheSlashAndTheCents() {
        TSchedaRicevuta r = sample();
        r.ImportoLettere.clear();
        r.CentesimiLettere = QStringLiteral("05");
        ReportTemplate sheet = ReceiptDocument::make(r, ReceiptLogo::blank());
        QCOMPARE(sheet.element(QStringLiteral("txtImpLettere")).text, QStringLiteral("/05"));
        // An unsaved receipt prints what the screen shows, an empty number too.
        r.NumeroRicevuta.clear();
        QCOMPARE(ReceiptDocument::make(r, ReceiptLogo::blank()).element(QStringLiteral("txtNumRic_B")).text,
                 QStringLiteral("Ricevuta n. "));
    }

    void longAddressIsCutAtTheBoxNotWrapped() {
        TSchedaRicevuta r = sample();
        // 14 + 231 + 5 = 250 characters, as the next check confirms. "FINE" sits at the far end,
        // so it is printed only if the text is neither cut nor wrapped.
        r.IndirizzoPraticante =
            QStringLiteral("Via dei Mille ") + QString(231, u'x') + QStringLiteral(" FINE");
        QCOMPARE(r.IndirizzoPraticante.size(), 250);
        const Printed printed(ReceiptDocument::make(r, ReceiptLogo::blank()));
        // The start of the address still prints in both copies; only the overflowing tail is lost.
        QCOMPARE(printed.text.count(QStringLiteral("Via dei Mille")), 2);
        QVERIFY(!printed.text.contains(QStringLiteral("FINE")));
        // Nothing of it spills below its box onto the stamp box.
        const QImage page = printed.page(4);
        // y = 77 mm lies below the address box, which ends at 71 + 4.4 = 75.4 mm. Every
        // half-millimetre from 86 to 190 mm must stay pure white, which a wrapped second line
        // would break.
        for (double x = 86; x < 190; x += 0.5)
            QCOMPARE(at(page, x, 77, 4), QColor(Qt::white));
    }

    void logoPrintsInBothCopiesAndBlankPrintsWhite() {
        // (33, 25) lies inside the logo box (14–53.4 by 14–36 mm), and its counterpart 155 mm
        // lower lies in the receiver's copy, so both copies must show the logo.
        const QImage red = Printed(ReceiptDocument::make(sample(), solid(QSize(394, 220), Qt::red))).page();
        for (double y : {25.0, 25.0 + 155})
            QVERIFY(near(at(red, 33, y), Qt::red));
        const QImage blank = Printed(ReceiptDocument::make(sample(), ReceiptLogo::blank())).page();
        for (double y : {25.0, 25.0 + 155})
            QVERIFY(near(at(blank, 33, y), Qt::white));
    }

    void printDialogPrintsTheSheetWithTheStoredLogo() {
        // The fake platform is installed for the scope of this test. Its printTo is the file a
        // print writes, and it records dialogs and messages. TempProgramFolder gives
        // ReceiptLogo::save a folder of its own, and the dialog reads the stored logo from it.
        FakePlatformScope fake;
        TempProgramFolder folder;
        QTemporaryDir dir;
        fake->printTo = dir.filePath(QStringLiteral("stampa.pdf"));
        // A green 40 × 22 logo is stored. The green found at (33, 25) in the printout proves the
        // dialog used the stored logo and not the built-in one.
        QVERIFY(ReceiptLogo::save(solid(QSize(40, 22), Qt::green)));
        TfrmStampaRic dialog(nullptr, sample());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Stampa ricevuta"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("btnStampa"))->text(),
                 QStringLiteral("Stampa"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
        // Exactly one print dialog must open, and no message box may appear; a message here would
        // mean the print failed.
        QCOMPARE(fake->printDialogs, 1);
        QVERIFY(fake->messages.isEmpty());
        // A successful print closes the dialog.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(PdfTools::pageCount(fake->printTo), 1);
        QVERIFY(near(at(PdfTools::firstPage(fake->printTo), 33, 25), Qt::green));
    }

    void previewShowsTheSheet() {
        // The preview goes through the fake's preview, which counts previews and writes the
        // previewed sheet to printTo, so the test can read the text it showed.
        FakePlatformScope fake;
        TempProgramFolder folder;
        QTemporaryDir dir;
        fake->printTo = dir.filePath(QStringLiteral("anteprima.pdf"));
        TfrmAnteprimaRic dialog(nullptr, sample());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Anteprima di stampa"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
        QCOMPARE(fake->previews, 1);
        QVERIFY(fake->messages.isEmpty());
        QVERIFY(!dialog.isVisible());
        QVERIFY(PdfTools::text(fake->printTo).contains(QStringLiteral("COPIA PER IL RICEVENTE")));
    }

    void failuresWarnAndClose() {
        FakePlatformScope fake;
        TempProgramFolder folder;
        QTemporaryDir dir;
        // The two dialogs are built in separate blocks, so each is destroyed before the next one
        // opens. The messages are checked in the order they were shown: the print failure first,
        // then the preview failure.
        fake->printTo = dir.path(); // a folder: the printer cannot write there
        {
            TfrmStampaRic dialog(nullptr, sample());
            dialog.show();
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        }
        {
            TfrmAnteprimaRic dialog(nullptr, sample());
            dialog.show();
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        }
        // Both failures use a Warning box and then close their dialog, as the isVisible checks
        // inside the blocks show.
        const QList<FakePlatform::Shown> expected = {{Platform::Box::Warning, kPrintFailed},
                                                     {Platform::Box::Warning, kPreviewFailed}};
        QCOMPARE(fake->messages, expected);
    }

    // A new user prints a receipt straight from the receipt screen, blanks the logo and prints
    // again.
    void receiptScreenPrintsWhatItShowsWithTheLogoChosen() {
        // The receipt screen opens on a fresh archive. The payer is typed but never saved, so
        // whatever prints comes from the screen's fields.
        ReceiptFolder f;
        QTemporaryDir dir;
        TfrmRicevuta screen;
        screen.openYear(QStringLiteral("2024"), f.path());
        screen.show();
        screen.findChild<QLineEdit*>(QStringLiteral("txtPagatore"))->setText(QStringLiteral("Verdi Anna"));
        // inspectNextModal registers a callback for the next modal dialog, so it must come before
        // the click that opens that dialog. The logo dialog needs btnApplica after the chosen
        // button before it closes; the print dialogs close on their own button.
        const auto press = [&](const char* command, const char* dialogName, const char* button) {
            inspectNextModal([=](QWidget* dialog) {
                QCOMPARE(dialog->objectName(), QString::fromLatin1(dialogName));
                QTest::mouseClick(dialog->findChild<QAbstractButton*>(QString::fromLatin1(button)),
                                  Qt::LeftButton);
                if (dialog->objectName() == QStringLiteral("frmLogo"))
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnApplica")),
                                      Qt::LeftButton);
                QVERIFY(!dialog->isVisible());
            });
            QTest::mouseClick(screen.findChild<QToolButton*>(QString::fromLatin1(command)), Qt::LeftButton);
        };

        f.fake->printTo = dir.filePath(QStringLiteral("stampa.pdf"));
        press("cmdStampa", "frmStampaRic", "btnStampa");
        QCOMPARE(f.fake->printDialogs, 1);
        QCOMPARE(PdfTools::text(f.fake->printTo).count(QStringLiteral("Verdi Anna")), 2);
        // The built-in logo has blue in it, so a fresh program folder prints blue pixels in the
        // logo box.
        QVERIFY(bluePixelsInLogo(PdfTools::firstPage(f.fake->printTo)) > 0);

        press("cmdLogo", "frmLogo", "btnCancLogo");
        // Clearing the logo stores a 2 × 2 image in place of the logo file.
        QCOMPARE(QImage(ReceiptLogo::fileName()).size(), QSize(2, 2));

        f.fake->printTo = dir.filePath(QStringLiteral("anteprima.pdf"));
        press("cmdAnteprima", "frmAnteprimaRic", "btnStampa");
        QCOMPARE(f.fake->previews, 1);
        // After the logo is cleared, the preview shows no blue in the logo box, and no message box
        // appears on any of the three commands.
        QCOMPARE(bluePixelsInLogo(PdfTools::firstPage(f.fake->printTo)), 0);
        QVERIFY(f.fake->messages.isEmpty());
        // Nothing of it was saved.
        QVERIFY(f.archive().isEmpty());
    }

    // The rows set the stamp-duty cases. An exempt receipt prints the exemption text and no stamp
    // box. A total of 77,48 that is not exempt prints the paid-duty text and the stamp box. A
    // total of 77,47 prints no stamp box, and with an empty duty no duty text is checked.
    void stampDutyPaymentAndStateArePrintedInBothCopies_data() {
        QTest::addColumn<bool>("exempt");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("duty");
        QTest::addColumn<bool>("stampBox");
        const QString exemption = QStringLiteral(
            "Esente da imposta di bollo ai sensi dell'art. 27-bis, Tabella B, D.P.R. 642/1972");
        const QString paid = QStringLiteral("Imposta di bollo assolta (euro 2,00)");
        QTest::newRow("exempt") << true << "120,50" << exemption << false;
        QTest::newRow("due") << false << "77,48" << paid << true;
        QTest::newRow("at the threshold") << false << "77,47" << QString() << false;
    }
    // Whatever the duty state, every row marks the receipt as a duplicate with a bank transfer. So
    // "Pagamento:", the method and DUPLICATO must each appear twice, and ANNULLATA never.
    void stampDutyPaymentAndStateArePrintedInBothCopies() {
        QFETCH(bool, exempt);
        QFETCH(QString, total);
        QFETCH(QString, duty);
        QFETCH(bool, stampBox);
        TSchedaRicevuta r = sample();
        r.ImportoTotale = total;
        ReceiptDocument::Marks marks;
        marks.method = QStringLiteral("Bonifico bancario o postale");
        marks.stampExempt = exempt;
        marks.duplicate = true;
        const Printed printed(ReceiptDocument::make(r, ReceiptLogo::blank(), marks));
        QCOMPARE(printed.text.count(QStringLiteral("Pagamento:")), 2);
        QCOMPARE(printed.text.count(QStringLiteral("Bonifico bancario o postale")), 2);
        QCOMPARE(printed.text.count(QStringLiteral("DUPLICATO")), 2);
        QVERIFY(!printed.text.contains(QStringLiteral("ANNULLATA")));
        if (!duty.isEmpty())
            QCOMPARE(printed.text.count(duty), 2);
        QCOMPARE(printed.text.contains(QStringLiteral("BOLLO VIGENTE")), stampBox);
        QCOMPARE(printed.text.count(QStringLiteral("(OVE RICHIESTO)")), stampBox ? 2 : 0);
        // The stamp box's border, or the paper where it would stand.
        QCOMPARE(near(at(printed.page(4), 14, 100, 4), Qt::black), stampBox);
    }

    // ReceiptSheet carries the archive path and the receipt's position. That is how the print
    // dialog finds the companion record, where it counts prints.
    void eachPrintIsCountedTheSecondSaysDuplicatoAndACancelledOneAnnullata() {
        ReceiptFolder f;
        f.seed({receipt(QStringLiteral("1"))});
        QTemporaryDir dir;
        ReceiptSheet sheet(receipt(QStringLiteral("1")));
        sheet.archivePath = f.path();
        sheet.position = 1;
        sheet.extra.MetodoPagamento = QStringLiteral("Contanti");
        // Each call opens a fresh dialog on the same sheet. It prints through btnStampaClick
        // without a mouse click and returns the text of the PDF written to the given file name.
        const auto print = [&](const QString& name) {
            f.fake->printTo = dir.filePath(name);
            TfrmStampaRic dialog(nullptr, sheet);
            dialog.show();
            dialog.btnStampaClick();
            return PdfTools::text(f.fake->printTo);
        };
        const QString original = print(QStringLiteral("1.pdf"));
        QVERIFY(!original.contains(QStringLiteral("DUPLICATO")));
        QCOMPARE(original.count(QStringLiteral("Contanti")), 2);
        QCOMPARE(print(QStringLiteral("2.pdf")).count(QStringLiteral("DUPLICATO")), 2);
        // The first print carries no DUPLICATO, the second does, and the companion counts both.
        QCOMPARE(ReceiptCompanion::load(f.path(), 1).prints(), 2);

        // A print dialog cancelled prints nothing and counts nothing.
        f.fake->printAccepted = false;
        print(QStringLiteral("3.pdf"));
        QCOMPARE(ReceiptCompanion::load(f.path(), 1).prints(), 2);
        f.fake->printAccepted = true;

        // The receipt is cancelled straight through ReceiptCompanion. The next print is then both
        // a duplicate and a cancelled receipt, and ANNULLATA is counted through acrossText, once
        // per copy.
        ReceiptCompanion::cancel(f.path(), 1, QStringLiteral("Errore"), QDate(2024, 3, 6));
        QCOMPARE(print(QStringLiteral("4.pdf")).count(QStringLiteral("DUPLICATO")), 2);
        QCOMPARE(acrossText(f.fake->printTo).count(QStringLiteral("ANNULLATA")), 2);
        QVERIFY(f.fake->messages.isEmpty());
    }

    // "Anteprima", "Mostra anteprima", then "Stampa" in the preview window: that print counts as
    // any other, so the receipt screen's next print is the duplicate.
    void aPrintFromThePreviewCounts() {
        // The archive holds one receipt, and cmdUltimo shows it, so every print below counts
        // toward receipt 1.
        ReceiptFolder f;
        f.seed({receipt(QStringLiteral("1"))});
        QTemporaryDir dir;
        ScreenDriver<TfrmRicevuta> s;
        s.screen.openYear(QStringLiteral("2024"), f.path());
        s.show();
        s.click("cmdUltimo");
        // The callback clicks btnStampa in whichever dialog opens next. printTo is set before the
        // click so each press writes its own PDF.
        const auto press = [&](const char* command, const QString& pdf) {
            f.fake->printTo = dir.filePath(pdf);
            inspectNextModal([](QWidget* dialog) {
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnStampa")),
                                  Qt::LeftButton);
            });
            s.click(command);
            return PdfTools::text(f.fake->printTo);
        };
        // With printFromPreview set, the fake's preview also opens a print dialog. So one preview
        // yields one print dialog and a counted print, and that first print carries no DUPLICATO.
        f.fake->printFromPreview = true;
        const QString fromPreview = press("cmdAnteprima", QStringLiteral("1.pdf"));
        QCOMPARE(f.fake->printDialogs, 1);
        QCOMPARE(fromPreview.count(QStringLiteral("Ricevuta n. 1")), 2);
        QVERIFY(!fromPreview.contains(QStringLiteral("DUPLICATO")));
        QCOMPARE(ReceiptCompanion::load(f.path(), 1).prints(), 1);

        f.fake->printFromPreview = false;
        QCOMPARE(press("cmdStampa", QStringLiteral("2.pdf")).count(QStringLiteral("DUPLICATO")), 2);
        QCOMPARE(ReceiptCompanion::load(f.path(), 1).prints(), 2);

        // The preview shows the duplicate its print would be; a print dialog cancelled there
        // counts nothing.
        f.fake->printFromPreview = true;
        f.fake->printAccepted = false;
        QCOMPARE(press("cmdAnteprima", QStringLiteral("3.pdf")).count(QStringLiteral("DUPLICATO")), 2);
        // The third print dialog was opened and refused: the preview still showed DUPLICATO, but
        // the count stays at 2.
        QCOMPARE(f.fake->printDialogs, 3);
        QCOMPARE(ReceiptCompanion::load(f.path(), 1).prints(), 2);
        QVERIFY(f.fake->messages.isEmpty());
    }

    // DUPLICATO in large letters at the top of each copy, away from the signature; ANNULLATA across
    // each copy, light, with every text still printed over it.
    void theMarksStandWhereTheyAreSeen() {
        const Printed clean(ReceiptDocument::make(sample(), ReceiptLogo::blank()));
        ReceiptDocument::Marks both;
        both.duplicate = true;
        both.cancelled = true;
        const Printed marked(ReceiptDocument::make(sample(), ReceiptLogo::blank(), both));

        // PdfTools::words gives boxes in PDF points. 25.4 / 72 mm per point is about 0.353, so a
        // 12-point-tall word is about 4.2 mm tall.
        const double mmPerPoint = 25.4 / 72;
        QList<QRectF> duplicates;
        for (const PdfTools::Word& w : PdfTools::words(marked.pdf()))
            if (w.text == QStringLiteral("DUPLICATO"))
                duplicates << QRectF(w.box.topLeft() * mmPerPoint, w.box.size() * mmPerPoint);
        QCOMPARE(duplicates.size(), 2);
        for (int copy = 0; copy < 2; ++copy) {
            // Moving the second box up by kSecondCopy lets both copies be held to the same band.
            // That band is a top of at least 5 mm, a bottom of at most 14 mm and a height of at
            // least 4 mm.
            const QRectF box = duplicates[copy].translated(0, -copy * ReceiptDocument::kSecondCopy);
            QVERIFY2(box.top() >= 5 && box.bottom() <= 14, qPrintable(QString::number(box.top())));
            QVERIFY(box.height() >= 4);
        }

        QCOMPARE(acrossText(marked.pdf()).count(QStringLiteral("ANNULLATA")), 2);
        // At 6 pixels per mm, each copy's band from 12 to 123 mm down and 12 to 198 mm across
        // covers 666 rows of 1116 pixels.
        constexpr int kPixelsPerMm = 6;
        const QImage plain = clean.page(kPixelsPerMm);
        const QImage over = marked.page(kPixelsPerMm);
        // tinted means reddish and light, which is the ANNULLATA mark; black means all channels
        // below 40, which is printed text.
        const auto tinted = [](const QColor& c) { return c.red() > c.green() + 40 && c.lightness() > 150; };
        const auto black = [](const QColor& c) { return std::max({c.red(), c.green(), c.blue()}) < 40; };
        for (const double down : {0.0, ReceiptDocument::kSecondCopy}) {
            int light = 0, untouched = 0, blackBefore = 0, blackAfter = 0;
            for (int y = int((12 + down) * kPixelsPerMm); y < int((123 + down) * kPixelsPerMm); ++y)
                for (int x = 12 * kPixelsPerMm; x < 198 * kPixelsPerMm; ++x) {
                    light += tinted(over.pixelColor(x, y));
                    untouched += tinted(plain.pixelColor(x, y));
                    blackBefore += black(plain.pixelColor(x, y));
                    blackAfter += black(over.pixelColor(x, y));
                }
            // The clean sheet has no tinted pixel, so every tinted pixel on the marked sheet comes
            // from the mark. More than 20000 of them show that it spans the copy.
            QCOMPARE(untouched, 0);
            QVERIFY2(light > 20000, qPrintable(QString::number(light)));
            // The marked sheet may lose at most 3% of its black pixels, so the text stays drawn
            // over the mark rather than under it.
            QVERIFY2(blackAfter >= blackBefore * 0.97,
                     qPrintable(QStringLiteral("%1 %2").arg(blackBefore).arg(blackAfter)));
        }
    }

    void theStampSettingIsKeptAndExemptByDefault() {
        ReceiptFolder f;
        // With no settings file, the receipt is exempt by default, and the preview's checkbox
        // starts checked.
        QVERIFY(ReceiptSettings::stampExempt());
        TfrmAnteprimaRic dialog(nullptr, sample());
        dialog.show();
        auto* exempt = dialog.findChild<QCheckBox*>(QStringLiteral("chkEsenteBollo"));
        QCOMPARE(exempt->text(), QStringLiteral("Esente da imposta di bollo"));
        QVERIFY(exempt->isChecked());
        exempt->setChecked(false);
        QTemporaryDir dir;
        f.fake->printTo = dir.filePath(QStringLiteral("a.pdf"));
        // Unchecking the box and printing saves the setting and prints the paid-duty text in place
        // of the exemption. The settings file then holds Esente=No.
        dialog.btnStampaClick();
        QVERIFY(!ReceiptSettings::stampExempt());
        QVERIFY(
            PdfTools::text(f.fake->printTo).contains(QStringLiteral("Imposta di bollo assolta (euro 2,00)")));
        // The rest of the settings file is left as it was.
        QVERIFY(f.folder.read(QString::fromLatin1(ReceiptSettings::kFileName)).contains("Esente=No"));
    }
};

// Registers the test class with the test main. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
ZANDORIO_TEST(ReceiptPrintTest)
#include "tst_receipt_print.moc"
