// SPDX-License-Identifier: MIT

// Opening and closing the label editor, with LVN_BEGINLABELEDITA and LVN_ENDLABELEDITA.

#include "platform/core/listview/label_edit.h"

#include "platform/core/listview/cell_text.h"
#include "platform/core/listview/list_view_state.h"
#include "platform/core/listview/notifications.h"

namespace platform::core::listview {

namespace {

// Opens and closes the label editor by setting editItem and editStart in the list's state and
// announcing Change::LabelEdit. Both paths consult the parent, which may change the list
// meanwhile, so the state is looked up again afterwards and a differing generation stops the old
// position from being used.
bool AllowsLabelEditing(HWND list) {
    const Window* window = FromHandle(list);
    return window && (window->style & LVS_EDITLABELS);
}

}  // namespace

void BeginLabelEdit(HWND list, int item) {
    ListViewState* state = ControlOf<ListViewState>(list);
    if (!state || !state->HasItem(item) || !AllowsLabelEditing(list) || state->editItem == item) {
        return;
    }
    if (state->editItem != -1) {
        EndLabelEdit(list, nullptr);
    }
    state = ControlOf<ListViewState>(list);
    if (!state || !state->HasItem(item) || state->editItem != -1) {
        return;
    }
    // Taken before CellText, which may itself ask the parent, so a change during either call is
    // noticed below.
    const unsigned generation = state->generation;
    const LPARAM data = state->items[static_cast<std::size_t>(item)].data;
    const std::string text = CellText(list, *state, item, 0);
    if (!AllowLabelEdit(list, item, data, text)) {
        return;
    }
    state = ControlOf<ListViewState>(list);
    if (!state || state->generation != generation || state->editItem != -1) {
        return;
    }
    state->editItem = item;
    state->editStart = text;
    Changed(list, Change::LabelEdit);
}

void EndLabelEdit(HWND list, const char* text) {
    ListViewState* state = ControlOf<ListViewState>(list);
    if (!state || state->editItem == -1) {
        return;
    }
    const int item = state->editItem;
    const LPARAM data = state->items[static_cast<std::size_t>(item)].data;
    const unsigned generation = state->generation;
    // A null text becomes "" here, so the later tests use text itself to tell a cancel from an
    // emptied label.
    const std::string edited = text ? text : "";
    // Cleared before the parent is told, so a nested EndLabelEdit returns at once instead of
    // reporting the same edit twice.
    state->editItem = -1;
    state->editStart.clear();
    Changed(list, Change::LabelEdit);
    const bool accepted = AcceptLabelText(list, item, data, text ? edited.c_str() : nullptr);
    state = ControlOf<ListViewState>(list);
    if (!state) {
        return;
    }
    if (accepted && text && state->generation == generation) {
        Item& edits = state->items[static_cast<std::size_t>(item)];
        // InsertItem gives each item a cell 0. A callback cell stays one: its new text reaches the
        // parent only through AcceptLabelText.
        if (!edits.cells[0].callback) {
            edits.cells[0].text = edited;
        }
    }
    Changed(list, Change::Repaint);
}

}  // namespace platform::core::listview
