// SPDX-License-Identifier: MIT
#pragma once

// The clipboard keys of an edit box, which the core leaves to the driver: Ctrl+A selects all,
// Ctrl+C copies, Ctrl+X cuts and Ctrl+V pastes. A terminal gives a program no clipboard of the
// system's, so the text is held here for the program's run.

#include <string>

#include "platform/win32.h"

namespace platform::terminal {

class EditClipboard {
public:
    // A key down that reached default processing in the edit box; any other key is left alone.
    void Key(HWND edit, WPARAM key);

private:
    std::string held;
};

}  // namespace platform::terminal
