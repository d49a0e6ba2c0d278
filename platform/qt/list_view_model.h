// SPDX-License-Identifier: MIT
#pragma once

// The table a list view shows, pulled from the core: the row and column counts and headings are
// read when the core says they changed, and every cell's text is asked for when the view needs it
// (to paint it, or for a screen reader). Nothing of a cell is kept.

#include <vector>

#include <QAbstractTableModel>

#include "platform/driver.h"
#include "platform/win32.h"

namespace platform::qt {

class ListViewModel : public QAbstractTableModel {
public:
    ListViewModel(HWND list, QObject* owner) : QAbstractTableModel(owner), list(list) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Reads the columns again; true when they changed, which resets the view's heading.
    bool ReloadColumns();
    // Reads the item count again and gives the rows added (fewer than none: removed). Rows are
    // added or taken at the end, so the view keeps its heading and scroll position; the texts of
    // every row are asked for anew when they paint.
    int ReloadRows();
    int ColumnWidth(int column) const;

private:
    struct Column {
        QString heading;
        int width = 0;
        bool operator==(const Column&) const = default;
    };

    HWND list;
    int rows = 0;
    std::vector<Column> columns;
};

}  // namespace platform::qt
