// SPDX-License-Identifier: MIT
#pragma once

// The WM_NOTIFY messages a list view sends its parent, each built and sent in one place.
//
// Not done yet: NM_CLICK, NM_DBLCLK, NM_RETURN, NM_SETFOCUS, NM_KILLFOCUS, LVN_KEYDOWN,
// LVN_INSERTITEM, LVN_DELETEITEM and LVN_DELETEALLITEMS are never sent.

#include <string>

#include "platform/win32.h"

namespace platform::core::listview {

// Asks the parent for a cell's text with LVN_GETDISPINFOA and copies the answer at once: the
// parent may write into the list's buffer or point at a text of its own that the next request
// overwrites.
std::string RequestCellText(HWND list, int item, int subItem, LPARAM data);

// LVN_ITEMCHANGING; false when the parent refuses the change.
bool AllowItemChange(HWND list, int item, LPARAM data, UINT oldState, UINT newState);
void ReportItemChanged(HWND list, int item, LPARAM data, UINT oldState, UINT newState);

void ReportActivation(HWND list, int item, LPARAM data, UINT state);
void ReportColumnClick(HWND list, int column);

// LVN_BEGINLABELEDITA with the label's current text; false when the parent cancels the edit.
bool AllowLabelEdit(HWND list, int item, LPARAM data, const std::string& text);
// LVN_ENDLABELEDITA with the edited text, null when the user cancelled; true when the parent
// accepts the text.
bool AcceptLabelText(HWND list, int item, LPARAM data, const char* text);

}  // namespace platform::core::listview
