// SPDX-License-Identifier: MIT

// The frame of a dialog box, modal to its owner.

#include "platform/qt/dialog_window.h"

#include "platform/qt/ansi_text.h"

namespace platform::qt {

DialogWindow::DialogWindow(HWND handle, QWidget* owner) : FrameWindow(handle) {
    auto* frame = new CoreClosedFrame<QWidget>(handle, owner, Qt::Dialog);
    frame->setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    if (const core::Window* record = Record()) {
        frame->setWindowTitle(FromAnsi(record->text));
        frame->setAccessibleName(FromAnsi(record->text));
    }
    Adopt(frame);
}

// The template fixes the size; the user cannot resize a dialog frame.
void DialogWindow::ShowGeometry(const core::Window& record) {
    const QRect rect = RectOf(record.rect);
    Widget()->setFixedSize(rect.size());
    Widget()->move(rect.topLeft());
}

}  // namespace platform::qt
