// SPDX-License-Identifier: MIT

// The list box: lines and horizontal extent from the core.

#include "platform/qt/list_box_control.h"

#include <algorithm>

#include <QListWidget>

#include "platform/driver.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/fonts.h"

namespace platform::qt {

// Shows one list box of the core in a QListWidget. The constructor takes style and font from the
// window's record and fills in the lines; later changes come through Update, which reads the
// changed part from the core again. Presses on a line go the other way, to the core. The flag set
// here decides both whether presses are reported and how ShowCaret marks a line.
ListBoxControl::ListBoxControl(HWND handle, QWidget* parent) : NativeWindow(handle) {
    list = new QListWidget(parent);
    const std::optional<view::WindowState> style = Record();
    // Without a record the box counts as one that cannot select, and no presses are connected.
    selects = style && !(style->style & LBS_NOSEL);
    list->setSelectionMode(selects ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    if (selects) {
        QObject::connect(list, &QListWidget::itemPressed, list, [this](QListWidgetItem* item) {
            input::ClickListItem(Handle(), list->row(item), 1);
        });
    }
    list->setFocusPolicy(Qt::ClickFocus);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (const std::optional<view::WindowState> record = Record()) {
        list->setFont(FontOf(record->font));
        list->setFrameShape((record->style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
        list->setVerticalScrollBarPolicy((record->style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
    }
    Adopt(list);
    ShowLines();
    ShowExtent();
}

void ListBoxControl::Update(Change what) {
    switch (what) {
        case Change::ListItems:
            ShowLines();
            break;
        case Change::Scroll:
            ShowExtent();
            break;
        case Change::ListSelection:
            ShowCaret();
            break;
        default:
            NativeWindow::Update(what);
            break;
    }
}

void ListBoxControl::ShowLines() {
    // Clearing also drops the current row and the selection; ShowCaret sets them on a
    // ListSelection change.
    list->clear();
    QStringList lines;
    for (const std::string& line : view::ListBoxLines(handle)) {
        lines.append(FromAnsi(line));
    }
    list->addItems(lines);
    const std::optional<view::WindowState> record = Record();
    if (record && (record->style & LBS_NOSEL)) {
        list->window()->setAccessibleDescription(lines.join(QLatin1Char('\n')));
    }
}

int ListBoxControl::RowsPerPage() const {
    const int lineHeight = list->count() > 0 ? list->sizeHintForRow(0) : 0;
    // A viewport 105 high with lines of 20 gives 5, and one 15 high still gives 1.
    return lineHeight > 0 ? std::max(list->viewport()->height() / lineHeight, 1) : 0;
}

void ListBoxControl::ShowCaret() {
    const int caret = view::ListBoxCaret(handle);
    if (caret >= 0 && caret < list->count()) {
        // NoUpdate moves the current row and leaves the selection alone, so a box with LBS_NOSEL
        // gets a caret but no selected line.
        list->setCurrentRow(caret,
                            selects ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
        list->scrollToItem(list->item(caret));
    } else if (selects) {
        list->clearSelection();
    }
}

void ListBoxControl::ShowExtent() {
    const std::optional<view::WindowState> record = Record();
    // An extent equal to the viewport's width shows no bar: 200 in a box 200 wide stays without,
    // 201 may scroll.
    const bool scrolls = record && (record->style & WS_HSCROLL) &&
                         view::ListBoxHorizontalExtent(handle) > list->viewport()->width();
    list->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

}  // namespace platform::qt
