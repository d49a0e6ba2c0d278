// SPDX-License-Identifier: MIT
#pragma once

// Keeps a line edit to the characters of the program's code page: a typed, pasted or composed
// character that the code page cannot hold is refused with the system's beep, so what the box
// shows is what the program receives.

#include <QValidator>

namespace platform::qt {

class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

// The beep for a character refused where it was typed.
void RefuseCharacter();

}  // namespace platform::qt
