// Times the printed list and the spreadsheet export over large inputs: a result list of 20,000
// lines rendered to PDF, which may take at most 500 ms (the median of several runs), and a
// members export of 20,000 rows of 25 cells.
#include "app/ProcessTuning.h"
#include "reports/ListReport.h"
#include "reports/ReportRenderer.h"
#include "storage/SpreadsheetDocument.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

namespace {

// Used twice: as the number of lines in the printed list and as the number of rows in the
// spreadsheet export.
constexpr int kLines = 20000;
// The number of measured runs. The loop below runs one more time than this and throws the first
// run away.
constexpr int kRuns = 5;
// The limit applies to the median wall time of the PDF runs. If the median is above it, the
// program exits with 1.
constexpr double kLimitMs = 500;

// Prints the wall time of a single call in whole milliseconds. It is used only for the export,
// which has no limit.
template <class F> void timed(const char* what, F&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    QTextStream(stdout) << what << ": " << timer.elapsed() << " ms\n";
}

// Takes its vector by value, so sorting does not reorder the caller's data. With 5 values, it
// returns the element at index 5 / 2 = 2 of the sorted copy, which is the middle one.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // This must be set before QGuiApplication is built, so that the fonts and PDF drawing work
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ProcessTuning::keepLargeBuffersInHeap();
    QTemporaryDir dir;

    QStringList lines;
    for (int i = 0; i < kLines; ++i)
        lines += QStringLiteral("%1  Tel. 0543 123456      Cel. 333 1234567   Tessera n. %2  Quota: € 120,00")
                     .arg(QStringLiteral("Iscritto %1").arg(i).leftJustified(30))
                     .arg(i, 24);
    // The first run loads and measures the fonts, as the program's first printing does.
    std::vector<double> wall, processor;
    // With run <= kRuns, the loop runs 6 times. Run 0 is rendered but not recorded, so 5 runs are
    // kept.
    for (int run = 0; run <= kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Records processor time for the whole process beside the wall time. Only the wall time is
        // held to the limit.
        const std::clock_t cpu = std::clock();
        // The list's template is built inside the timed span, so its construction counts toward
        // each run as well as the drawing does.
        const ReportTemplate report = ListReport::make(QStringLiteral("Riepilogo"), lines, QDate(2024, 3, 5));
        ReportRenderer(report).writePdf(dir.filePath(QStringLiteral("list.pdf")));
        if (run == 0)
            continue;
        // nsecsElapsed / 1e6 keeps fractions of a millisecond. elapsed() in timed() gives whole
        // milliseconds only.
        wall.push_back(timer.nsecsElapsed() / 1e6);
        processor.push_back(double(std::clock() - cpu) * 1000 / CLOCKS_PER_SEC);
    }
    // This median is the one figure checked against kLimitMs at the end.
    const double pdf = median(wall);
    QTextStream(stdout) << "list of 20000 lines to PDF: " << qRound(pdf) << " ms (median of " << kRuns
                        << " runs, processor time " << qRound(median(processor)) << " ms), target at most "
                        << kLimitMs << " ms\n";

    std::array<SpreadsheetColumn, 25> columns{};
    // Every one of the 25 columns gets the same title and a width of 200.
    columns.fill({"Colonna", 200});
    const SpreadsheetExport format{"Prova.xls", "Prova", columns};
    QList<QStringList> rows;
    for (int i = 0; i < kLines; ++i) {
        QStringList row;
        for (int c = 0; c < 25; ++c)
            row += QStringLiteral("Città %1 & dintorni %2").arg(i).arg(c);
        rows += row;
    }
    timed("export of 20000 rows x 25 cells",
          [&] { SpreadsheetDocument::write(dir.filePath(QStringLiteral("Prova.xls")), format, rows); });
    // The check comes after the export, so both timings are printed even when the list is too
    // slow.
    if (pdf > kLimitMs) {
        QTextStream(stderr) << "list to PDF slower than " << kLimitMs << " ms\n";
        return 1;
    }
    return 0;
}
