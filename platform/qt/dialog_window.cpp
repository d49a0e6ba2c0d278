// SPDX-License-Identifier: MIT

// The frame of a dialog box, modal to its owner.

#include "platform/qt/dialog_window.h"

#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_frame.h"

namespace platform::qt {

DialogWindow::DialogWindow(HWND handle, QWidget* owner) : FrameWindow(handle) {
    auto* frame = new CoreClosedFrame<QWidget>(handle, owner, DIALOG_FRAME);
    frame->setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    if (const std::optional<view::WindowState> record = Record()) {
        frame->setWindowTitle(FromAnsi(record->text));
        frame->setAccessibleName(FromAnsi(record->text));
    }
    Adopt(frame);
}

// The template fixes the size; the user cannot resize a dialog frame. The rectangle is the client
// area, and the desktop's caption and border go around it.
void DialogWindow::ShowGeometry(const view::WindowState& record) {
    const QRect rect = RectOf(record.rect);
    Widget()->setFixedSize(rect.size());
    Widget()->setGeometry(rect);
}

}  // namespace platform::qt
