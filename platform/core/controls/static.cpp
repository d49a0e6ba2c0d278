// SPDX-License-Identifier: MIT

// The STATIC class: a text label (SS_LEFT, SS_CENTER, SS_RIGHT) or an icon (SS_ICON). An icon
// static names its icon group by number in its window name and loads it from its instance.
//
// Not done yet: bitmaps, frames and rectangles, SS_NOTIFY clicks, mnemonics moving the focus to
// the next control.

#include "platform/core/controls/controls.h"
#include "platform/core/window.h"

namespace platform::core {

namespace {

struct StaticState : ControlState {
    HICON icon = nullptr;  // SS_ICON only
};

LRESULT Create(StaticState& state, const CREATESTRUCTA& create) {
    if ((static_cast<DWORD>(create.style) & SS_TYPEMASK) == SS_ICON && create.lpszName) {
        state.icon = LoadIconA(create.hInstance, create.lpszName);
    }
    return TRUE;
}

LRESULT SetIcon(HWND control, StaticState& state, WPARAM icon) {
    HICON previous = state.icon;
    state.icon = reinterpret_cast<HICON>(icon);
    Changed(control, Change::Repaint);
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT CALLBACK StaticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    StaticState* state = AttachedState<StaticState>(control, message);
    if (!state) {
        return DefWindowProcA(control, message, wParam, lParam);
    }
    switch (message) {
        case WM_NCCREATE:
            return Create(*state, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
        case STM_SETICON:
            return SetIcon(control, *state, wParam);
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(state->icon);
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        default:
            return DefWindowProcA(control, message, wParam, lParam);
    }
}

}  // namespace

void RegisterStaticClass() {
    RegisterBuiltinClass("STATIC", StaticProc);
}

HICON StaticIcon(HWND control) {
    StaticState* state = ControlOf<StaticState>(control);
    return state ? state->icon : nullptr;
}

}  // namespace platform::core
