// SPDX-License-Identifier: MIT

// SetFocus, GetFocus, GetActiveWindow and activation.

#include "platform/core/focus.h"

#include "platform/core/core_state.h"
#include "platform/core/dialog_keys.h"
#include "platform/core/window_table.h"

namespace platform::core {

namespace {

// Moves the focus, telling the window that loses it and then the window that gains it.
HWND MoveFocus(HWND target) {
    auto& state = State();
    HWND previous = state.focus;
    // Setting the focus where it already is sends no messages and does not notify the driver.
    if (previous == target) {
        return previous;
    }
    // Stored before WM_KILLFOCUS goes out, so a handler that calls GetFocus already sees the new
    // window.
    state.focus = target;
    if (Window* old = FromHandle(previous)) {
        CallWindowProcedure(*old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(target), 0);
    }
    // The WM_KILLFOCUS handler may have moved the focus again or destroyed the target, so both are
    // checked afresh before the target is told it has gained the focus.
    if (Window* gained = FromHandle(target); gained && state.focus == target) {
        CallWindowProcedure(*gained, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
        Changed(target, Change::Focus);
        MarkDefaultButton(target);
    }
    return previous;
}

}  // namespace

void Activate(HWND handle) {
    Window* window = FromHandle(handle);
    if (!window) {
        return;
    }
    State().active = handle;
    if (!IsSameOrDescendant(window, FromHandle(State().focus))) {
        MoveFocus(handle);
    }
}

void ForgetFocusWithin(Window& window) {
    if (IsSameOrDescendant(&window, FromHandle(State().focus))) {
        MoveFocus(nullptr);
    }
}

void ForgetActivation(Window& window) {
    if (State().active != window.handle) {
        return;
    }
    // Cleared before the owner is activated, so no active window remains when there is no owner or
    // the owner is being destroyed too.
    State().active = nullptr;
    if (window.owner && !window.owner->destroyed) {
        Activate(window.owner->handle);
    }
}

}  // namespace platform::core

using namespace platform::core;

HWND SetFocus(HWND handle) {
    if (!handle) {
        return MoveFocus(nullptr);
    }
    Window* window = FromHandle(handle);
    if (!window || !AcceptsInput(handle)) {
        return nullptr;
    }
    Window* topLevel = TopLevelOf(window);
    // Set directly and not through Activate, which would first give the focus to the top-level
    // window itself and send an extra round of focus messages before the control got it.
    if (State().active != topLevel->handle) {
        State().active = topLevel->handle;
    }
    return MoveFocus(handle);
}

HWND GetFocus() {
    return FromHandle(State().focus) ? State().focus : nullptr;
}

HWND GetActiveWindow() {
    return FromHandle(State().active) ? State().active : nullptr;
}
