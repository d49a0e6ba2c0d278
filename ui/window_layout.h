// SPDX-License-Identifier: MIT
#pragma once

// The main window comes back as the user left it: its size and place, whether it was maximized,
// and the list's column widths, kept in the settings when the window closes.

#include "platform/win32.h"

// Gives the window, before it is first shown, the layout the settings hold; a place no screen
// shows any more is left to the system, and the size kept. Returns the show command to show the window with:
// SW_SHOWMAXIMIZED where it was maximized and the desktop asked for nothing else.
int RestoreWindowLayout(HWND window, int showCommand);

// Keeps the window's normal rectangle, its maximized state and the column widths.
void StoreWindowLayout(HWND window);
