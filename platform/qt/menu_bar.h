// SPDX-License-Identifier: MIT
#pragma once

// A window's menu bar, built from the core's menu: pop-ups and items with their mnemonics, the
// shortcut hints right-aligned, and grayed items that cannot be chosen. Choosing an item posts it
// to the core, which decides what it does.

#include <vector>

#include <QMenuBar>

#include "platform/core/menu.h"

namespace platform::qt {

class MenuBar {
public:
    MenuBar(QMenuBar* bar, HWND window) : bar(bar), window(window) {}

    // Rebuilds the bar when its items changed, otherwise only sets the item states.
    void Update();

    // Opens the pop-up whose mnemonic is the letter; 0 opens the first. False when none has it.
    bool OpenPopup(char mnemonic);

private:
    void Rebuild(const std::vector<core::MenuPopupView>& popups);
    void SetStates(const std::vector<core::MenuPopupView>& popups);

    QMenuBar* bar;
    HWND window;
    std::vector<core::MenuPopupView> shown;
};

}  // namespace platform::qt
