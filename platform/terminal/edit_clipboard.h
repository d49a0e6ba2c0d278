// SPDX-License-Identifier: MIT
#pragma once

// The clipboard keys of an edit box, which the core leaves to the driver: Ctrl+A selects all,
// Ctrl+C copies, Ctrl+X cuts and Ctrl+V pastes, through the driver's clipboard, which the
// program's own Cut, Copy and Paste use too.

#include "platform/driver.h"
#include "platform/win32.h"

namespace platform::terminal {

// A key down that reached default processing in a window; only an edit box's clipboard keys act.
void EditClipboardKey(Driver& driver, HWND edit, WPARAM key);

}  // namespace platform::terminal
