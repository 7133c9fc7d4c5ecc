/*
 * Presents an export's rows as a read-only Qt table. Headers come from the format's columns and
 * cell text from the GridRows. With Numbering::Shown, m_first is 1, which adds a leading
 * row-number column and shifts every export column one place right. setRows swaps in a whole new
 * set of rows inside a model reset.
 */
#include "ExportTableModel.h"

ExportTableModel::ExportTableModel(const SpreadsheetExport& format, Numbering numbering, QObject* parent)
    : QAbstractTableModel(parent), m_format(format), m_rows(int(format.columns.size())),
      m_first(numbering == Numbering::Shown ? 1 : 0) {}

void ExportTableModel::setRows(GridRows rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ExportTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.rowCount());
}

int ExportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_format.columns.size()) + m_first;
}

QVariant ExportTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // Only exists when numbering is shown. The number is 1-based, so model row 4 displays "5".
    if (index.column() < m_first)
        return QString::number(index.row() + 1);
    const int column = index.column() - m_first;
    // A model column with no matching GridRows column shows as blank rather than reaching past the
    // rows.
    if (column >= m_rows.columnCount())
        return QString();
    return m_rows.text(index.row(), column);
}

QVariant ExportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    if (section < m_first)
        return QStringLiteral("N.");
    const SpreadsheetColumn& column = m_format.columns[std::size_t(section - m_first)];
    return QString::fromUtf8(column.gridHeader ? column.gridHeader : column.header);
}
