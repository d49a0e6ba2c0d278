// SPDX-License-Identifier: MIT

// What every native window shares: geometry, visibility, enabling, focus.

#include "platform/qt/native_window.h"

#include <QVariant>

namespace platform::qt {
namespace {

constexpr const char* NATIVE_WINDOW_PROPERTY = "quillaxNativeWindow";

}  // namespace

NativeWindow::~NativeWindow() {
    if (widget) {
        widget->setProperty(NATIVE_WINDOW_PROPERTY, QVariant());
        delete widget;
    }
}

void NativeWindow::Adopt(QWidget* shown) {
    widget = shown;
    widget->setProperty(NATIVE_WINDOW_PROPERTY, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    Update(Change::Geometry);
    Update(Change::Enabled);
    Update(Change::Visibility);
}

void NativeWindow::Update(Change what) {
    const std::optional<view::WindowState> record = Record();
    if (!record || !widget) {
        return;
    }
    switch (what) {
        case Change::Geometry:
            widget->setGeometry(RectOf(record->rect));
            break;
        case Change::Visibility:
            widget->setVisible(record->visible);
            break;
        case Change::Enabled:
            widget->setEnabled(record->enabled);
            break;
        case Change::Focus:
            // The focus moves by the program's keys and rules, never by Qt's own Tab handling,
            // so the window is told that the keyboard moved it: the style then draws the mark.
            widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            widget->setFocus(Qt::OtherFocusReason);
            break;
        default:
            break;
    }
}

QRect RectOf(const RECT& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// The search stops at the first window: a menu or a file dialog is a window of its own, even
// where Qt makes it the child of one of ours.
NativeWindow* NativeWindowOf(QWidget* widget) {
    for (QWidget* at = widget; at; at = at->parentWidget()) {
        const QVariant value = at->property(NATIVE_WINDOW_PROPERTY);
        if (value.isValid()) {
            return reinterpret_cast<NativeWindow*>(value.value<quintptr>());
        }
        if (at->isWindow()) {
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace platform::qt
