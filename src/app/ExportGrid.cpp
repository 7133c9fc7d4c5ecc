#include "ExportGrid.h"

#include "ExportTableModel.h"

#include <QHeaderView>
#include <QTableView>

// Sets up the read-only row grid for an export model and sizes the columns that belong to the
// export.
QTableView* makeExportGrid(ExportTableModel* model, const char* name, int widthPercent, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setTabKeyNavigation(false);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->hide();
    // Leading model columns beyond the export's are skipped: with 26 model columns and 25 export
    // columns, column 0 keeps its default width.
    const int first = model->columnCount() - int(model->format().columns.size());
    for (std::size_t i = 0; i < model->format().columns.size(); ++i)
        grid->setColumnWidth(first + int(i), model->format().columns[i].width * widthPercent / 100);
    return grid;
}
