// SPDX-License-Identifier: MIT

// Push buttons and check boxes that show the core's state and report clicks.

#include "platform/qt/button_control.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/driver.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/fonts.h"
#include "platform/qt/mnemonics.h"

namespace platform::qt {
namespace {

// The core toggles the box; the widget waits to be told.
class CoreCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // A click calls this to flip the mark. Left empty, the click is still signalled, but the mark
    // changes only when Update calls setChecked with the core's state.
    void nextCheckState() override {}
};

}  // namespace

ButtonControl::ButtonControl(HWND handle, QWidget* parent) : NativeWindow(handle) {
    const std::optional<view::WindowState> record = Record();
    const DWORD style = record ? record->style : 0;
    if (view::ButtonIsCheckBox(handle)) {
        button = new CoreCheckBox(parent);
    } else {
        auto* push = new QPushButton(parent);
        // An auto-default button in a QDialog becomes the default when it gets focus; switched
        // off, the style alone decides.
        push->setAutoDefault(false);
        // The type is a number in the masked bits, not a set of flags, so it is compared whole:
        // BS_AUTOCHECKBOX is 3 and contains the bit of BS_DEFPUSHBUTTON, 1.
        push->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        button = push;
    }
    if (record) {
        button->setFont(FontOf(record->font));
    }
    button->setFocusPolicy(Qt::ClickFocus);
    // The handler captures only the handle, and the connection ends with the button. setChecked
    // does not emit clicked, so showing the core's state never comes back as a click.
    QObject::connect(button, &QAbstractButton::clicked, button, [handle] { input::ClickButton(handle); });
    Adopt(button);
    Update(Change::Text);
    Update(Change::Check);
}

void ButtonControl::Update(Change what) {
    const std::optional<view::WindowState> record = Record();
    if (!record) {
        return;
    }
    switch (what) {
        case Change::Text: {
            const QString text = FromAnsi(record->text);
            button->setText(text);
            button->setAccessibleName(WithoutMnemonicMarks(text));
            break;
        }
        case Change::Check:
            // Has no effect on a push button, which is not checkable.
            button->setChecked(view::ButtonChecked(handle));
            break;
        case Change::Style:
            if (auto* push = qobject_cast<QPushButton*>(button)) {
                push->setDefault((record->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            }
            break;
        default:
            NativeWindow::Update(what);
            break;
    }
}

}  // namespace platform::qt
