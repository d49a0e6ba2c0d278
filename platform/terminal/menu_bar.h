// SPDX-License-Identifier: MIT
#pragma once

// The menu bar of the main window on the terminal's first line, and its menus. F10 gives it the
// keyboard with the first menu highlighted; Alt with a menu's letter, or a click, opens that menu.
// While it has the keyboard it takes every key: the arrows walk it, Enter or an item's letter
// chooses, Esc closes the open menu and then gives the keyboard back.

#include <vector>

#include "platform/driver.h"
#include "platform/terminal/canvas.h"
#include "platform/terminal/hit_map.h"

namespace platform::terminal {

class MenuBar {
public:
    bool Active() const { return window != nullptr; }
    void EnterKeyboardMode(HWND owner);
    bool OpenByMnemonic(HWND owner, char mnemonic);  // false when no menu has that letter
    void Leave();

    void Key(const TerminalInput& key);

    // The bar across the line; the open menu below it.
    void DrawBar(Canvas& canvas, HitMap& hits, HWND owner, int line);
    void DrawOpenMenu(Canvas& canvas, HitMap& hits, int line);

private:
    void Open(HWND owner, int popup);
    void MoveItem(int step);
    void Choose(int item);
    std::vector<view::MenuPopup> Popups() const;

    HWND window = nullptr;    // whose bar has the keyboard; null while it has not
    int highlighted = 0;      // the menu highlighted on the bar
    bool open = false;        // whether that menu is open
    int item = -1;            // the highlighted item of the open menu
    std::vector<int> starts;  // each menu's column on the bar, as drawn last
};

}  // namespace platform::terminal
