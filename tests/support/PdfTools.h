#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

// Reads back what a test printed to PDF, with the poppler command-line tools.
namespace PdfTools {

inline QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, in reading order, keeping each printed line on one line; pages are
// separated by form feeds.
inline QString text(const QString& pdf) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// A word as printed: its page (from 0), its text and the box of its letters in points from the
// page's top-left corner, and the size of its page.
struct Word {
    int page = 0;
    QString text;
    QRectF box;
    QSizeF pageSize;
};

// Every word of every page, with the box that its letters take.
inline QList<Word> words(const QString& pdf) {
    static const QRegularExpression item(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                       "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> all;
    int page = -1;
    QSizeF size;
    for (const QRegularExpressionMatch& m : item.globalMatch(
             run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}))) {
        if (m.capturedLength(1) > 0) {
            ++page;
            size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        QString text = m.captured(7);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        all.append({page, text,
                    QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                           QPointF(m.captured(5).toDouble(), m.captured(6).toDouble())),
                    size});
    }
    return all;
}

// The document's properties: pages, page size, title.
inline QString info(const QString& pdf) {
    return run(QStringLiteral("pdfinfo"), {pdf});
}

inline int pageCount(const QString& pdf) {
    for (const QString& line : info(pdf).split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The names of the embedded fonts.
inline QString fonts(const QString& pdf) {
    return run(QStringLiteral("pdffonts"), {pdf});
}

// The first page as a picture of `pixelsPerMm` pixels per millimetre.
inline QImage firstPage(const QString& pdf, int pixelsPerMm = 2) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(pixelsPerMm * 25.4), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace PdfTools
