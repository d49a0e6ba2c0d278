// SPDX-License-Identifier: MIT
#pragma once

// Changing which item is selected and focused, with the notifications around each change.
//
// Not done yet: Ctrl and Shift have no effect on what a click or a key selects.

#include "platform/win32.h"

namespace platform::core::listview {

// Sets the LVIS_SELECTED and LVIS_FOCUSED bits of one item that mask names, as LVM_SETITEMSTATE
// does. Selecting or focusing an item first takes the state from the item that holds it. Each
// item's change is announced with LVN_ITEMCHANGING, made, and reported with LVN_ITEMCHANGED.
// Returns false when the parent refused a change, or the items changed under its notification.
bool ChangeItemState(HWND list, int item, UINT state, UINT mask);

// Makes the item the selected and focused one, as a click or a key does.
bool SelectItem(HWND list, int item);

}  // namespace platform::core::listview
