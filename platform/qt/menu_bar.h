// SPDX-License-Identifier: MIT
#pragma once

// A window's menu bar, built from the core's menu: pop-ups and items with their mnemonics, the
// shortcut hints right-aligned (and told to screen readers as the items' keys), and grayed items
// that cannot be chosen. Choosing an item posts it
// to the core, which decides what it does.

#include <vector>

#include <QMenuBar>
#include <QPointer>

#include "platform/driver.h"

namespace platform::qt {

// The bar's widget. It keeps Qt's own keys while it has the keyboard: the arrows move along the
// menus, Down and Enter open one, Esc (or Alt alone again) gives the keyboard back.
class MenuBarWidget : public QMenuBar {
public:
    MenuBarWidget();

    // Highlights the first menu and takes the keyboard, without opening the menu.
    void EnterKeyboardMode();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void LeaveKeyboardMode();

    bool altAlone = false;          // Alt went down while the bar had the keyboard, and nothing since
    QPointer<QWidget> returnFocus;  // where the keyboard goes back to
};

class MenuBar {
public:
    MenuBar(MenuBarWidget* bar, HWND window) : bar(bar), window(window) {}

    // Rebuilds the bar when its items changed, otherwise only sets the item states.
    void Update();

    // Opens the pop-up whose mnemonic is the letter. False when none has it.
    bool OpenPopup(char mnemonic);
    // Gives the bar the keyboard with its first menu highlighted, as Alt alone or F10 does.
    void EnterKeyboardMode() { bar->EnterKeyboardMode(); }

private:
    void Rebuild(const std::vector<view::MenuPopup>& popups);
    void SetStates(const std::vector<view::MenuPopup>& popups);

    MenuBarWidget* bar;
    HWND window;
    std::vector<view::MenuPopup> shown;
};

}  // namespace platform::qt
