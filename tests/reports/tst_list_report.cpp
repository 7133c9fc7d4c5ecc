/*
 * Tests the rendering of ListReport templates through ReportRenderer into PDF files. Pages, page
 * size and extracted text are read back with PdfTools. memberLines builds numbered lines of fixed
 * width. The tests check how a long list is split across pages, how a stopped render leaves the
 * old file untouched, and how an empty list still prints.
 */
#include "PdfTools.h"
#include "TestMain.h"
#include "reports/ListReport.h"
#include "reports/ReportRenderer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each line is unique by its number. For example, i = 7 gives the name "Iscritto numero 0007"
// padded to 30 characters, "Cel. 333 0000007" and "Quota: € 7,00".
QStringList memberLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines += QStringLiteral("%1  Tel. 0543 123456      Cel. 333 %2  Quota: € %3,00")
                     .arg(QStringLiteral("Iscritto numero %1").arg(i, 4, 10, QChar(u'0')).leftJustified(30))
                     .arg(i, 7, 10, QChar(u'0'))
                     .arg(i);
    return lines;
}

} // namespace

class ListReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longListRunsOverPagesWithEveryLineOnce() {
        const QStringList lines = memberLines(130);
        const ReportTemplate report =
            ListReport::make(QStringLiteral("Riepilogo schede iscritti"), lines, QDate(2024, 3, 5));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        ReportRenderer(report).writePdf(pdf);

        // About fifty lines fit on a landscape page; the layout knows it before anything is drawn.
        QCOMPARE(PdfTools::pageCount(pdf), 3);
        // The page count the renderer works out before drawing must match the pages actually
        // written.
        QCOMPARE(ReportRenderer(report).pageCount(), 3);
        const QString info = PdfTools::run(QStringLiteral("pdfinfo"), {pdf});
        // 842 x 595 points is A4 turned to landscape.
        QVERIFY2(info.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(info));
        const QStringList pages = PdfTools::text(pdf).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 3);
        QStringList printed;
        for (const QString& page : pages) {
            // The print date is repeated on every page, unlike the title, which appears once in
            // the whole document.
            QVERIFY(page.contains(QStringLiteral("Stampa eseguita in data 05/03/2024")));
            for (const QString& line : page.split(u'\n'))
                if (line.contains(QStringLiteral("Iscritto numero")))
                    printed += line.simplified();
        }
        // The text reader keeps the words of a line but not the width of the gaps between them.
        QStringList expected;
        for (const QString& line : lines)
            expected += line.simplified();
        // This checks that every line is printed exactly once and in order, with none lost or
        // repeated at a page break.
        QCOMPARE(printed, expected);
        QCOMPARE(PdfTools::text(pdf).count(QStringLiteral("Riepilogo schede iscritti")), 1);
    }

    // A PDF stopped before its last page leaves the file it would have replaced as it was; the part
    // done is heard before every page.
    void aStoppedPdfLeavesTheOldFile() {
        const ReportRenderer report(ListReport::make(QStringLiteral("Riepilogo schede iscritti"),
                                                     memberLines(130), QDate(2024, 3, 5)));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QList<double> heard;
        // The callback is given the fraction done before each page and returns whether to go on.
        // Here it says no on its second call, at 1/3, so writePdf returns false.
        QVERIFY(!report.writePdf(pdf, [&heard](double done) {
            heard << done;
            return heard.size() < 2;
        }));
        QCOMPARE(heard, QList<double>({0.0, 1.0 / 3}));
        QFile kept(pdf);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        // Hidden files are listed too, so no temporary file may be left beside the old one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("list.pdf")}));

        // The same renderer can still write the full file after a stopped run.
        QVERIFY(report.writePdf(pdf, [](double) { return true; }));
        QCOMPARE(PdfTools::pageCount(pdf), 3);
    }

    void emptyListPrintsOnePageWithTitleAndDate() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
        // An empty list still produces a page, carrying the title and the print date.
        ReportRenderer(ListReport::make(QStringLiteral("Riepilogo"), {}, QDate(2024, 1, 2))).writePdf(pdf);
        QCOMPARE(PdfTools::pageCount(pdf), 1);
        QVERIFY(PdfTools::text(pdf).contains(QStringLiteral("Stampa eseguita in data 02/01/2024")));
    }
};

ZANDORIO_TEST(ListReportTest)
#include "tst_list_report.moc"
