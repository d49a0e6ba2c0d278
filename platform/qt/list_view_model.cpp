// SPDX-License-Identifier: MIT

// The list view's table, read from the core on demand.

#include "platform/qt/list_view_model.h"

#include "platform/qt/ansi_text.h"

namespace platform::qt {
// Answers Qt's questions about a flat table from two sources: row count, headings and widths come
// from members that change only in the two reload methods, while a cell's text is fetched from the
// core on each request. The reloads compare the core's state with those members and tell attached
// views through Qt's begin and end calls. An item has no children, so a valid parent gives zero
// rows and columns.
int ListViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows;
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

// The core asks the list's parent for a callback text each time, as painting the cell does.
QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    return FromAnsi(view::ListCellText(list, index.row(), index.column()));
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns.size()) ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    return columns[static_cast<size_t>(section)].heading;
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool ListViewModel::ReloadColumns() {
    std::vector<Column> read;
    const int count = view::ListColumnCount(list);
    for (int column = 0; column < count; ++column) {
        const view::ListColumn info = view::ListColumnAt(list, column);
        read.push_back({FromAnsi(info.heading), info.width});
    }
    if (read == columns) {
        return false;
    }
    // The row count is read inside the same reset, so views never see new columns with old rows,
    // and the control can skip ReloadRows afterwards.
    beginResetModel();
    columns = std::move(read);
    rows = view::ListItemCount(list);
    endResetModel();
    return true;
}

int ListViewModel::ReloadRows() {
    const int count = view::ListItemCount(list);
    // Taken before rows is overwritten below; an unchanged count gives 0 and signals nothing, even
    // if texts differ.
    const int added = count - rows;
    if (count > rows) {
        // Qt wants the first and last new row, inclusive: going from 3 to 5 items announces rows 3
        // to 4 and returns 2.
        beginInsertRows(QModelIndex(), rows, count - 1);
        rows = count;
        endInsertRows();
    } else if (count < rows) {
        // From 5 to 3 items, rows 3 to 4 go and the result is -2.
        beginRemoveRows(QModelIndex(), count, rows - 1);
        rows = count;
        endRemoveRows();
    }
    return added;
}

int ListViewModel::ColumnWidth(int column) const {
    return column >= 0 && column < static_cast<int>(columns.size())
               ? columns[static_cast<size_t>(column)].width
               : 0;
}

}  // namespace platform::qt
