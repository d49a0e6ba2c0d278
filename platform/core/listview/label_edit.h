// SPDX-License-Identifier: MIT
#pragma once

// The in-place editor on an item's label (LVS_EDITLABELS). The core keeps whether it is open, on
// which item and with what text it started; the driver shows it when told Change::LabelEdit and
// reports its end with input::EndLabelEdit.
//
// Not done yet: LVM_EDITLABELA, LVM_GETEDITCONTROL and a limit on the edited text's length; a
// click on the selected item opens the editor at once, also as the first click of a double-click
// (the second click then cancels it before activating the item).

#include "platform/win32.h"

namespace platform::core::listview {

// Opens the editor on the item, unless the list lacks LVS_EDITLABELS or the parent answers
// LVN_BEGINLABELEDITA with nonzero. An editor open on another item is cancelled first.
void BeginLabelEdit(HWND list, int item);

// Closes the editor and sends LVN_ENDLABELEDITA; text is null when the user cancelled. The text
// is stored only when the parent returns TRUE and the label is not a callback text (the parent
// then keeps the text itself, and the list only repaints).
void EndLabelEdit(HWND list, const char* text);

}  // namespace platform::core::listview
