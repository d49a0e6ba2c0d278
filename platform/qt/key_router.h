// Quillax window-system layer. Licensed under the project's licence.
#pragma once

// Every key pressed in a window of the program goes to the core first, as the key and the
// character it types; Qt's own shortcuts never see it. The core's controls do what a key means
// (typing, moving, choosing). What only the native widgets can do follows once the program has
// left the key alone: Alt with a menu's mnemonic and F10 open the menu bar when the key reaches
// default processing, and Ctrl+A, C, X and V in an edit box, which the core's edit box takes
// without acting on them, select, copy, cut and paste once the program has taken all input.

#include <QObject>

#include "platform/win32.h"

class QKeyEvent;

namespace platform::qt {

class QtDriver;

struct CoreKey {
    UINT virtualKey = 0;  // 0 when the key has no virtual key of its own
    unsigned modifiers = 0;
    char character = 0;  // 0 when the key types nothing
};

// The virtual key, modifiers and character that a Qt key event stands for.
CoreKey CoreKeyOf(const QKeyEvent& event);

class KeyRouter : public QObject {
public:
    explicit KeyRouter(QtDriver& driver);

    // Widgets that keep their native keys: an editor the core has no window for.
    static void KeepNativeKeys(QWidget* widget);

    // A key message reached the core's default processing in the window.
    void DefaultKey(HWND window, UINT message, WPARAM key);

    // Carries out the last key's clipboard command, if its edit box still has the focus. Called
    // once the program has taken all input.
    void FinishEditKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Route(QWidget* widget, QKeyEvent& event);

    QtDriver& driver;
    HWND editWindow = nullptr;  // the edit box the last key's clipboard command is for
    char editCommand = 0;       // 'A', 'C', 'X' or 'V', pressed with Ctrl
};

}  // namespace platform::qt
