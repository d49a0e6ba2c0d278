// SPDX-License-Identifier: MIT
#pragma once

// The LISTBOX control: the core's lines, in its order, nothing selectable. The horizontal scroll
// bar appears only once the program has set a horizontal extent wider than the box.

#include "platform/qt/native_window.h"

class QListWidget;

namespace platform::qt {

class ListBoxControl : public NativeWindow {
public:
    ListBoxControl(HWND handle, QWidget* parent);

    void Update(Change what) override;

private:
    void ShowLines();
    void ShowExtent();

    QListWidget* list;
};

}  // namespace platform::qt
