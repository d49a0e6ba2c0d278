// SPDX-License-Identifier: MIT

// Message boxes.

#include "platform/qt/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/driver.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_frame.h"

namespace platform::qt {
namespace {

// Shows a message box and waits in the event pump until it is hidden. The core decides which
// buttons appear, which is the default and which stands for closing. One table pairs answers with
// Qt's buttons, both to fill the box and to turn the click back into an answer.
struct BoxButton {
    int answer;
    QMessageBox::StandardButton button;
};

constexpr BoxButton BOX_BUTTONS[] = {{IDOK, QMessageBox::Ok},
                                     {IDYES, QMessageBox::Yes},
                                     {IDNO, QMessageBox::No},
                                     {IDCANCEL, QMessageBox::Cancel}};

}  // namespace

int RunMessageBox(EventPump& pump, QWidget* owner, const char* text, const char* caption, UINT type) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The icon is one value within the type's bits, so the mask comes first; a question icon falls
    // to the default and shows none.
    switch (type & MB_ICONMASK) {
        case MB_ICONERROR:
            icon = QMessageBox::Critical;
            break;
        case MB_ICONWARNING:
            icon = QMessageBox::Warning;
            break;
        case MB_ICONINFORMATION:
            icon = QMessageBox::Information;
            break;
        default:
            break;
    }
    QMessageBox box(icon, FromAnsi(caption), FromAnsi(text), QMessageBox::NoButton, owner, DIALOG_FRAME);
    for (const BoxButton& entry : BOX_BUTTONS) {
        if (!view::MessageBoxHasButton(type, entry.answer)) {
            continue;
        }
        QPushButton* button = box.addButton(entry.button);
        if (entry.answer == view::MessageBoxDefaultButton(type)) {
            box.setDefaultButton(button);
        }
        if (entry.answer == view::MessageBoxCloseAnswer(type)) {
            box.setEscapeButton(button);
        }
    }
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    box.setAccessibleName(FromAnsi(caption));
    box.show();
    // Showing the box does not block, so the pump runs here, while the box still lives on this
    // stack.
    pump.RunUntil([&box] { return !box.isVisible(); });
    QAbstractButton* clicked = box.clickedButton();
    for (const BoxButton& entry : BOX_BUTTONS) {
        if (clicked != nullptr && clicked == box.button(entry.button)) {
            return entry.answer;
        }
    }
    // Without a click on one of the table's buttons, the answer is that of a closed box.
    return view::MessageBoxCloseAnswer(type);
}

}  // namespace platform::qt
