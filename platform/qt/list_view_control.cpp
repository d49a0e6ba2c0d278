// SPDX-License-Identifier: MIT

// The list view: the core's rows, columns, selection and label editor shown in a tree view.

#include "platform/qt/list_view_control.h"

#include <algorithm>

#include <QHeaderView>
#include <QItemSelectionModel>

#include "platform/qt/ansi_text.h"
#include "platform/qt/fonts.h"
#include "platform/qt/label_editor.h"
#include "platform/qt/list_view_accessible.h"
#include "platform/qt/list_view_model.h"
#include "platform/qt/list_view_widget.h"

namespace platform::qt {

ListViewControl::ListViewControl(HWND handle, QWidget* parent) : NativeWindow(handle) {
    view = new ListViewWidget(handle, parent);
    model = new ListViewModel(handle, view);
    view->setModel(model);
    // The heading highlights no sections, yet Qt's heading repaints itself whenever the current
    // row is one of the first few (it takes the row for a section): it needs nothing of the
    // selection.
    QObject::disconnect(view->selectionModel(), nullptr, view->header(), nullptr);
    if (const std::optional<view::WindowState> record = Record()) {
        view->setFont(FontOf(record->font));
        view->setFrameShape((record->style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    }
    Adopt(view);
    ShowName();
    Settle();
}

void ListViewControl::Update(Change what) {
    switch (what) {
        case Change::ListColumns:
            columnsChanged = true;
            break;
        case Change::ListItems:
            rowsChanged = true;
            selectionChanged = true;
            textsChanged = true;
            break;
        case Change::ListSelection:
            selectionChanged = true;
            break;
        case Change::Repaint:
            textsChanged = true;
            break;
        case Change::Text:
            ShowName();
            break;
        case Change::LabelEdit:
            labelEditChanged = true;
            break;
        default:
            NativeWindow::Update(what);
            break;
    }
}

void ListViewControl::Settle() {
    if (columnsChanged) {
        columnsChanged = false;
        if (model->ReloadColumns()) {
            ShowColumns();
            rowsChanged = false;
        }
    }
    if (rowsChanged || textsChanged) {
        const int rowsAdded = rowsChanged ? model->ReloadRows() : 0;
        rowsChanged = false;
        view->ShowChangedRows(rowsAdded);
    }
    if (selectionChanged) {
        selectionChanged = false;
        ShowSelection();
    }
    if (labelEditChanged) {
        labelEditChanged = false;
        ShowLabelEditor();
    }
    ShowSortArrow();
    if (textsChanged) {
        textsChanged = false;
        AnnounceChangedCellNames(view);
    }
}

// A list view draws its window text nowhere: it is the name screen readers know the list by.
void ListViewControl::ShowName() {
    if (const std::optional<view::WindowState> record = Record()) {
        view->setAccessibleName(FromAnsi(record->text));
    }
}

// The heading shows the arrow the program set, and Qt's own flip on a click is undone here. Qt
// draws its descending order with the upward arrow, the one HDF_SORTUP asks for.
void ListViewControl::ShowSortArrow() {
    QHeaderView* heading = view->header();
    for (int column = 0; column < model->columnCount(); ++column) {
        const int arrow = view::ListColumnAt(handle, column).sortArrow;
        if (arrow != 0) {
            heading->setSortIndicator(column, arrow == HDF_SORTUP ? Qt::DescendingOrder : Qt::AscendingOrder);
            heading->setSortIndicatorShown(true);
            return;
        }
    }
    heading->setSortIndicatorShown(false);
}

// Asking for a row's size hint instead would lay out the texts of its cells on every key.
int ListViewControl::RowsPerPage() const {
    const int rowHeight = view->RowHeight();
    return rowHeight > 0 ? std::max(view->viewport()->height() / rowHeight, 1) : 0;
}

void ListViewControl::ShowLabelEditor() {
    if (editor) {
        editor->Dismiss();
        editor = nullptr;
    }
    const int item = view::ListLabelEditItem(handle);
    if (item < 0 || item >= model->rowCount()) {
        return;
    }
    const QModelIndex label = model->index(item, 0);
    view->scrollTo(label);
    editor = new LabelEditor(handle, FromAnsi(view::ListLabelEditText(handle)), view->viewport());
    const QRect cell = view->visualRect(label);
    editor->setGeometry(cell.adjusted(0, -2, 0, 2));
    editor->setAccessibleName(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString());
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
}

void ListViewControl::ShowColumns() {
    for (int column = 0; column < model->columnCount(); ++column) {
        view->header()->resizeSection(column, model->ColumnWidth(column));
    }
}

void ListViewControl::ShowSelection() {
    QItemSelectionModel* selection = view->selectionModel();
    // Runs of selected rows, each one range, so a whole selected list is one range.
    QItemSelection selected;
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!view::ListItemSelected(handle, row)) {
            continue;
        }
        const int first = row;
        while (row + 1 < rows && view::ListItemSelected(handle, row + 1)) {
            ++row;
        }
        selected.select(model->index(first, 0), model->index(row, 0));
    }
    selection->select(selected, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const int focused = view::ListFocusedItem(handle);
    if (focused >= 0 && focused < model->rowCount()) {
        const QModelIndex current = model->index(focused, 0);
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        view->scrollTo(current);
    }
}

}  // namespace platform::qt
