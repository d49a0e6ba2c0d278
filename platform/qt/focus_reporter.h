// SPDX-License-Identifier: MIT
#pragma once

// A click that puts Qt's focus into a control (an edit box, a list box) tells the core, so the
// keys that follow go where the user sees the caret. Controls whose clicks the core hears of
// already (buttons, the list view) are told twice, which changes nothing.

#include <QObject>

namespace platform::qt {

class FocusReporter : public QObject {
public:
    FocusReporter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform::qt
