// SPDX-License-Identifier: MIT
#pragma once

// What a screen reader is told of a list view: a table named by the list's window text, its
// heading row as column headers (the sorted one says which way it runs), and a cell for each
// column of each item. Cells are asked for their text whenever they are read, as for painting.

class QAccessibleInterface;
class QModelIndex;
class QObject;

namespace platform::qt {

class ListViewWidget;

// The table for a list view's widget; null for any other object.
QAccessibleInterface* ListViewAccessible(QObject* object);

// The program may have changed what the cells show (it repainted the list): every cell a screen
// reader has read is read again, and a changed one announces its new name, so that no reader
// keeps a stale text.
void AnnounceChangedCellNames(ListViewWidget* view);

// The cell CURRENT of the list has the focus now, as Qt's item views tell screen readers.
void AnnounceCurrentCell(ListViewWidget* view, const QModelIndex& current);

}  // namespace platform::qt
