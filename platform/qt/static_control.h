// SPDX-License-Identifier: MIT
#pragma once

// The STATIC control: a label aligned as its style says, or the icon of an SS_ICON static. A label
// can be told which control it labels, for screen readers.

#include "platform/qt/native_window.h"

class QLabel;

namespace platform::qt {

class StaticControl : public NativeWindow {
public:
    StaticControl(HWND handle, QWidget* parent);

    void Update(Change what) override;

    // Relates the label to the control it names, both ways.
    void Labels(QWidget* control);

private:
    void ShowContent();

    QLabel* label;
};

}  // namespace platform::qt
