// SPDX-License-Identifier: MIT
#pragma once

// Reading a cell's text, whether the list stores it or asks the parent for it, and handing a text
// to a caller's buffer.
//
// Not done yet: the list never keeps a callback text the parent gives (LVIF_DI_SETITEM); every
// paint asks again.

#include <string>

#include "platform/core/listview/list_view_state.h"

namespace platform::core::listview {

// The text of an item's sub-item: the stored text, or the parent's answer to LVN_GETDISPINFOA
// for a callback text. Empty for a cell that was never set.
std::string CellText(HWND list, const ListViewState& state, int item, int subItem);

// Copies as much of the text as fits, always NUL-terminated; returns the characters copied.
// Nothing is written to a null buffer or one of no room.
int CopyText(const std::string& text, char* buffer, int bufferChars);

}  // namespace platform::core::listview
