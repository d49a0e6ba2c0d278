// SPDX-License-Identifier: MIT

// WM_NOTIFY from a control to its parent.

#include "platform/core/window.h"

namespace platform::core {

LRESULT NotifyParent(HWND control, NMHDR& header, UINT code) {
    Window* window = FromHandle(control);
    if (!window || !window->parent) {
        return 0;
    }
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(window->controlId);
    header.code = code;
    return SendMessageA(window->parent->handle, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

}  // namespace platform::core
