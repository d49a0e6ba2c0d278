// SPDX-License-Identifier: MIT

// The BUTTON class: push buttons, default push buttons and check boxes. A click (the driver's
// click, BM_CLICK, or Space while the button has the focus) toggles an automatic check box and
// sends WM_COMMAND with BN_CLICKED to the parent.
//
// Not done yet: radio buttons, group boxes, three-state boxes, owner drawing, BN_ notifications
// other than BN_CLICKED.

#include "platform/core/controls/controls.h"
#include "platform/core/window.h"

namespace platform::core {

namespace {

struct ButtonState : ControlState {
    bool checked = false;  // check boxes only
};

DWORD Kind(HWND button) {
    Window* window = FromHandle(button);
    return window ? window->style & BS_TYPEMASK : BS_PUSHBUTTON;
}

void SetChecked(HWND button, ButtonState& state, bool checked) {
    if (state.checked != checked) {
        state.checked = checked;
        Changed(button, Change::Check);
    }
}

LRESULT Click(HWND button, ButtonState& state) {
    Window* window = FromHandle(button);
    if (!window || !window->parent || !AcceptsInput(button)) {
        return 0;
    }
    if (Kind(button) == BS_AUTOCHECKBOX) {
        SetChecked(button, state, !state.checked);
    }
    SendMessageA(window->parent->handle, WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(window->controlId), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    return 0;
}

// The dialog manager moves the default look from button to button with the focus.
LRESULT SetStyle(HWND button, WPARAM style) {
    Window* window = FromHandle(button);
    const DWORD type = static_cast<DWORD>(style) & BS_TYPEMASK;
    if (window && (window->style & BS_TYPEMASK) != type) {
        window->style = (window->style & ~BS_TYPEMASK) | type;
        Changed(button, Change::Style);
    }
    return 0;
}

LRESULT DialogCode(HWND button) {
    switch (Kind(button)) {
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        default:
            return DLGC_BUTTON;
    }
}

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonState* state = AttachedState<ButtonState>(button, message);
    if (!state) {
        return DefWindowProcA(button, message, wParam, lParam);
    }
    switch (message) {
        case WMP_CLICKBUTTON:
        case BM_CLICK:
            return Click(button, *state);
        case WM_KEYDOWN:
            return wParam == VK_SPACE ? Click(button, *state) : 0;
        case BM_SETCHECK:
            if (IsCheckBox(button)) {
                SetChecked(button, *state, wParam == BST_CHECKED);
            }
            return 0;
        case BM_GETCHECK:
            return state->checked ? BST_CHECKED : BST_UNCHECKED;
        case BM_SETSTYLE:
            return SetStyle(button, wParam);
        case WM_GETDLGCODE:
            return DialogCode(button);
        default:
            return DefWindowProcA(button, message, wParam, lParam);
    }
}

}  // namespace

void RegisterButtonClass() {
    RegisterBuiltinClass("BUTTON", ButtonProc);
}

bool IsCheckBox(HWND button) {
    const DWORD kind = Kind(button);
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX;
}

bool ButtonChecked(HWND button) {
    ButtonState* state = ControlOf<ButtonState>(button);
    return state && state->checked;
}

}  // namespace platform::core
