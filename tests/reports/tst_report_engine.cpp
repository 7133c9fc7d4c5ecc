/*
 * Exercises the report engine end to end. Each test builds a ReportTemplate of text, rectangle,
 * line and picture elements, fills the named ones with setText or setPicture, and renders it with
 * ReportRenderer::writePdf into a temporary folder. The result is checked through PdfTools, as
 * extracted text, embedded font names, word boxes in points, or a rasterised first page sampled in
 * millimetres. PlainTextFont's glyph placement is compared with a QTextLayout at printer
 * resolution, and ReportPagination::paginate is checked against table-driven expected slices. The
 * remaining tests check that a renderer keeps the template as it was given, and that bad names,
 * unwritable paths or impossible margins throw ReportError.
 */
#include "PdfTools.h"
#include "TestMain.h"
#include "reports/PlainTextFont.h"
#include "reports/ReportError.h"
#include "reports/ReportPagination.h"
#include "reports/ReportRenderer.h"
#include "reports/ReportTemplate.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {

// Resolution used for the rasterised pages that pixelAt samples: at 2 pixels per millimetre a 210
// mm wide page is 420 pixels across.
constexpr int kPxPerMm = 2;

// Millimetres become pixels by truncation, so 12.7 mm lands on pixel 25; the geometry test samples
// at least 2 mm from any edge, so this rounding cannot move a sample across a border.
QColor pixelAt(const QImage& page, double xMm, double yMm) {
    return page.pixelColor(int(xMm * kPxPerMm), int(yMm * kPxPerMm));
}

// Thresholds rather than exact colours, so a channel a few levels off still matches; a colour
// needs one channel above 200 and the other two below 60, and isWhite needs all three above 240.
bool isRed(const QColor& c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool isBlue(const QColor& c) {
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}
bool isWhite(const QColor& c) {
    return c.red() > 240 && c.green() > 240 && c.blue() > 240;
}

} // namespace

class ReportEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The three styles differ in family, weight and slant, and the first takes TextStyle's
    // defaults; the texts carry accented letters and a euro sign, so extraction also shows that
    // non-ASCII characters survive.
    void textsComeOutInTheirFonts() {
        const TextStyle arial;
        const TextStyle verdana{.family = QStringLiteral("Verdana"), .bold = true};
        const TextStyle courier{.family = QStringLiteral("Courier New"), .italic = true};
        ReportTemplate report(QStringLiteral("Fonts"));
        report.add(ReportElement::makeText(QStringLiteral("txtArial"), QRectF(0, 0, 150, 8), arial));
        report.add(ReportElement::makeText(QStringLiteral("txtVerdana"), QRectF(0, 10, 150, 8), verdana));
        report.add(ReportElement::makeText(QStringLiteral("txtCourier"), QRectF(0, 20, 150, 8), courier));
        report.setText(QStringLiteral("txtArial"), QStringLiteral("Cognome e nome: Rossi Mario"));
        report.setText(QStringLiteral("txtVerdana"), QStringLiteral("Certificato fiscale: Forlì"));
        report.setText(QStringLiteral("txtCourier"), QStringLiteral("Quota: € 120,50"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("fonts.pdf"));
        ReportRenderer(report).writePdf(pdf);
        const QString text = PdfTools::text(pdf);
        QVERIFY2(text.contains(QStringLiteral("Cognome e nome: Rossi Mario")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Certificato fiscale: Forlì")));
        QVERIFY(text.contains(QStringLiteral("Quota: € 120,50")));

        // Each text is embedded in the face this machine gives for its family, weight and slant,
        // whichever family that is.
        const QStringList fonts = PdfTools::fonts(pdf).split(u'\n').mid(2);
        // The listing's first two lines are dropped and each remaining line names one embedded
        // font; every style must find a line of its own among them.
        for (const TextStyle& style : {arial, verdana, courier}) {
            // QFontInfo reports the face actually resolved on this machine, so a substituted
            // family is what gets looked for; its name is matched without spaces, as in
            // CourierNew.
            const QFontInfo face(style.font());
            const QString family = face.family().remove(u' ');
            const auto embedded = std::find_if(fonts.begin(), fonts.end(), [&](const QString& line) {
                // A line matches only when it holds the family and its Bold and Italic-or-Oblique
                // markers agree with the resolved face both ways, so a bold embed cannot stand in
                // for a regular style.
                return line.contains(family) && line.contains(QStringLiteral("Bold")) == face.bold() &&
                       (line.contains(QStringLiteral("Italic")) ||
                        line.contains(QStringLiteral("Oblique"))) == face.italic();
            });
            QVERIFY2(embedded != fonts.end(), qPrintable(family + u'\n' + fonts.join(u'\n')));
        }
        // Counting only the non-blank lines: exactly three fonts are embedded, one per style, with
        // no extra face besides them.
        QCOMPARE(fonts.filter(QRegularExpression(QStringLiteral("\\S"))).size(), 3);
    }

    // Two single-line boxes 30 mm wide, one centred and one monospaced, get texts far too long for
    // them, and a 30 by 40 mm wrapped box gets six words; the single lines must keep their first
    // words and lose their last, and the wrapped words must all appear but never together on one
    // line.
    void singleLineTextIsCutAtTheBoxEdgeAndWrappedTextIsNot() {
        ReportTemplate report(QStringLiteral("Cut"));
        report.add(ReportElement::makeText(QStringLiteral("txtCut"), QRectF(0, 0, 30, 5),
                                           {.align = Qt::AlignCenter}));
        report.add(
            ReportElement::makeText(QStringLiteral("txtWrap"), QRectF(0, 10, 30, 40), {.wordWrap = true}));
        report.add(ReportElement::makeText(QStringLiteral("txtCutList"), QRectF(0, 60, 30, 5),
                                           {.family = QStringLiteral("Courier New")}));
        report.setText(QStringLiteral("txtCut"), QStringLiteral("INIZIO della nota troppo lunga FINE"));
        report.setText(QStringLiteral("txtCutList"), QStringLiteral("ELENCO della riga troppo lunga CODA"));
        report.setText(QStringLiteral("txtWrap"), QStringLiteral("primo secondo terzo quarto quinto ultimo"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cut.pdf"));
        ReportRenderer(report).writePdf(pdf);
        const QString text = PdfTools::text(pdf);
        QVERIFY2(text.contains(QStringLiteral("INIZIO della")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("FINE")));
        QVERIFY(text.contains(QStringLiteral("ELENCO della")));
        QVERIFY(!text.contains(QStringLiteral("CODA")));
        for (const char* word : {"primo", "secondo", "terzo", "quarto", "quinto", "ultimo"})
            QVERIFY2(text.contains(QLatin1String(word)), word);
        // The whole sentence must not come out unbroken, which shows that the wrapped box really
        // split it over several lines.
        QVERIFY(!text.contains(QStringLiteral("primo secondo terzo quarto quinto ultimo")));
    }

    // A line that shrinks to fit is printed whole inside its box, in either kind of font, and so is
    // a word longer than a wrapped line.
    void aTextShrunkToFitIsPrintedWholeInsideItsBox() {
        const QString line = QStringLiteral("INIZIO della nota troppo lunga FINE");
        const QString words = QStringLiteral("Precipitevolissimevolmente detto");
        ReportTemplate report(QStringLiteral("Fit"));
        // Zero margins make element rectangles page coordinates, so the millimetre boxes convert
        // straight to PDF points below.
        report.setMargins(QMarginsF());
        const QRectF arial(20, 20, 30, 5);
        const QRectF courier(20, 30, 30, 5);
        const QRectF wrapped(20, 40, 12, 30);
        report.add(ReportElement::makeText({}, arial, {.shrinkToFit = true}, line));
        report.add(ReportElement::makeText(
            {}, courier, {.family = QStringLiteral("Courier New"), .shrinkToFit = true}, line));
        report.add(ReportElement::makeText({}, wrapped, {.wordWrap = true, .shrinkToFit = true}, words));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("fit.pdf"));
        ReportRenderer(report).writePdf(pdf);
        // 72 points per inch over 25.4 mm per inch, about 2.835, so the arial box's left edge at
        // 20 mm lies at about 56.7 points.
        const double pointsPerMm = 72 / 25.4;
        const auto inPoints = [&](const QRectF& mm) {
            return QRectF(mm.topLeft() * pointsPerMm, mm.size() * pointsPerMm);
        };
        QStringList inArial, inCourier, inWrapped;
        for (const PdfTools::Word& w : PdfTools::words(pdf)) {
            // Each extracted word must lie wholly inside one of the three boxes; a word outside
            // all of them, which means text spilled out of its box, fails with that word's text.
            QStringList* in = inPoints(arial).contains(w.box)     ? &inArial
                              : inPoints(courier).contains(w.box) ? &inCourier
                              : inPoints(wrapped).contains(w.box) ? &inWrapped
                                                                  : nullptr;
            QVERIFY2(in, qPrintable(w.text));
            *in << w.text;
        }
        // Joining each box's words with single spaces must give back the source text exactly, so
        // shrinking neither cut, dropped nor reordered anything.
        QCOMPARE(inArial.join(u' '), line);
        QCOMPARE(inCourier.join(u' '), line);
        QCOMPARE(inWrapped.join(u' '), words);
    }

    // The list font's lines are placed from the font's tables: glyph for glyph and place for place
    // what a text layout gives, blanks left out; lines that need the layout are refused whole.
    void plainLinesGoWhereATextLayoutPutsThem() {
        // A 1 by 1 image at 1200 dots per inch, about 47244 dots per metre, is the paint device,
        // so PlainTextFont and QTextLayout both take their metrics at printer resolution.
        QImage printer(1, 1, QImage::Format_Mono);
        printer.setDotsPerMeterX(qRound(1200 / 0.0254));
        printer.setDotsPerMeterY(qRound(1200 / 0.0254));
        const QFont font = TextStyle{.family = QStringLiteral("Courier New"), .pointSize = 8}.font();
        const PlainTextFont plain(font, &printer);
        QVERIFY(plain.isUsable());
        // The default TextStyle font is refused by isUsable, while the Courier New font above is
        // accepted.
        QVERIFY(!PlainTextFont(TextStyle{}.font(), &printer).isUsable());

        const QPointF origin(100, 200);
        for (const QString& line : {QStringLiteral("Rossi Mario      Tessera n. 12  Quota: € 120,00"),
                                    QStringLiteral("Città: Forlì «Società» àèìòù ÀÉ ß ç ñ 1/2 @#%&*")}) {
            QList<quint32> glyphs;
            QList<QPointF> positions;
            // A width of 1e9 is far beyond any line, so nothing is cut here.
            QVERIFY(plain.place(line, origin, 1e9, glyphs, positions));
            QTextLayout layout(line, font, &printer);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            QCOMPARE(runs.size(), 1);
            QList<quint32> expectedGlyphs;
            QList<QPointF> expectedPositions;
            // Index i of the glyph run stands for character i, which holds for these lines of one
            // glyph per character. The layout's positions sit on its baseline, one ascent below
            // its line top; subtracting the ascent and adding origin gives the place each glyph
            // must have in place's output.
            const double ascent = layout.lineAt(0).ascent();
            for (qsizetype i = 0; i < line.size(); ++i)
                if (line[i] != u' ') {
                    expectedGlyphs += runs[0].glyphIndexes()[i];
                    expectedPositions += runs[0].positions()[i] + origin - QPointF(0, ascent);
                }
            QCOMPARE(glyphs, expectedGlyphs);
            QCOMPARE(positions, expectedPositions);
        }

        // A line too long for its width keeps the characters that start inside it.
        QList<quint32> glyphs;
        QList<QPointF> positions;
        // With advance the width of M in this monospace font, a width of 2.5 advances lets
        // characters start at 0, 1 and 2 advances but not at 3, so three glyphs of ABCDEFGH are
        // kept.
        const double advance = QFontMetricsF(font, &printer).horizontalAdvance(u'M');
        QVERIFY(plain.place(u"ABCDEFGH", origin, 2.5 * advance, glyphs, positions));
        QCOMPARE(glyphs.size(), 3);

        // A tab, a combining accent, a CJK ideograph and a character outside the Basic
        // Multilingual Plane are each refused. The output lists still hold the three glyphs from
        // before, so a refused line leaves them as they were.
        for (const QString& line : {QStringLiteral("a\tb"), QStringLiteral("e\u0301"),
                                    QStringLiteral("\u4e2d"), QStringLiteral("\U0001F600")}) {
            QVERIFY2(!plain.place(line, origin, 1e9, glyphs, positions), qPrintable(line));
            QCOMPARE(glyphs.size(), 3);
        }
    }

    // Runs once per data row; every element is offset by the top and left margins, negative ones
    // included.
    void shapesAndPicturesLandWhereTheTemplateSays() {
        QFETCH(double, top);
        QFETCH(double, left);
        ReportTemplate report(QStringLiteral("Geometry"));
        report.setTopLeftMargins(top, left);
        report.add(ReportElement::makeRect(QRectF(10, 10, 40, 20), Qt::red, Qt::black));
        report.add(ReportElement::makePicture(QStringLiteral("imgFoto"), QRectF(10, 100, 60, 60), Qt::white));
        // The 200 by 100 picture fills the 60 mm width and is 30 mm tall, spanning 115 to 145 mm
        // below the margin; samples at 117 and 130 fall on it, and samples at 112 and 148 fall in
        // the white bands above and below.
        QImage wide(200, 100, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        report.setPicture(QStringLiteral("imgFoto"), wide);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("geometry.pdf"));
        ReportRenderer(report).writePdf(pdf);
        const QImage page = PdfTools::firstPage(pdf, kPxPerMm);
        // 210 mm at 2 pixels per millimetre gives 420 pixels, which confirms the page width and
        // the scale that pixelAt relies on.
        QCOMPARE(page.width(), 210 * kPxPerMm);

        // The rectangle lies at its place inside the margins.
        QVERIFY(isRed(pixelAt(page, left + 12, top + 12)));
        // The first two samples sit 2 mm inside opposite corners of the 40 by 20 mm rectangle at
        // 10, 10.
        QVERIFY(isRed(pixelAt(page, left + 48, top + 28)));
        // Points 2 mm past the right edge at 50 mm and below the bottom edge at 30 mm must be
        // white, so the rectangle is not drawn larger than its box.
        QVERIFY(isWhite(pixelAt(page, left + 52, top + 20)));
        QVERIFY(isWhite(pixelAt(page, left + 30, top + 32)));
        // A picture twice as wide as high fills the box's width and sits in the middle of its
        // height: 60 x 30 from 15 mm below the box's top.
        QVERIFY(isBlue(pixelAt(page, left + 12, top + 130)));
        // 2 mm inside the picture's top-right corner, at x 70 and y 115.
        QVERIFY(isBlue(pixelAt(page, left + 68, top + 117)));
        // Above the picture's top at 115 and below its bottom at 145 the box keeps its white fill.
        QVERIFY(isWhite(pixelAt(page, left + 40, top + 112)));
        QVERIFY(isWhite(pixelAt(page, left + 40, top + 148)));
    }
    // Rows cover equal default margins, unequal top and left margins, and negative ones.
    void shapesAndPicturesLandWhereTheTemplateSays_data() {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("left");
        QTest::newRow("default margins") << 10.0 << 10.0;
        QTest::newRow("card margins") << 25.0 << 7.0;
        QTest::newRow("negative margins") << -6.0 << -4.0;
    }

    void linesRunFromCornerToCorner() {
        ReportTemplate report(QStringLiteral("Lines"));
        report.setTopLeftMargins(10, 10);
        // A line joins its rectangle's corners, so zero height gives a horizontal line from (20,
        // 30) to (120, 30) and zero width a vertical one. With 10 mm margins they land at 30 to
        // 130 mm across, 40 mm down, and at 70 mm across, from 60 to 100 mm down.
        report.add(ReportElement::makeLine(QRectF(20, 30, 100, 0)));
        report.add(ReportElement::makeLine(QRectF(60, 50, 0, 40)));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("lines.pdf"));
        ReportRenderer(report).writePdf(pdf);
        constexpr int kFine = 20; // pixels per millimetre, so that a thin line is several pixels wide
        const QImage page = PdfTools::firstPage(pdf, kFine);
        const auto at = [&page](double xMm, double yMm) {
            // Samples 1 mm inside each end must be dark, below 128 lightness, and samples 1 mm to
            // the side or 2 mm past an end must be paper, above 240.
            return page.pixelColor(int(xMm * kFine), int(yMm * kFine)).lightness();
        };
        // Horizontal: from x 30 to 130 mm at y 40 mm on the page; nothing beyond its ends.
        QVERIFY(at(31, 40) < 128);
        QVERIFY(at(129, 40) < 128);
        QVERIFY(at(80, 41) > 240);
        QVERIFY(at(132, 40) > 240);
        // Vertical: at x 70 mm from y 60 to 100 mm.
        QVERIFY(at(70, 61) < 128);
        QVERIFY(at(70, 99) < 128);
        QVERIFY(at(71, 80) > 240);
        QVERIFY(at(70, 102) > 240);
    }

    // As the rows read, a Slice names a band by index, the stretch of it from and to, in
    // millimetres within the band, and the height where it starts on its page. A band's third
    // field set to true makes it begin a new page.
    void bandsRunDownThePagesBrokenBetweenTextLines_data() {
        using ReportPagination::Band;
        using ReportPagination::Lines;
        using ReportPagination::Slice;
        QTest::addColumn<QList<Band>>("bands");
        QTest::addColumn<ReportPagination::Pages>("pages");
        // Pages of 100 mm.
        const Band list{150, {Lines{5, 7, 20, 145}}}; // twenty lines of 7 mm from 5 mm down
        // clang-format off
        QTest::newRow("all on one page") << QList<Band>{{10, {}}, {20, {}}, {30, {}}}
            << ReportPagination::Pages{{Slice{0, 0, 10, 0}, Slice{1, 0, 20, 10}, Slice{2, 0, 30, 30}}};
        // The list's lines end at 5 + 7k mm: the thirteenth ends at 96 and the fourteenth would
        // end at 103, past the 100 mm page, so the break falls at 96.
        QTest::newRow("a list breaks after its last whole line") << QList<Band>{list}
            << ReportPagination::Pages{{Slice{0, 0, 96, 0}}, {Slice{0, 96, 150, 0}}};
        // After the 10 mm title, 90 mm are left for the list; its twelfth line ends at 89, the
        // last one that fits.
        QTest::newRow("a list after a title") << QList<Band>{{10, {}}, list}
            << ReportPagination::Pages{{Slice{0, 0, 10, 0}, Slice{1, 0, 89, 10}}, {Slice{1, 89, 150, 0}}};
        // Only 10 mm are left after the first band, and the band's single line starts at its top,
        // so cutting above the line would leave nothing; the whole band goes to the next page.
        QTest::newRow("a line that starts its band moves with it") << QList<Band>{{90, {}}, {20, {Lines{0, 20, 1, 20}}}}
            << ReportPagination::Pages{{Slice{0, 0, 90, 0}}, {Slice{1, 0, 20, 0}}};
        // With no lines to break between, the band is cut exactly at the page end: 10 mm on the
        // first page and 10 on the next.
        QTest::newRow("a band without lines is cut at the page end") << QList<Band>{{90, {}}, {20, {}}}
            << ReportPagination::Pages{{Slice{0, 0, 90, 0}, Slice{1, 0, 10, 90}}, {Slice{1, 10, 20, 0}}};
        // A line taller than the page cannot move to a page where it would fit, so it is cut at
        // 100 mm.
        QTest::newRow("a line taller than a page is cut") << QList<Band>{{150, {Lines{0, 150, 1, 150}}}}
            << ReportPagination::Pages{{Slice{0, 0, 100, 0}}, {Slice{0, 100, 150, 0}}};
        // An empty report still yields one page, with no slices on it.
        QTest::newRow("nothing at all") << QList<Band>{} << ReportPagination::Pages{{}};
        QTest::newRow("a band that begins a page") << QList<Band>{{10, {}}, {20, {}, true}, {20, {}, true}}
            << ReportPagination::Pages{{Slice{0, 0, 10, 0}}, {Slice{1, 0, 20, 0}}, {Slice{2, 0, 20, 0}}};
        // A first band marked to begin a page starts on page one, with no blank page before it.
        QTest::newRow("a first band that begins a page adds no blank one") << QList<Band>{{20, {}, true}}
            << ReportPagination::Pages{{Slice{0, 0, 20, 0}}};
        // clang-format on
    }
    void bandsRunDownThePagesBrokenBetweenTextLines() {
        QFETCH(QList<ReportPagination::Band>, bands);
        QFETCH(ReportPagination::Pages, pages);
        // Pages of 100 mm, as the data rows assume.
        QCOMPARE(ReportPagination::paginate(bands, 100), pages);
    }

    void theRendererKeepsItsOwnTemplate() {
        ReportTemplate report(QStringLiteral("Copia"));
        report.add(ReportElement::makeText(QStringLiteral("txtNome"), QRectF(0, 0, 100, 8), {}));
        report.setText(QStringLiteral("txtNome"), QStringLiteral("Rossi Mario"));
        // The renderer is built before the second setText, so finding the first value in the PDF
        // shows that later changes to the template do not reach it.
        const ReportRenderer renderer(report);
        report.setText(QStringLiteral("txtNome"), QStringLiteral("Bianchi Anna"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("copia.pdf"));
        renderer.writePdf(pdf);
        QVERIFY(PdfTools::text(pdf).contains(QStringLiteral("Rossi Mario")));
        // pageCount works on a const renderer and gives one page for this small template.
        QCOMPARE(renderer.pageCount(), 1);
    }

    void failuresAreReported() {
        ReportTemplate report(QStringLiteral("Errors"));
        report.add(ReportElement::makeText(QStringLiteral("txtNome"), QRectF(0, 0, 50, 5), {}));
        report.add(ReportElement::makeRect(QRectF(0, 10, 50, 5), Qt::gray));
        // An unknown element name throws, as does setting a picture on a text element or setting a
        // height with an empty name.
        QVERIFY_THROWS_EXCEPTION(ReportError,
                                 report.setText(QStringLiteral("txtCognome"), QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(ReportError, report.setPicture(QStringLiteral("txtNome"), QImage()));
        QVERIFY_THROWS_EXCEPTION(ReportError, report.setHeight(QString(), 3));

        QTemporaryDir dir;
        // A folder where the file should be: the PDF cannot be written.
        QVERIFY_THROWS_EXCEPTION(ReportError, ReportRenderer(report).writePdf(dir.path()));
        // QMarginsF takes left, top, right and bottom, so top and bottom add up to 300 mm; with
        // these margins writePdf and pageCount both throw.
        report.setMargins(QMarginsF(10, 150, 10, 150));
        QVERIFY_THROWS_EXCEPTION(ReportError,
                                 ReportRenderer(report).writePdf(dir.filePath(QStringLiteral("x.pdf"))));
        QVERIFY_THROWS_EXCEPTION(ReportError, ReportRenderer(report).pageCount());
    }
};

ZANDORIO_TEST(ReportEngineTest)
#include "tst_report_engine.moc"
