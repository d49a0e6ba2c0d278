// SPDX-License-Identifier: MIT
#pragma once

// A top-level window of the program: a frame with caption, icon and menu bar around a client
// area whose size is the core's rectangle. The close box and a resize by the user go to the core.

#include <memory>

#include "platform/qt/frame_window.h"
#include "platform/qt/menu_bar.h"

class QMainWindow;

namespace platform::qt {

class TopLevelWindow : public FrameWindow {
public:
    explicit TopLevelWindow(HWND handle);

    QWidget* ClientArea() const override { return client; }
    void Update(Change what) override;

    // Opens the menu of the bar with the mnemonic, as Alt with it does; false when there is none.
    bool OpenMenu(char mnemonic);
    // Gives the menu bar the keyboard with its first menu highlighted, as Alt alone or F10 does.
    void EnterMenuKeyboardMode();

private:
    void ShowGeometry(const view::WindowState& record) override;

    QMainWindow* frame;
    QWidget* client;
    std::unique_ptr<MenuBar> menuBar;
    bool placed = false;
};

}  // namespace platform::qt
