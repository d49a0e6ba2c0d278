// SPDX-License-Identifier: MIT

// Selection changes, in the system list view's order: LVN_ITEMCHANGING names the change while the
// item and the selection mark still hold their old states, and a newly selected item takes the mark
// with its new state, before LVN_ITEMCHANGED. A parent that reads the mark while the change is
// asked for still sees the old selection.

#include "platform/core/listview/selection.h"

#include <algorithm>

#include "platform/core/listview/list_view_state.h"
#include "platform/core/listview/notifications.h"

namespace platform::core::listview {

namespace {

// Changes selection and focus one item at a time, with the parent able to refuse each step. The
// public functions work out which items must lose or gain a state, and ChangeOneItem asks the
// parent, changes the record, tells the driver and reports back; only SelectAll goes round it. Any
// notification may run code that alters or destroys the list, so the record is looked up again
// afterwards and generation is compared before an item index is used again. A refusal stops the
// work, but changes already made stay.
constexpr UINT STATE_BITS = LVIS_SELECTED | LVIS_FOCUSED;

bool SingleSelection(HWND list) {
    const Window* window = FromHandle(list);
    return window && (window->style & LVS_SINGLESEL);
}

// Needs a valid item, and touches only the states that mask names.
void Apply(ListViewState& state, int item, UINT newState, UINT mask) {
    if (mask & LVIS_SELECTED) {
        state.items[static_cast<std::size_t>(item)].selected = (newState & LVIS_SELECTED) != 0;
    }
    if (mask & LVIS_FOCUSED) {
        if (newState & LVIS_FOCUSED) {
            // Clearing the focus of an item that does not hold it must leave the real holder
            // alone.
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
    // Bits outside mask keep their old value. With focused as 1 and selected as 2, an item in
    // state 3 given bits 0 and mask 2 ends in state 1.
    const UINT newState = (oldState & ~mask) | (bits & mask);
    if (newState == oldState) {
        // Nothing to change counts as success, and the parent hears nothing.
        return true;
    }
    const LPARAM data = state->items[static_cast<std::size_t>(item)].data;
    const unsigned generation = state->generation;
    const bool allowed = AllowItemChange(list, item, data, oldState, newState);
    // The old pointer may be dead once the parent has run, so the record is fetched again before
    // it is written.
    state = ControlOf<ListViewState>(list);
    if (!state || state->generation != generation) {
        return false;
    }
    if (!allowed) {
        return false;
    }
    // Only a step from unselected to selected moves the mark; a change of focus alone leaves it.
    if ((newState & LVIS_SELECTED) && !(oldState & LVIS_SELECTED)) {
        state->mark = item;
    }
    Apply(*state, item, newState, mask);
    Changed(list, Change::ListSelection);
    // Uses only local values, and the result is true whatever the parent does in this call;
    // callers that go on must check Unchanged themselves.
    ReportItemChanged(list, item, data, oldState, newState);
    return true;
}

// The state a list still holds between notifications, or null when its items changed under one.
const ListViewState* Unchanged(HWND list, unsigned generation) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    return state && state->generation == generation ? state : nullptr;
}

// Takes the selection from every selected item but keep, one by one, and the focus too when
// takesFocus and another item holds it: an item that loses both loses them in one change.
bool TakeFromOthers(HWND list, int keep, bool takesFocus) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    if (!state) {
        return false;
    }
    const unsigned generation = state->generation;
    // Becomes -1 when the focus need not move: it was not asked for, nobody has it, or keep has it
    // already.
    int losesFocus = takesFocus && state->focused != keep ? state->focused : -1;
    // SelectedItems returns its own vector, so clearing flags inside the loop does not disturb the
    // walk.
    for (const int item : state->SelectedItems()) {
        if (item == keep) {
            continue;
        }
        // With items 1 and 3 selected, the focus on 3 and keep 5, item 1 loses its selection and
        // item 3 loses both states at once.
        const UINT taken = LVIS_SELECTED | (item == losesFocus ? LVIS_FOCUSED : 0);
        if (!Unchanged(list, generation) || !ChangeOneItem(list, item, 0, taken)) {
            return false;
        }
        if (item == losesFocus) {
            losesFocus = -1;
        }
    }
    if (!Unchanged(list, generation)) {
        return false;
    }
    // Still set only when the focus was on an item that was not selected, which the loop never
    // visited.
    return losesFocus == -1 || ChangeOneItem(list, losesFocus, 0, LVIS_FOCUSED);
}

// Takes the focus from the item that holds it, unless that is keep.
bool TakeFocus(HWND list, int keep) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    if (!state) {
        return false;
    }
    return state->focused == -1 || state->focused == keep ||
           ChangeOneItem(list, state->focused, 0, LVIS_FOCUSED);
}

bool SelectAll(HWND list) {
    ListViewState* state = ControlOf<ListViewState>(list);
    // The caller has already made sure that the record exists.
    const unsigned generation = state->generation;
    const bool allowed = AllowItemChange(list, -1, 0, 0, LVIS_SELECTED);
    state = ControlOf<ListViewState>(list);
    if (!allowed || !state || state->generation != generation) {
        return false;
    }
    // An empty list has had its LVN_ITEMCHANGING by now, but gets no LVN_ITEMCHANGED.
    if (state->ItemCount() == 0) {
        return true;
    }
    // An existing mark stays where it is; only a list without one gets item 0.
    if (state->mark == -1) {
        state->mark = 0;
    }
    for (Item& item : state->items) {
        item.selected = true;
    }
    Changed(list, Change::ListSelection);
    ReportItemChanged(list, -1, 0, 0, LVIS_SELECTED);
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
    const bool takesFocus = (mask & bits & LVIS_FOCUSED) != 0;
    // The old holder gives up its state before the new item takes it, so two items never have the
    // focus at once. In a single-selection list one call handles both states.
    const bool taken = (mask & bits & LVIS_SELECTED) && SingleSelection(list)
                           ? TakeFromOthers(list, item, takesFocus)
                       : takesFocus ? TakeFocus(list, item)
                                    : true;
    return taken && Unchanged(list, generation) && ChangeOneItem(list, item, bits, mask);
}

bool ChangeEveryItemState(HWND list, UINT bits, UINT mask) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    mask &= STATE_BITS;
    if (!state) {
        return false;
    }
    if (bits & mask & LVIS_FOCUSED) {
        return false;  // one item at most has the focus
    }
    if (bits & mask & LVIS_SELECTED) {
        return !SingleSelection(list) && SelectAll(list);
    }
    if (mask & LVIS_SELECTED) {
        // No item has position -1, so as keep it spares none.
        return TakeFromOthers(list, -1, (mask & LVIS_FOCUSED) != 0);
    }
    return (mask & LVIS_FOCUSED) == 0 || TakeFocus(list, -1);
}

bool SelectItem(HWND list, int item) {
    // The others are cleared whatever the list's style, which is what makes this item the only
    // selected one.
    if (!TakeFromOthers(list, item, true) || !ChangeItemState(list, item, STATE_BITS, STATE_BITS)) {
        return false;
    }
    if (ListViewState* state = ControlOf<ListViewState>(list)) {
        state->anchor = item;
    }
    return true;
}

bool SelectRangeTo(HWND list, int item) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    if (!state || !state->HasItem(item)) {
        return false;
    }
    if (SingleSelection(list) || !state->HasItem(state->anchor)) {
        return SelectItem(list, item);
    }
    // With the anchor at 5 and the item at 2 the range is 2 to 5. If 1, 3 and 7 were selected, 1
    // and 7 are cleared and 3 is left untouched. The anchor does not move, so the next range
    // starts from 5 again.
    const int first = std::min(state->anchor, item);
    const int last = std::max(state->anchor, item);
    const unsigned generation = state->generation;
    for (const int selected : state->SelectedItems()) {
        if ((selected < first || selected > last) &&
            (!Unchanged(list, generation) || !ChangeOneItem(list, selected, 0, LVIS_SELECTED))) {
            return false;
        }
    }
    for (int inRange = first; inRange <= last; ++inRange) {
        // The item itself is left for the last call, which gives it selection and focus in one
        // change.
        if (inRange != item &&
            (!Unchanged(list, generation) || !ChangeOneItem(list, inRange, LVIS_SELECTED, LVIS_SELECTED))) {
            return false;
        }
    }
    return Unchanged(list, generation) && ChangeItemState(list, item, STATE_BITS, STATE_BITS);
}

bool ToggleItem(HWND list, int item) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    if (!state || !state->HasItem(item)) {
        return false;
    }
    const UINT selected = state->StateOf(item) & LVIS_SELECTED;
    // The exclusive or flips just the selected bit: 2 becomes 0 and 0 becomes 2. The focus bit is
    // set either way.
    if (!ChangeItemState(list, item, (selected ^ LVIS_SELECTED) | LVIS_FOCUSED, STATE_BITS)) {
        return false;
    }
    if (ListViewState* changed = ControlOf<ListViewState>(list)) {
        changed->anchor = item;
    }
    return true;
}

bool FocusItem(HWND list, int item) {
    // With only the focus in mask, the selection stays as it is, even in a single-selection list.
    return ChangeItemState(list, item, LVIS_FOCUSED, LVIS_FOCUSED);
}

}  // namespace platform::core::listview
