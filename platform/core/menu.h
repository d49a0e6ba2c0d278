// SPDX-License-Identifier: MIT
#pragma once

// Menu bars made from menu resources, and what a driver needs to show one: the pop-ups, their
// items with label, shortcut hint and state.

#include <string>
#include <vector>

#include "platform/win32.h"

namespace platform::core {

struct MenuItemView {
    std::string label;  // "&" marks the mnemonic
    std::string hint;   // the shortcut hint after the tab, shown right-aligned; may be empty
    UINT command = 0;
    bool separator = false;
    bool grayed = false;
};

struct MenuPopupView {
    std::string label;
    std::vector<MenuItemView> items;
};

// The menu bar of a window as it stands now; empty when the window has none.
std::vector<MenuPopupView> MenuBarOf(HWND window);

// A menu bar built from the menu resource with that number, for the window; null when the
// program's resources have no such menu.
HMENU CreateMenuFromResource(WORD menuId, HWND window);

// True when the command has an item in the menu and that item is grayed or disabled.
bool CommandGrayed(HMENU menu, UINT command);

}  // namespace platform::core
