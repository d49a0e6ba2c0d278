// SPDX-License-Identifier: MIT
#pragma once

// Menu bars made from menu resources, and the pop-ups of one as a driver shows them.

#include <vector>

#include "platform/driver.h"
#include "platform/win32.h"

namespace platform::core {

// The menu bar of a window as it stands now; empty when the window has none.
std::vector<view::MenuPopup> MenuBarOf(HWND window);

// A menu bar built from the menu resource with that number, for the window; null when the
// program's resources have no such menu.
HMENU CreateMenuFromResource(WORD menuId, HWND window);

// True when the command has an item in the menu and that item is grayed or disabled.
bool CommandGrayed(HMENU menu, UINT command);

}  // namespace platform::core
