// SPDX-License-Identifier: MIT

// Line edits held to the code page.

#include "platform/qt/ansi_validator.h"

#include <QApplication>

#include "platform/qt/ansi_text.h"

namespace platform::qt {

QValidator::State AnsiValidator::validate(QString& input, int&) const {
    if (FitsAnsi(input)) {
        return Acceptable;
    }
    RefuseCharacter();
    return Invalid;
}

void RefuseCharacter() {
    QApplication::beep();
}

}  // namespace platform::qt
