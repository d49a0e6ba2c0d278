// SPDX-License-Identifier: MIT

// A dialog's controls found by their identifiers.

#include "platform/core/window_table.h"

using namespace platform::core;

// Finds a dialog's control by number among its direct children, where the first match wins, and
// sends messages through that lookup.
HWND GetDlgItem(HWND dialog, int controlId) {
    Window* window = FromHandle(dialog);
    if (!window) {
        return nullptr;
    }
    for (Window* control : window->children) {
        if (control->controlId == controlId) {
            return control->handle;
        }
    }
    return nullptr;
}

LRESULT SendDlgItemMessageA(HWND dialog, int controlId, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, controlId);
    // A missing control gives 0, which looks the same as a control answering 0.
    return control ? SendMessageA(control, message, wParam, lParam) : 0;
}
