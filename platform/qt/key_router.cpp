// SPDX-License-Identifier: MIT

// Key events routed to the core, and the native part of the keys it leaves alone.

#include "platform/qt/key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>

#include "platform/driver.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/ansi_validator.h"
#include "platform/qt/edit_control.h"
#include "platform/qt/native_window.h"
#include "platform/qt/top_level_window.h"

namespace platform::qt {
namespace {

constexpr const char* NATIVE_KEYS_PROPERTY = "quillaxNativeKeys";

UINT VirtualKeyOf(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<UINT>('A' + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<UINT>('0' + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    }
    switch (key) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            return VK_OEM_2;
        default:
            return 0;
    }
}

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

}  // namespace

CoreKey CoreKeyOf(const QKeyEvent& event) {
    CoreKey key;
    key.virtualKey = VirtualKeyOf(event.key());
    const Qt::KeyboardModifiers held = event.modifiers();
    key.modifiers = ((held & Qt::ShiftModifier) ? ModShift : ModNone) |
                    ((held & Qt::ControlModifier) ? ModCtrl : ModNone) |
                    ((held & Qt::AltModifier) ? ModAlt : ModNone);
    const QString text = event.text();
    if (text.size() == 1 && FitsAnsi(text)) {
        key.character = ToAnsi(text)[0];
    }
    // With Ctrl a letter types its control character, whatever the toolkit reports as text, and
    // nothing else types at all.
    if ((key.modifiers & ModCtrl) && !(key.modifiers & ModAlt)) {
        if (key.virtualKey >= 'A' && key.virtualKey <= 'Z') {
            key.character = static_cast<char>(key.virtualKey - 'A' + 1);
        } else if (static_cast<unsigned char>(key.character) >= 0x20) {
            key.character = 0;
        }
    }
    return key;
}

KeyRouter::KeyRouter(const NativeWindows& nativeWindows) : nativeWindows(nativeWindows) {
    qApp->installEventFilter(this);
}

void KeyRouter::KeepNativeKeys(QWidget* widget) {
    widget->setProperty(NATIVE_KEYS_PROPERTY, true);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->property(NATIVE_KEYS_PROPERTY).toBool() || !NativeWindowOf(widget)) {
        return false;
    }
    auto& key = static_cast<QKeyEvent&>(*event);
    if (type == QEvent::ShortcutOverride) {
        // Claiming the key keeps Qt from treating it as a shortcut (a mnemonic, a menu key), so
        // it arrives as a key press and goes to the core.
        key.accept();
    } else if (type == QEvent::KeyPress) {
        Route(key);
    } else if (key.key() == Qt::Key_Alt && !key.isAutoRepeat()) {
        input::KeyUp(VK_MENU, ModNone);
    }
    return true;
}

// Of the modifier keys only Alt, and Shift or Ctrl pressed with it, reach the core: they tell a
// press of Alt alone, the menu bar's key, from Alt used with another key.
void KeyRouter::Route(QKeyEvent& event) {
    if (IsModifierKey(event.key())) {
        const CoreKey held = CoreKeyOf(event);
        if (event.key() == Qt::Key_Alt && !event.isAutoRepeat()) {
            input::Key(VK_MENU, held.modifiers | ModAlt, 0);
        } else if ((held.modifiers & ModAlt) &&
                   (event.key() == Qt::Key_Shift || event.key() == Qt::Key_Control)) {
            input::Key(event.key() == Qt::Key_Shift ? VK_SHIFT : VK_CONTROL, held.modifiers, 0);
        }
        return;
    }
    const CoreKey key = CoreKeyOf(event);
    const QString text = event.text();
    if (text.size() == 1 && text[0].isPrint() && !FitsAnsi(text)) {
        RefuseCharacter();  // a character the code page cannot hold types nothing
    }
    if (key.virtualKey != 0 || key.character != 0) {
        input::Key(key.virtualKey, key.modifiers, key.character);
    }
}

// Alt with a letter arrives as WM_SYSCHAR and opens that menu of the top-level window the key
// was for; F10 (WM_SYSKEYDOWN) and Alt released alone (WM_SYSKEYUP) give its bar the keyboard.
// A plain key down is an edit box's to act on.
void KeyRouter::DefaultKey(HWND window, UINT message, WPARAM key) {
    if (message == WM_KEYDOWN) {
        if (auto* edit = dynamic_cast<EditControl*>(nativeWindows.Find(window))) {
            edit->DefaultKey(key);
        }
        return;
    }
    const bool mnemonic = message == WM_SYSCHAR && key > ' ';
    const bool menuKey =
        (message == WM_SYSKEYDOWN && key == VK_F10) || (message == WM_SYSKEYUP && key == VK_MENU);
    if (!mnemonic && !menuKey) {
        return;
    }
    auto* topLevel = dynamic_cast<TopLevelWindow*>(nativeWindows.Find(view::TopLevel(window)));
    if (topLevel && mnemonic) {
        topLevel->OpenMenu(static_cast<char>(key));
    } else if (topLevel) {
        topLevel->EnterMenuKeyboardMode();
    }
}

}  // namespace platform::qt
