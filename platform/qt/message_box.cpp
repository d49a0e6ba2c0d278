// SPDX-License-Identifier: MIT

// Message boxes.

#include "platform/qt/message_box.h"

#include <QMessageBox>

#include "platform/qt/ansi_text.h"

namespace platform::qt {

int RunMessageBox(EventPump& pump, const char* text, const char* caption, UINT type) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (type & MB_ICONERROR) {
        icon = QMessageBox::Critical;
    } else if (type & MB_ICONINFORMATION) {
        icon = QMessageBox::Information;
    }
    QMessageBox box(icon, FromAnsi(caption), FromAnsi(text), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setAccessibleName(FromAnsi(caption));
    box.show();
    pump.RunUntil([&box] { return !box.isVisible(); });
    return IDOK;
}

}  // namespace platform::qt
