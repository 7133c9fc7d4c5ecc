/*
 * Lays out a grid as fixed-width text: one routine builds every line from a per-column text
 * getter, and it is used for the headers, for the dashes and then for each row, whose cells are
 * decoded from Windows-1252.
 */
#include "PrintedList.h"

#include "storage/Text.h"

#include <vector>

QStringList printedLines(std::span<const PrintedColumn> columns, const GridRows& rows) {
    // The column widths plus one blank between neighbours, used only to reserve space: widths 10,
    // 8 and 6 give 26.
    qsizetype width = qsizetype(columns.size()) - 1;
    for (const PrintedColumn& column : columns)
        width += column.width;
    const auto line = [&columns, width](const auto& cellText) {
        QString text;
        text.reserve(width);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const PrintedColumn& column = columns[c];
            const QString cell = cellText(c).left(column.width);
            if (c > 0)
                text += u' ';
            text += column.right ? cell.rightJustified(column.width) : cell.leftJustified(column.width);
        }
        // Drops the padding of the last cells, so an empty trailing cell leaves no blanks.
        while (text.endsWith(u' '))
            text.chop(1);
        return text;
    };
    QStringList out;
    out << line([&columns](std::size_t c) { return QString::fromUtf8(columns[c].column.header); });
    out << line([&columns](std::size_t c) { return QString(columns[c].width, u'-'); });
    std::vector<QByteArrayView> cells(columns.size());
    for (qsizetype r = 0; r < rows.rowCount(); ++r) {
        rows.cells(r, cells);
        out << line([&cells](std::size_t c) { return Text::fromWin1252(cells[c]); });
    }
    return out;
}
