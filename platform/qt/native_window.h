// SPDX-License-Identifier: MIT
#pragma once

// The native widget that shows one core window. The core's record is the truth; a native window
// reads it when the core says something changed, and feeds what the user does back as input.

#include <QPointer>
#include <QWidget>

#include <optional>

#include "platform/driver.h"

namespace platform::qt {

// A widget can go before its native window (with its parent's widget); the native window then
// finds it gone and deletes nothing.
class NativeWindow {
public:
    explicit NativeWindow(HWND handle) : handle(handle) {}
    virtual ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND Handle() const { return handle; }
    std::optional<view::WindowState> Record() const { return view::StateOf(handle); }

    QWidget* Widget() const { return widget; }
    // Where the window's children go: the client area.
    virtual QWidget* ClientArea() const { return widget; }

    // Brings the widget in line with the record after a change; the base shows geometry,
    // visibility, enabling and focus of a child control.
    virtual void Update(Change what);

    // Called when the program has taken all input and waits again: a chance to show state the
    // core changes without telling (a caret moved by a key).
    virtual void Settle() {}

protected:
    // Takes ownership of the widget and shows the record's state in it.
    void Adopt(QWidget* shown);

    const HWND handle;

private:
    QPointer<QWidget> widget;
};

// A core rectangle as Qt's.
QRect RectOf(const RECT& rect);

// The native window that shows a widget, looking through the widget's parents; null for widgets
// that show no core window (a menu, a file dialog).
NativeWindow* NativeWindowOf(QWidget* widget);

}  // namespace platform::qt
