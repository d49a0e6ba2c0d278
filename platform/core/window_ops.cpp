// SPDX-License-Identifier: MIT

// Showing, enabling, moving and naming windows. For a top-level window the rectangle is its
// client area; the driver puts its frame, caption and menu bar around it.

#include <cstring>

#include "platform/core/core_state.h"
#include "platform/core/focus.h"
#include "platform/core/window_placement.h"
#include "platform/core/window_table.h"

using namespace platform::core;
using platform::Change;

namespace {

// Packs the client size the way WM_SIZE carries it, width in the low word and height in the high
// one: the rectangle {10, 20, 210, 120} gives 200 and 100. Each side keeps only its low 16 bits.
LPARAM ClientSize(const Window& window) {
    return MAKELPARAM(static_cast<WORD>(window.rect.right - window.rect.left),
                      static_cast<WORD>(window.rect.bottom - window.rect.top));
}

}  // namespace

BOOL IsWindow(HWND window) {
    return FromHandle(window) ? TRUE : FALSE;
}

// Returns whether the window was visible before the call, not whether the call worked, so FALSE
// also comes back for a handle without a live record.
BOOL ShowWindow(HWND handle, int showCommand) {
    Window* window = FromHandle(handle);
    if (!window) {
        return FALSE;
    }
    const BOOL wasVisible = window->visible ? TRUE : FALSE;
    const bool show = showCommand != SW_HIDE;
    // Other commands, such as SW_SHOW, leave the maximized state alone. Any move happens before
    // the visibility changes, so a window being shown already has its new rectangle when the
    // driver hears of it.
    if (showCommand == SW_SHOWMAXIMIZED || showCommand == SW_SHOWNORMAL || showCommand == SW_RESTORE) {
        SetMaximized(*window, showCommand == SW_SHOWMAXIMIZED);
    }
    if (window->visible != show) {
        window->visible = show;
        // Showing asks for a paint; hiding drops one that is still pending.
        window->needsPaint = show;
        Changed(handle, Change::Visibility);
    }
    if (show && !window->parent) {
        Activate(handle);
    }
    return wasVisible;
}

BOOL UpdateWindow(HWND handle) {
    Window* window = FromHandle(handle);
    if (!window) {
        return FALSE;
    }
    if (window->needsPaint && window->visible) {
        // Cleared before the call, so that a repaint requested while WM_PAINT is handled stays
        // pending instead of being wiped afterwards.
        window->needsPaint = false;
        CallWindowProcedure(*window, WM_PAINT, 0, 0);
    }
    return TRUE;
}

// One hidden window on the parent chain is enough for FALSE; owners are not looked at.
BOOL IsWindowVisible(HWND handle) {
    for (Window* window = FromHandle(handle); window; window = window->parent) {
        if (!window->visible) {
            return FALSE;
        }
        if (!window->parent) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL EnableWindow(HWND handle, BOOL enable) {
    Window* window = FromHandle(handle);
    if (!window) {
        return FALSE;
    }
    // The result is the earlier state inverted: TRUE means the window was disabled.
    const BOOL wasDisabled = window->enabled ? FALSE : TRUE;
    const bool enabled = enable != FALSE;
    if (window->enabled != enabled) {
        window->enabled = enabled;
        if (!enabled) {
            ForgetFocusWithin(*window);
        }
        Changed(handle, Change::Enabled);
        CallWindowProcedure(*window, WM_ENABLE, enabled ? TRUE : FALSE, 0);
    }
    return wasDisabled;
}

// Reads the window's own flag only; AcceptsInput is the check that also takes the parents into
// account.
BOOL IsWindowEnabled(HWND handle) {
    Window* window = FromHandle(handle);
    return window && window->enabled ? TRUE : FALSE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
    Window* window = FromHandle(handle);
    if (!window) {
        return FALSE;
    }
    // A negative size counts as 0: x 10 with width -5 gives left 10 and right 10, so the rectangle
    // is never inverted.
    window->rect = RECT{x, y, x + (width > 0 ? width : 0), y + (height > 0 ? height : 0)};
    Changed(handle, Change::Geometry);
    CallWindowProcedure(*window, WM_SIZE, 0, ClientSize(*window));
    // WM_SIZE has just run the window's procedure, which may have destroyed the window, so the
    // handle is looked up again before the record is changed.
    if (repaint && FromHandle(handle)) {
        window->needsPaint = true;
        Changed(handle, Change::Repaint);
    }
    return TRUE;
}

BOOL GetClientRect(HWND handle, LPRECT rect) {
    Window* window = FromHandle(handle);
    if (!window || !rect) {
        return FALSE;
    }
    *rect = RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    return TRUE;
}

BOOL GetWindowRect(HWND handle, LPRECT rect) {
    Window* window = FromHandle(handle);
    if (!window || !rect) {
        return FALSE;
    }
    *rect = window->rect;
    // A child's rectangle is relative to its parent's client area, so each parent's top left is
    // added on the way up: {10, 20, 110, 50} in a top-level window at (100, 200) becomes {110,
    // 220, 210, 250}.
    for (Window* parent = window->parent; parent; parent = parent->parent) {
        rect->left += parent->rect.left;
        rect->right += parent->rect.left;
        rect->top += parent->rect.top;
        rect->bottom += parent->rect.top;
    }
    return TRUE;
}

HWND GetParent(HWND handle) {
    Window* window = FromHandle(handle);
    if (!window) {
        return nullptr;
    }
    // The owner is the fallback for a window without a parent; with neither, the result is null.
    return ToHandle(window->parent ? window->parent : window->owner);
}

int GetDlgCtrlID(HWND handle) {
    Window* window = FromHandle(handle);
    return window && window->parent ? window->controlId : 0;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    return FromHandle(window)
               ? static_cast<BOOL>(SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)))
               : FALSE;
}

int GetWindowTextA(HWND window, LPSTR buffer, int bufferSize) {
    if (!buffer || bufferSize <= 0) {
        return 0;
    }
    // Leaves an empty string for the caller if the WM_GETTEXT handler writes nothing.
    buffer[0] = '\0';
    return static_cast<int>(
        SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(bufferSize), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) {
    return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}
