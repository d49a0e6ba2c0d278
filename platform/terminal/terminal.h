// SPDX-License-Identifier: MIT
#pragma once

// The terminal the program runs in: ncurses opened in raw mode, so that Ctrl+S, Ctrl+Z and Ctrl+C
// reach the program as keys, with the mouse where the terminal reports it; and the wait for the
// next key, click, resize or ending signal.

#include <chrono>
#include <string>
#include <vector>

#include "platform/terminal/canvas.h"
#include "platform/terminal/key_decoding.h"

struct screen;  // ncurses' SCREEN, whose header defines TRUE and FALSE as win32.h does

namespace platform::terminal {

class Terminal {
public:
    // Why the program cannot run in this terminal: standard input or output is not one, or its
    // type is not known. Empty when it can.
    static std::string Unusable();

    void Open();
    void Close();  // puts the terminal back as it was found
    bool IsOpen() const { return open; }

    Canvas& Screen() { return canvas; }

    // Blocks until there is something to act on.
    TerminalInput Next();

private:
    TerminalInput ReadPending();  // Nothing when ncurses holds no input
    TerminalInput ReadMouse();
    void FollowResize();

    Canvas canvas;
    ::screen* screen = nullptr;
    bool open = false;
    // the last press of the left button, to tell a double-click
    std::chrono::steady_clock::time_point lastPress{};
    int lastPressLine = -1;
    int lastPressColumn = -1;
    std::vector<ModifiedKey> modifiedKeys;
    bool pressSeen = false;  // the left button's press was reported and its release not yet
};

}  // namespace platform::terminal
