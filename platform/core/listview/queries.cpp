// SPDX-License-Identifier: MIT

// The list view as a driver reads it.

#include "platform/core/listview/cell_text.h"
#include "platform/core/listview/list_view_state.h"
#include "platform/core/listview/listview.h"

namespace platform::core::listview {

// Lets a driver read a list without changing its record. Each function finds the record from the
// window handle afresh and returns values or copies, so the caller holds nothing that a later
// change to the list could invalidate. Columns are named by display position here, while cells are
// stored by sub-item number.
int ItemCount(HWND list) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    return state ? state->ItemCount() : 0;
}

int ColumnCount(HWND list) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    return state ? static_cast<int>(state->columns.size()) : 0;
}

ColumnInfo ColumnAt(HWND list, int column) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    if (!state || column < 0 || column >= static_cast<int>(state->columns.size())) {
        return {};
    }
    const Column& shown = state->columns[static_cast<std::size_t>(column)];
    // The other heading flags are masked out, so a heading with HDF_STRING and HDF_SORTUP gives
    // HDF_SORTUP alone.
    return ColumnInfo{shown.heading, shown.width, shown.format,
                      shown.headingFormat & (HDF_SORTUP | HDF_SORTDOWN)};
}

std::string CellText(HWND list, int item, int column) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    if (!state || column < 0 || column >= static_cast<int>(state->columns.size())) {
        return {};
    }
    // Display position and sub-item can differ: if the first column shows sub-item 2, column 0
    // asks for the text of sub-item 2.
    return CellText(list, *state, item, state->columns[static_cast<std::size_t>(column)].subItem);
}

bool IsSelected(HWND list, int item) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    // StateOf gives no bits for an item out of range, so the index needs no check here.
    return state && (state->StateOf(item) & LVIS_SELECTED) != 0;
}

int SelectionMark(HWND list) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    return state ? state->mark : -1;
}

int FocusedItem(HWND list) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    return state ? state->focused : -1;
}

DWORD ExtendedStyle(HWND list) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    return state ? state->extendedStyle : 0;
}

LabelEditInfo LabelEdit(HWND list) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    if (!state || state->editItem == -1) {
        return {};
    }
    // The text is the one the label had when the editor opened, not what has been typed since.
    return LabelEditInfo{true, state->editItem, state->editStart};
}

}  // namespace platform::core::listview
