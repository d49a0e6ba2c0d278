// SPDX-License-Identifier: MIT

// The frame of a dialog box, modal to its owner.

#include "platform/qt/dialog_window.h"

#include <QAccessibleWidget>

#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_frame.h"

namespace platform::qt {
namespace {

class DialogFrame : public CoreClosedFrame<QWidget> {
public:
    DialogFrame(HWND handle, QWidget* owner) : CoreClosedFrame<QWidget>(handle, owner, DIALOG_FRAME) {}
};

// Qt takes a plain widget with a frame of its own for a filler. Every dialog of the program runs
// modally, a dialog without an owner too: it keeps the whole program waiting.
class DialogFrameAccessible : public QAccessibleWidget {
public:
    explicit DialogFrameAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Dialog) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = true;
        return state;
    }
};

}  // namespace

DialogWindow::DialogWindow(HWND handle, QWidget* owner) : FrameWindow(handle) {
    auto* frame = new DialogFrame(handle, owner);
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

QAccessibleInterface* DialogAccessible(QObject* object) {
    auto* frame = dynamic_cast<DialogFrame*>(object);
    return frame ? new DialogFrameAccessible(frame) : nullptr;
}

}  // namespace platform::qt
