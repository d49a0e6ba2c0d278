// SPDX-License-Identifier: MIT

// The keyboard in a modal dialog: Tab order, the default button, Esc, and the focus given to a
// control of a dialog.

#include <algorithm>

#include "platform/core/dialog_box.h"
#include "platform/core/dialog_keys.h"
#include "platform/core/window_table.h"

namespace platform::core {

namespace {

// Turns key messages of a modal dialog into focus moves and WM_COMMAND messages before the loop
// dispatches them. HandleDialogKey first asks the target control, through WM_GETDLGCODE, which
// keys it keeps for itself. Tab then goes through NextTabStop to FocusDialogControl, while Enter
// and Esc end in SendCommand. MarkDefaultButton works apart from that path, restyling the push
// buttons to match the focus.
bool TakesTabStop(const Window& control) {
    return (control.style & WS_TABSTOP) && control.visible && control.enabled;
}

// The next (or previous) tab stop after the focused control, in template order, wrapping round.
HWND NextTabStop(const Window& dialog, HWND focus, bool backward) {
    std::vector<Window*> stops;
    std::copy_if(dialog.children.begin(), dialog.children.end(), std::back_inserter(stops),
                 [](const Window* control) { return TakesTabStop(*control); });
    if (stops.empty()) {
        return nullptr;
    }
    auto current = std::find_if(stops.begin(), stops.end(),
                                [focus](const Window* control) { return control->handle == focus; });
    // The focus may be null or on a control that is no tab stop; Tab then enters at the first stop
    // and Shift+Tab at the last.
    if (current == stops.end()) {
        return (backward ? stops.back() : stops.front())->handle;
    }
    const std::size_t index = static_cast<std::size_t>(current - stops.begin());
    // The size is added before subtracting because the index is unsigned: with 3 stops, going back
    // from 0 gives (0 + 3 - 1) % 3 = 2.
    const std::size_t next =
        backward ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size();
    return stops[next]->handle;
}

bool IsPushButton(const Window& control) {
    const DWORD type = control.style & BS_TYPEMASK;
    return control.className == "BUTTON" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// The button Enter presses: the focused push button, else the BS_DEFPUSHBUTTON, else IDOK.
int DefaultButtonId(const Window& dialog, HWND focus) {
    // A focused window nested deeper than a direct child is passed over, and the search below
    // decides.
    if (Window* focused = FromHandle(focus); focused && focused->parent == &dialog) {
        const LRESULT code = SendMessageA(focus, WM_GETDLGCODE, 0, 0);
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
            return focused->controlId;
        }
    }
    for (Window* control : dialog.children) {
        if (control->className == "BUTTON" && (control->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            return control->controlId;
        }
    }
    return IDOK;
}

void SendCommand(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    // A disabled button swallows the command, but a missing one does not: Esc still sends
    // IDCANCEL, with a null lParam, in a dialog that has no such button.
    if (button && !IsWindowEnabled(button)) {
        return;
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

bool IsDialogCharacter(WPARAM character) {
    return character == '\t' || character == '\r' || character == 0x1B;
}

}  // namespace

void MarkDefaultButton(HWND focus) {
    Window* focused = FromHandle(focus);
    Window* dialog = focused ? focused->parent : nullptr;
    if (!dialog || !dialog->isDialog) {
        return;
    }
    const int wanted = IsPushButton(*focused) ? focused->controlId : TemplateDefaultButton(dialog->handle);
    // Iterates over a copy, since the messages sent below run window procedures that could add or
    // remove children and invalidate the loop's iterators.
    const std::vector<Window*> controls = dialog->children;
    for (Window* control : controls) {
        if (IsPushButton(*control)) {
            SendMessageA(control->handle, BM_SETSTYLE,
                         control->controlId == wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        }
    }
}

void FocusDialogControl(HWND control) {
    if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        SendMessageA(control, EM_SETSEL, 0, -1);
    }
    SetFocus(control);
}

bool HandleDialogKey(HWND dialogHandle, const MSG& message) {
    Window* dialog = FromHandle(dialogHandle);
    Window* target = FromHandle(message.hwnd);
    if (!dialog || !target || !IsSameOrDescendant(dialog, target)) {
        return false;
    }
    if (message.message != WM_KEYDOWN && message.message != WM_CHAR) {
        return false;
    }
    // The dialog window itself is not asked, so with code 0 it claims no key.
    const LRESULT code = target == dialog ? 0 : SendMessageA(message.hwnd, WM_GETDLGCODE, message.wParam, 0);
    // Returning false hands the key back to the loop, which translates and dispatches it to the
    // control.
    if (code & DLGC_WANTALLKEYS) {
        return false;
    }
    if (message.message == WM_CHAR) {
        // The characters of Tab, Enter and Esc follow keys the dialog has already acted on.
        return IsDialogCharacter(message.wParam) && !(message.wParam == '\t' && (code & DLGC_WANTTAB));
    }
    switch (message.wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) {
                return false;
            }
            // With no tab stop the focus stays put, yet the key still counts as handled.
            if (HWND next = NextTabStop(*dialog, GetFocus(),
                                        (GetKeyState(static_cast<int>(VK_SHIFT)) & 0x8000) != 0)) {
                FocusDialogControl(next);
            }
            return true;
        case VK_RETURN:
            SendCommand(dialogHandle, DefaultButtonId(*dialog, GetFocus()));
            return true;
        case VK_ESCAPE:
            SendCommand(dialogHandle, IDCANCEL);
            return true;
        default:
            return false;
    }
}

}  // namespace platform::core
