// SPDX-License-Identifier: MIT

// Selection changes, in the system list view's order: LVN_ITEMCHANGING names the change while the
// item and the selection mark still hold their old states, and a newly selected item takes the mark
// with its new state, before LVN_ITEMCHANGED. A parent that reads the mark while the change is
// asked for still sees the old selection.

#include "platform/core/listview/selection.h"

#include "platform/core/listview/list_view_state.h"
#include "platform/core/listview/notifications.h"

namespace platform::core::listview {

namespace {

constexpr UINT STATE_BITS = LVIS_SELECTED | LVIS_FOCUSED;

void Apply(ListViewState& state, int item, UINT newState, UINT mask) {
    if (mask & LVIS_SELECTED) {
        if (newState & LVIS_SELECTED) {
            state.selected = item;
        } else if (state.selected == item) {
            state.selected = -1;
        }
    }
    if (mask & LVIS_FOCUSED) {
        if (newState & LVIS_FOCUSED) {
            state.focused = item;
        } else if (state.focused == item) {
            state.focused = -1;
        }
    }
}

// One item's change, with its two notifications.
bool ChangeOneItem(HWND list, int item, UINT bits, UINT mask) {
    ListViewState* state = ControlOf<ListViewState>(list);
    if (!state || !state->HasItem(item)) {
        return false;
    }
    const UINT oldState = state->StateOf(item);
    const UINT newState = (oldState & ~mask) | (bits & mask);
    if (newState == oldState) {
        return true;
    }
    const LPARAM data = state->items[static_cast<std::size_t>(item)].data;
    const unsigned generation = state->generation;
    const bool allowed = AllowItemChange(list, item, data, oldState, newState);
    state = ControlOf<ListViewState>(list);
    if (!state || state->generation != generation) {
        return false;
    }
    if (!allowed) {
        return false;
    }
    if ((newState & LVIS_SELECTED) && !(oldState & LVIS_SELECTED)) {
        state->mark = item;
    }
    Apply(*state, item, newState, mask);
    Changed(list, Change::ListSelection);
    ReportItemChanged(list, item, data, oldState, newState);
    return true;
}

}  // namespace

bool ChangeItemState(HWND list, int item, UINT bits, UINT mask) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    mask &= STATE_BITS;
    if (!state || !state->HasItem(item)) {
        return false;
    }
    const unsigned generation = state->generation;
    const int losesSelection =
        (mask & bits & LVIS_SELECTED) && state->selected != item ? state->selected : -1;
    int losesFocus = (mask & bits & LVIS_FOCUSED) && state->focused != item ? state->focused : -1;
    if (losesSelection != -1) {
        const UINT taken = LVIS_SELECTED | (losesSelection == losesFocus ? LVIS_FOCUSED : 0);
        if (!ChangeOneItem(list, losesSelection, 0, taken)) {
            return false;
        }
        if (losesSelection == losesFocus) {
            losesFocus = -1;
        }
    }
    if (losesFocus != -1 && !ChangeOneItem(list, losesFocus, 0, LVIS_FOCUSED)) {
        return false;
    }
    state = ControlOf<ListViewState>(list);
    if (!state || state->generation != generation) {
        return false;
    }
    return ChangeOneItem(list, item, bits, mask);
}

bool SelectItem(HWND list, int item) {
    return ChangeItemState(list, item, STATE_BITS, STATE_BITS);
}

}  // namespace platform::core::listview
