// SPDX-License-Identifier: MIT

// Reading the mnemonic marks of labels.

#include "platform/qt/mnemonics.h"

namespace platform::qt {

// Both scans take an ampersand together with the character after it: "&&&File" is shown as "&File"
// and its mnemonic is f. An ampersand at the very end is plain text.
QString WithoutMnemonicMarks(const QString& label) {
    QString shown;
    shown.reserve(label.size());
    for (qsizetype at = 0; at < label.size(); ++at) {
        if (label[at] == QLatin1Char('&') && at + 1 < label.size()) {
            ++at;
        }
        shown.append(label[at]);
    }
    return shown;
}

QChar MnemonicOf(const QString& label) {
    for (qsizetype at = 0; at + 1 < label.size(); ++at) {
        if (label[at] != QLatin1Char('&')) {
            continue;
        }
        if (label[at + 1] != QLatin1Char('&')) {
            return label[at + 1].toLower();
        }
        // Steps over the pair's second ampersand, or "R&&D" would give d.
        ++at;
    }
    return {};
}

}  // namespace platform::qt
