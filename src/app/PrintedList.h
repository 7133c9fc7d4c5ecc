#pragma once

#include "GridRows.h"
#include "storage/SpreadsheetExport.h"

#include <QStringList>

#include <span>

// One column of a list that is both exported and printed: its spreadsheet column, and its width in
// the printed list's fixed-width lines, where a number or an amount is set against the column's
// right edge. The export takes the spreadsheet columns alone (tableColumn()).
struct PrintedColumn {
    SpreadsheetColumn column;
    int width;
    bool right = false;
};

// The printed list of `rows`, a grid of these columns: their headers, a rule under each, then a
// line per row. Each cell is cut to its column's width and padded to it, a blank between two
// columns; a line ends where its text does.
QStringList printedLines(std::span<const PrintedColumn> columns, const GridRows& rows);
