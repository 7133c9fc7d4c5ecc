/*
 * Checks the printed membership card. CardDocument::make turns a CardFace, which holds association
 * details, a logo and one member's data and photo, into a report template that ReportRenderer
 * writes as a PDF. Tests read the PDF back through PdfTools, either as text or as its first page
 * rendered at kPixelsPerMm pixels per millimetre. On that page firstOf and spanOf find coloured
 * areas and give their positions in millimetres. The QR code is checked on its own, painted by its
 * CardQr element onto a navy image.
 */
#include "PdfTools.h"
#include "TestMain.h"
#include "cards/CardDocument.h"
#include "cards/CardFace.h"
#include "cards/CardQr.h"
#include "members/TSchedaIscritto.h"
#include "reports/ReportRenderer.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// At 4 pixels per millimetre one pixel is 0.25 mm, and every measured position is a multiple of
// that.
constexpr int kPixelsPerMm = 4;

CardFace sampleFace() {
    CardFace face;
    face.association = QStringLiteral("  A.S.D. Palestra Olimpia  ");
    face.address = QStringLiteral("Via Roma 1, Forlì");
    face.contacts = QStringLiteral("Tel. 0543 123456");
    face.note = QStringLiteral("Stagione sportiva 2024");
    // 119 x 118 is nearly square: the logo test expects it 21 mm high and about 21.2 mm wide.
    face.logo = QImage(119, 118, QImage::Format_RGB32);
    face.logo.fill(Qt::green);
    TSchedaIscritto member;
    member.CognomeNome = QStringLiteral("Rossi Mario ");
    member.AttivitaSportiva = QStringLiteral("Nuoto");
    member.NumeroTessera = QStringLiteral("A-0042");
    member.RilascioTessera = QStringLiteral("01/01/2024");
    member.ScadenzaTessera = QStringLiteral("31/12/2024");
    // Proportions of 1 x 4, on which the photo test relies.
    QImage photo(100, 400, QImage::Format_RGB32);
    photo.fill(Qt::red);
    face.showMember(member, photo, 7);
    return face;
}

QString writePdf(const ReportTemplate& card, const QTemporaryDir& dir) {
    const QString pdf = dir.filePath(QStringLiteral("tesserino.pdf"));
    ReportRenderer(card).writePdf(pdf);
    return pdf;
}

// Each channel may differ by up to 40, so blended edge pixels close to the colour still count.
bool near(QRgb pixel, QColor colour) {
    return qAbs(qRed(pixel) - colour.red()) < 40 && qAbs(qGreen(pixel) - colour.green()) < 40 &&
           qAbs(qBlue(pixel) - colour.blue()) < 40;
}

// The first pixel of `colour`, row by row from the top of the page, in millimetres.
QPointF firstOf(const QImage& page, QColor colour) {
    // Scans the top row first, left to right, and gives the pixel's corner in mm, or (-1, -1) when
    // the colour is absent.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (near(page.pixel(x, y), colour))
                return QPointF(x, y) / kPixelsPerMm;
    return {-1, -1};
}

// The columns of row `mm` that show `colour`, in millimetres, first and last, looked for between
// `fromMm` and `toMm`.
std::pair<double, double> spanOf(const QImage& page, double rowMm, QColor colour, double fromMm = 0,
                                 double toMm = 1000) {
    // The row is truncated to a whole pixel: 13.9 mm gives row 55.
    const int y = int(rowMm * kPixelsPerMm);
    int first = -1, last = -1;
    for (int x = int(fromMm * kPixelsPerMm); x < qMin(page.width(), int(toMm * kPixelsPerMm)); ++x)
        if (near(page.pixel(x, y), colour)) {
            if (first < 0)
                first = x;
            last = x;
        }
    // When nothing matches, both ends are -0.25, which is -1 pixel converted to mm.
    return {double(first) / kPixelsPerMm, double(last) / kPixelsPerMm};
}

} // namespace

class CardDocumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Four modules of white around the symbol, on the navy of the card's header, and the finder
    // pattern's dark corner right after them; a card's code stays small enough for large modules.
    void theCodeHasFourModulesOfWhiteAround() {
        // The first code's symbol must be 21 modules wide; the second, longer and with a non-ASCII
        // character, only has to encode.
        for (const QString code :
             {QStringLiteral("ZANDORIO:1:0101"), QStringLiteral("ZANDORIO:12345:a-99/Xè")}) {
            const CardQr::Symbol symbol = CardQr::encode(code);
            QVERIFY(symbol.width > 0);
            if (code == u"ZANDORIO:1:0101")
                QCOMPARE(symbol.width, 21);
            constexpr int kSide = 660;
            QImage image(kSide, kSide, QImage::Format_RGB32);
            image.fill(QColor(0, 0, 128));
            QPainter painter(&image);
            CardQr::element(QStringLiteral("imgCodiceQR"), QRectF(), code)
                .paint(painter, QRectF(0, 0, kSide, kSide));
            painter.end();
            // With 21 modules plus 4 on each side, 29 modules share 660 px, about 22.76 px each,
            // so the white zone is about 91 px.
            const double module = double(kSide) / (symbol.width + 8);
            // One pixel short of the zone, 90 px here, so the boundary pixel, which rounding can
            // colour either way, is left unchecked.
            const int quiet = int(4 * module) - 1;
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    if (x < quiet || y < quiet || x >= kSide - quiet || y >= kSide - quiet)
                        QVERIFY2(image.pixel(x, y) == qRgb(255, 255, 255),
                                 qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            // Two pixels past the white zone, at (93, 93), lies the finder pattern's dark corner,
            // in pure black.
            QCOMPARE(image.pixel(int(4 * module) + 2, int(4 * module) + 2), qRgb(0, 0, 0));
        }
    }

    void cardShowsTheFaceWithoutBlanks() {
        QTemporaryDir dir;
        const QString text = PdfTools::text(writePdf(CardDocument::make(sampleFace()), dir));
        // Each line of the face must appear in the text extracted from the PDF.
        for (const char* line : {"A.S.D. Palestra Olimpia", "Via Roma 1, Forlì", "Tel. 0543 123456",
                                 "Rossi Mario", "Nuoto", "A-0042", "Data rilascio:", "01/01/2024",
                                 "Data scadenza:", "31/12/2024", "Stagione sportiva 2024"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);
        // The card number goes bare: the screen's caption is only a placeholder.
        QVERIFY(!text.contains(QStringLiteral("Tessera n.")));
        // The card fits on one page.
        QCOMPARE(PdfTools::pageCount(dir.filePath(QStringLiteral("tesserino.pdf"))), 1);
    }

    // A face with no data prints the card's placeholder texts instead.
    void emptyCardPrintsThePlaceholders() {
        QTemporaryDir dir;
        CardFace face;
        const QString text = PdfTools::text(writePdf(CardDocument::make(face), dir));
        for (const char* line : {"Cognome e nome Iscritto", "Attività sportiva", "Tessera n.", "GG/MM/AAAA"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);
    }

    // Rows mix zero, negative and positive margins, one of them in landscape.
    void cardCornerFollowsTheMargins_data() {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        // clang-format off
        QTest::newRow("no margins")          << 0  << 0 << QPageLayout::Portrait;
        QTest::newRow("top -3")              << -3 << 0 << QPageLayout::Portrait;
        QTest::newRow("left 12, landscape")  << 5  << 12 << QPageLayout::Landscape;
        QTest::newRow("negative left")       << 0  << -4 << QPageLayout::Portrait;
        // clang-format on
    }
    void cardCornerFollowsTheMargins() {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(QPageLayout::Orientation, orientation);
        ReportTemplate card = CardDocument::make(sampleFace());
        card.setOrientation(orientation);
        // Margins are in millimetres, as the expected position below shows.
        card.setTopLeftMargins(top, left);
        QTemporaryDir dir;
        const QImage page = PdfTools::firstPage(writePdf(card, dir), kPixelsPerMm);
        QCOMPARE(page.width() > page.height(), orientation == QPageLayout::Landscape);
        // The header band lies 1 mm inside the card's corner.
        const QPointF band = firstOf(page, QColor(0, 0, 128));
        // The card's corner sits at 10 mm plus the margin, so the band starts at 11 mm plus the
        // margin: a left margin of 12 puts it at 23 mm. Half a millimetre, two pixels, is allowed.
        QVERIFY2(qAbs(band.x() - (11 + left)) <= 0.5 && qAbs(band.y() - (11 + top)) <= 0.5,
                 qPrintable(QStringLiteral("header band at %1, %2 mm").arg(band.x()).arg(band.y())));
    }

    void longNameIsCutAtItsBox() {
        CardFace face = sampleFace();
        // Too long for its box: the name is cut off, not wrapped onto the card.
        face.association = QStringLiteral("Associazione Sportiva Dilettantistica Polisportiva "
                                          "Giovanile Olimpia di Forlì e Cesena");
        QTemporaryDir dir;
        const QString pdf = writePdf(CardDocument::make(face), dir);
        const QString text = PdfTools::text(pdf);
        QVERIFY(text.contains(QStringLiteral("Associazione Sportiva")));
        QVERIFY(!text.contains(QStringLiteral("Cesena")));
        // Inside the header band, nothing white in the name's row beyond its box (12 + 54 mm).
        const QImage page = PdfTools::firstPage(pdf, kPixelsPerMm);
        // Row 13.9 mm crosses the name inside the navy band. The white pixels there are the name's
        // letters, searched between 11.5 and 94.5 mm.
        const auto [first, last] = spanOf(page, 13.9, Qt::white, 11.5, 94.5);
        QVERIFY2(first >= 12 && first < 14, qPrintable(QString::number(first)));
        // 66 mm is the box's right edge, with 0.2 mm allowed.
        QVERIFY2(last <= 66.2, qPrintable(QString::number(last)));
        QVERIFY(!text.contains(QStringLiteral("Giovanile")));
    }

    void picturesKeepTheirProportions() {
        QTemporaryDir dir;
        const QImage page =
            PdfTools::firstPage(writePdf(CardDocument::make(sampleFace()), dir), kPixelsPerMm);
        // The photo of 1 x 4 fills the height of its 26 x 28.8 mm box, 7.2 mm wide, centred.
        const auto [photoLeft, photoRight] = spanOf(page, 40, Qt::red);
        // The photo is centred at 25 mm within half a millimetre, and 28.8 / 4 gives its 7.2 mm
        // width.
        QVERIFY(qAbs((photoLeft + photoRight) / 2 - 25) <= 0.5);
        QVERIFY(qAbs(photoRight - photoLeft - 7.2) <= 0.6);
        // The square logo in its 22 x 21 mm box: 21 mm each way, centred on 83.2 mm.
        const auto [logoLeft, logoRight] = spanOf(page, 45, Qt::green);
        QVERIFY(qAbs((logoLeft + logoRight) / 2 - 83.2) <= 0.5);
        // 21 mm high, so 21 * 119 / 118 is about 21.18 mm wide, checked as 21.2 within 0.6.
        QVERIFY(qAbs(logoRight - logoLeft - 21.2) <= 0.6);
    }
};

ZANDORIO_TEST(CardDocumentTest)
#include "tst_card_document.moc"
