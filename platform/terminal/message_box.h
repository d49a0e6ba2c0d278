// SPDX-License-Identifier: MIT
#pragma once

// Message boxes: the text in a frame with the caption, and the box's buttons, the default one
// focused. The arrows and Tab move between the buttons, Enter or a click chooses, a button's
// first letter chooses it, and Esc closes the box as its close button would.

#include "platform/win32.h"

namespace platform::terminal {

class TerminalDriver;

int RunMessageBox(TerminalDriver& driver, const char* text, const char* caption, UINT type);

}  // namespace platform::terminal
