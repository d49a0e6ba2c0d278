// SPDX-License-Identifier: MIT

// Caption, enabling and activation of the windows that have a frame of their own.

#include "platform/qt/frame_window.h"

#include "platform/qt/ansi_text.h"

namespace platform::qt {

void FrameWindow::Update(Change what) {
    const std::optional<view::WindowState> record = Record();
    QWidget* frame = Widget();
    if (!record || !frame) {
        return;
    }
    switch (what) {
        case Change::Geometry:
            ShowGeometry(*record);
            break;
        case Change::Text:
            frame->setWindowTitle(FromAnsi(record->text));
            break;
        case Change::Enabled:
            // A modal dialog disables its owner; the dialog's own modality keeps the user out,
            // and the owner keeps its colours as it would on the desktop the program was made for.
            break;
        case Change::Focus:
            frame->activateWindow();
            break;
        case Change::Visibility:
            NativeWindow::Update(what);
            // Showing a window forgets how its focus was moved; the program's is by keyboard.
            frame->setAttribute(Qt::WA_KeyboardFocusChange, record->visible);
            break;
        default:
            NativeWindow::Update(what);
            break;
    }
}

}  // namespace platform::qt
