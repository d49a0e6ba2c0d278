// SPDX-License-Identifier: MIT
#pragma once

// What the user does to the list: clicks on items and headings that the driver posts, and the
// keys that reach the focused list through the program's message loop. A click elsewhere than on
// the edited item cancels an open label editor, as the list losing the focus does: the driver
// reports the edited text before either, when the user meant to keep it.
//
// Shift with a click or a movement key selects the range from the anchor; Ctrl with a click, or
// Ctrl+Space, turns one item's selection round; Ctrl with a movement key moves the focus alone;
// Space selects the focused item alone.
//
// A printable character typed in the list selects the next item whose label starts with the
// characters typed without a pause of more than a second, without regard to case; the same
// character typed again goes on to the next item that starts with it.
//
// Not done yet: Left and Right scrolling; clicks outside
// the items (they change nothing); drag and drop. PageUp and PageDown move by the rows fully
// visible, counted from the current item rather than from the driver's scroll position.

#include "platform/win32.h"

namespace platform::core::listview {

LRESULT ClickItem(HWND list, WPARAM item, LPARAM clickCount);
LRESULT ClickHeading(HWND list, WPARAM column);

// True when the list acted on the key; other keys go on to default processing.
bool KeyDown(HWND list, WPARAM virtualKey);
// WM_CHAR; true when the list took the character for its type-ahead.
bool TypeAhead(HWND list, WPARAM character);

// The rows fully visible below the heading, as the driver shows them, or as fit the list's height
// in the core's metrics; at least 1.
int RowsPerPage(HWND list);

}  // namespace platform::core::listview
