// Quillax window-system layer. Licensed under the project's licence.

// The frame of a dialog box, modal to its owner.

#include "platform/qt/dialog_window.h"

#include <QCloseEvent>

#include "platform/qt/ansi_text.h"
#include "platform/qt/feed.h"

namespace platform::qt {
namespace {

class DialogFrame : public QWidget {
public:
    DialogFrame(HWND handle, QWidget* owner) : QWidget(owner, Qt::Dialog), handle(handle) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        feed::CloseWindow(handle);
    }

private:
    HWND handle;
};

}  // namespace

DialogWindow::DialogWindow(HWND handle, QWidget* owner) : NativeWindow(handle) {
    auto* frame = new DialogFrame(handle, owner);
    frame->setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    if (const core::Window* record = Record()) {
        frame->setWindowTitle(FromAnsi(record->text));
        frame->setAccessibleName(FromAnsi(record->text));
    }
    Adopt(frame);
}

void DialogWindow::Update(Change what) {
    const core::Window* record = Record();
    QWidget* frame = Widget();
    if (!record || !frame) {
        return;
    }
    switch (what) {
        case Change::Geometry: {
            // The template fixes the size; the user cannot resize a dialog frame.
            const QSize size(record->rect.right - record->rect.left, record->rect.bottom - record->rect.top);
            frame->setFixedSize(size);
            frame->move(record->rect.left, record->rect.top);
            break;
        }
        case Change::Text:
            frame->setWindowTitle(FromAnsi(record->text));
            break;
        case Change::Enabled:
            break;
        case Change::Focus:
            frame->activateWindow();
            break;
        default:
            NativeWindow::Update(what);
            break;
    }
}

}  // namespace platform::qt
