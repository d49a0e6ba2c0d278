// SPDX-License-Identifier: MIT
#pragma once

// Every key pressed in a window of the program goes to the core first, as the key and the
// character it types; Qt's own shortcuts never see it. The core's controls do what a key means
// (typing, moving, choosing). What only the native widgets can do follows when the program has
// left the key to default processing: Alt with a menu's mnemonic opens that menu, F10 and Alt
// pressed and released alone give the menu bar the keyboard, and Ctrl+A, C, X and V in an edit
// box select, copy, cut and paste.

#include <QObject>

#include "platform/qt/native_windows.h"
#include "platform/win32.h"

class QKeyEvent;

namespace platform::qt {

struct CoreKey {
    UINT virtualKey = 0;  // 0 when the key has no virtual key of its own
    unsigned modifiers = 0;
    char character = 0;  // 0 when the key types nothing
};

// The virtual key, modifiers and character that a Qt key event stands for.
CoreKey CoreKeyOf(const QKeyEvent& event);

class KeyRouter : public QObject {
public:
    explicit KeyRouter(const NativeWindows& nativeWindows);

    // Widgets that keep their native keys: an editor the core has no window for.
    static void KeepNativeKeys(QWidget* widget);

    // A key message reached the core's default processing in the window.
    void DefaultKey(HWND window, UINT message, WPARAM key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Route(QKeyEvent& event);

    const NativeWindows& nativeWindows;
};

}  // namespace platform::qt
