// Quillax window-system layer. Licensed under the project's licence.
#pragma once

// Every key pressed in a window of the program goes to the core first, as the key and the
// character it types; Qt's own shortcuts never see it. The core's controls do what a key means
// (typing, moving, choosing). Alt with a menu's mnemonic and F10 open the menu bar once the program
// has taken the key, as default processing does on the desktop the program was made for.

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

    // Opens the menu that a key left for default processing asked for, if its window can still
    // take it. Called once the program has taken all input.
    void FinishMenuKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Route(QWidget* widget, QKeyEvent& event);

    QtDriver& driver;
    HWND menuWindow = nullptr;  // the window whose menu a key asked for
    char menuMnemonic = 0;      // 0 with menuWindow set: F10, the first menu
};

}  // namespace platform::qt
