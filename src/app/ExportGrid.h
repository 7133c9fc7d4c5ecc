#pragma once

class ExportTableModel;
class QTableView;
class QWidget;

// The read-only grid of an export's rows: whole rows selected, alternate colours, no row headers,
// one Tab stop (the arrows move inside it), each column as wide as `widthPercent` of the export's
// width for it.
QTableView* makeExportGrid(ExportTableModel* model, const char* name, int widthPercent, QWidget* parent);
