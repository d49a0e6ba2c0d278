// SPDX-License-Identifier: MIT
#pragma once

// The in-place editor over an item's label while the core has it open. The core has no window for
// it, so it keeps Qt's own keys for typing; Enter ends the edit with the text, Esc and the focus
// going elsewhere end it cancelled. The core decides what becomes of the text.

#include <QLineEdit>

#include "platform/win32.h"

namespace platform::qt {

class LabelEditor : public QLineEdit {
public:
    LabelEditor(HWND list, const QString& text, QWidget* parent);

    // The core closed the editor: nothing more is reported.
    void Dismiss();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Finish(bool keepText);

    HWND list;
    bool finished = false;
};

}  // namespace platform::qt
