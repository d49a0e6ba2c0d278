// SPDX-License-Identifier: MIT

// GetWindowPlacement, SetWindowPlacement and MonitorFromPoint, and the maximized state that
// ShowWindow and the driver change. The one screen is the driver's work area; as everywhere in
// the core, a top-level window's rectangle is its client area.
//
// Not done yet: minimized windows (a minimized placement is shown normally), more than one
// screen, and the placement's minimized and maximized positions.

#include "platform/core/window_placement.h"

#include <cstring>

#include "platform/core/core_state.h"

namespace platform::core {

namespace {

void MoveTo(Window& window, const RECT& rect) {
    MoveWindow(window.handle, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

bool Contains(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

void SetMaximized(Window& window, bool maximized) {
    if (window.parent || window.maximized == maximized) {
        return;
    }
    if (maximized) {
        window.normalRect = window.rect;
        window.maximized = true;
        MoveTo(window, CurrentDriver().WorkArea());
    } else {
        window.maximized = false;
        MoveTo(window, window.normalRect);
    }
}

LRESULT MaximizedByUser(Window& window, WPARAM maximized, LPARAM normal) {
    if (window.parent) {
        return 0;
    }
    window.maximized = maximized != 0;
    if (window.maximized && normal != 0) {
        std::memcpy(&window.normalRect, reinterpret_cast<const void*>(normal), sizeof window.normalRect);
    }
    return 0;
}

}  // namespace platform::core

using namespace platform::core;

BOOL GetWindowPlacement(HWND handle, WINDOWPLACEMENT* placement) {
    const Window* window = FromHandle(handle);
    if (!window || !placement) {
        return FALSE;
    }
    placement->flags = 0;
    placement->showCmd = !window->visible ? SW_HIDE : window->maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    placement->rcNormalPosition = window->maximized ? window->normalRect : window->rect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND handle, const WINDOWPLACEMENT* placement) {
    Window* window = FromHandle(handle);
    if (!window || !placement || placement->length != sizeof(WINDOWPLACEMENT)) {
        return FALSE;
    }
    if (window->maximized) {
        window->normalRect = placement->rcNormalPosition;
    } else {
        MoveTo(*window, placement->rcNormalPosition);
    }
    ShowWindow(handle, static_cast<int>(placement->showCmd));
    return TRUE;
}

HMONITOR MonitorFromPoint(POINT point, DWORD) {
    if (!Contains(platform::CurrentDriver().WorkArea(), point)) {
        return nullptr;
    }
    CoreState& state = State();
    if (!state.screen) {
        state.screen = NewHandle<HMONITOR>();
    }
    return state.screen;
}
