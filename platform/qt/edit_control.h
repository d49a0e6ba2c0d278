// Quillax window-system layer. Licensed under the project's licence.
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

    // The clipboard and select-all, which the core leaves to the native editor: 'A' selects all,
    // 'C' copies, 'X' cuts and 'V' pastes. A changed text goes back to the core.
    void RunNativeCommand(char command);

private:
    void ShowText();
    void ShowSelection();
    void ReportSelection();

    QLineEdit* line;
    bool showing = false;  // the widget is being set from the core, not by the user
};

}  // namespace platform::qt
