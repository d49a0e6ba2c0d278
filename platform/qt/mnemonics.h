// SPDX-License-Identifier: MIT
#pragma once

// Mnemonic marks in labels: "&" before the letter a user presses with Alt, "&&" for an ampersand.

#include <QChar>
#include <QString>

namespace platform::qt {

// The label as read aloud or shown without an underline.
QString WithoutMnemonicMarks(const QString& label);

// The marked letter in lower case; a null character when the label has none.
QChar MnemonicOf(const QString& label);

}  // namespace platform::qt
