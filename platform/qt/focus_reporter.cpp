// SPDX-License-Identifier: MIT

// Clicks that move Qt's focus, told to the core.

#include "platform/qt/focus_reporter.h"

#include <QApplication>
#include <QFocusEvent>

#include "platform/driver.h"
#include "platform/qt/native_window.h"

namespace platform::qt {

FocusReporter::FocusReporter() {
    // A filter on the application sees events before their receivers do, so one reporter covers
    // every widget; the QApplication must already exist.
    qApp->installEventFilter(this);
}

bool FocusReporter::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first because the cast is valid only for a focus event.
    if (event->type() != QEvent::FocusIn ||
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    NativeWindow* window = widget ? NativeWindowOf(widget) : nullptr;
    // Windows without a parent are skipped, as is one that already has the core's focus.
    if (window && view::Parent(window->Handle()) && GetFocus() != window->Handle()) {
        input::FocusWindow(window->Handle());
    }
    return false;
}

}  // namespace platform::qt
