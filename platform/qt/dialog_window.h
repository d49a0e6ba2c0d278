// SPDX-License-Identifier: MIT
#pragma once

// A dialog box: a window of its own above its owner, modal to it while it is shown, with the
// template's controls placed in its client area. Its close box goes to the core, which turns it
// into IDCANCEL. Screen readers see it as a modal dialog.

#include "platform/qt/frame_window.h"

class QAccessibleInterface;

namespace platform::qt {

class DialogWindow : public FrameWindow {
public:
    DialogWindow(HWND handle, QWidget* owner);

private:
    void ShowGeometry(const view::WindowState& record) override;
};

// What a screen reader is told of a dialog box's frame; null for any other object.
QAccessibleInterface* DialogAccessible(QObject* object);

}  // namespace platform::qt
