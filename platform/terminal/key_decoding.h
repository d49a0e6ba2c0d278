// SPDX-License-Identifier: MIT
#pragma once

// What the terminal sent, as the input the core takes: the keys of the desktop program as
// virtual keys with modifiers and the character they type, clicks and the wheel in cells.

#include <cwchar>
#include <vector>

#include "platform/driver.h"
#include "platform/win32.h"

namespace platform::terminal {

struct TerminalInput {
    enum class Kind { Nothing, Key, Click, Wheel, Resize, Ended };
    Kind kind = Kind::Nothing;
    // a key
    UINT virtualKey = 0;
    unsigned modifiers = ModNone;
    char character = 0;  // the code page byte it types; 0 for none
    wchar_t typed = 0;   // the character as typed, also one the code page cannot hold
    // a click or the wheel
    int line = 0;
    int column = 0;
    int clicks = 1;  // 2 for the second click of a double-click
    int wheel = 0;   // lines to scroll; negative for up
};

// A key as ncurses reports it: a character, or a key code (KEY_UP, KEY_F(1), ...) when isKeyCode.
// alt is true when an Esc came just before, which is how terminals send Alt. A character the code
// page cannot hold keeps only typed.
TerminalInput DecodeKey(wint_t code, bool isKeyCode, bool alt);

// The key codes ncurses gives the terminal's arrows, Home, End, Page Up, Page Down, Insert and
// Delete with Shift, Alt and Ctrl, which have no fixed numbers: they are read from the terminal's
// description once ncurses has opened it.
struct ModifiedKey {
    int code;
    UINT virtualKey;
    unsigned modifiers;
};
std::vector<ModifiedKey> ModifiedKeyCodes();
// The key for a code among them, or Nothing.
TerminalInput DecodeModifiedKey(const std::vector<ModifiedKey>& keys, wint_t code, bool alt);

}  // namespace platform::terminal
