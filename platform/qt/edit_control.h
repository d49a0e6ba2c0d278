// SPDX-License-Identifier: MIT
#pragma once

// The EDIT control, single line. The core keeps the text, the caret and the limit and does the
// typing; the line edit shows them. What only a native editor can do (a paste from its menu, an
// input method, a caret placed with the mouse) is reported back to the core.

#include "platform/qt/native_window.h"

class QLineEdit;

namespace platform::qt {

class EditControl : public NativeWindow {
public:
    EditControl(HWND handle, QWidget* parent);

    void Update(Change what) override;
    void Settle() override;

    // A key the core's edit box left to default processing: with Ctrl alone, A selects all, C
    // copies, X cuts and V pastes, on the core's selection. A changed text goes back to the core.
    void DefaultKey(WPARAM key);

private:
    void ShowText();
    void ShowSelection();
    void ReportText(const QString& text);
    void ReportSelection();

    QLineEdit* line;
    bool actingOnKey = false;  // a key the program left to default processing is changing the text
};

}  // namespace platform::qt
