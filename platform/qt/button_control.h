// SPDX-License-Identifier: MIT
#pragma once

// The BUTTON control: a push button, the dialog's default button drawn as such, or a check box.
// A click goes to the core, which toggles a check box and tells the parent; the widget only shows
// the state the core keeps.

#include "platform/qt/native_window.h"

class QAbstractButton;

namespace platform::qt {

class ButtonControl : public NativeWindow {
public:
    ButtonControl(HWND handle, QWidget* parent);

    void Update(Change what) override;

private:
    QAbstractButton* button;
};

}  // namespace platform::qt
