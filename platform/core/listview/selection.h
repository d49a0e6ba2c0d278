// SPDX-License-Identifier: MIT
#pragma once

// Changing which items are selected and which is focused, with the notifications around each
// change. Without LVS_SINGLESEL any number of items may be selected; one item at most has the
// focus.

#include "platform/win32.h"

namespace platform::core::listview {

// Sets the LVIS_SELECTED and LVIS_FOCUSED bits of one item that mask names, as LVM_SETITEMSTATE
// does. Focusing an item first takes the focus from the item that holds it; selecting one in a
// list of LVS_SINGLESEL first takes the selection from the item that holds it. Each item's change
// is announced with LVN_ITEMCHANGING, made, and reported with LVN_ITEMCHANGED. Returns false when
// the parent refused a change, or the items changed under its notification.
bool ChangeItemState(HWND list, int item, UINT state, UINT mask);

// LVM_SETITEMSTATE for every item. Clearing a state clears it item by item as above; selecting
// every item of a list that allows it is one change, announced once for item -1 as the system
// list view does, so that a parent is not called a thousand times.
bool ChangeEveryItemState(HWND list, UINT state, UINT mask);

// Makes the item the selected and focused one, and the only selected one, as a click or a key
// does; it becomes the anchor of a later range.
bool SelectItem(HWND list, int item);

// Selects the items from the anchor to the item and no others, and focuses the item, as
// Shift with a click or a movement key does. With no anchor the item alone is selected.
bool SelectRangeTo(HWND list, int item);

// Turns the item's selection round and focuses it, as Ctrl with a click or Ctrl+Space does; it
// becomes the anchor.
bool ToggleItem(HWND list, int item);

// Moves the focus alone to the item, as Ctrl with a movement key does.
bool FocusItem(HWND list, int item);

}  // namespace platform::core::listview
