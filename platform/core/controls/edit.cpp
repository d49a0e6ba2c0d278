// SPDX-License-Identifier: MIT

// The EDIT class, single line: typing inserts at the caret or replaces the selection, Backspace,
// Delete, Home, End, Left and Right (with Shift to extend the selection), EM_LIMITTEXT, and text
// and caret reported by a driver's native editor. The limit refuses typed characters beyond it;
// text put in with WM_SETTEXT is not cut to it. Every change sends EN_CHANGE to the parent. Keys
// and control characters the box does not handle go on to default processing, where a driver
// gives them its native editor's meaning (the clipboard keys, for one).
//
// Not done yet: multi-line boxes, a clipboard of its own, undo, password and read-only styles,
// word moves with Ctrl, scrolling the text (the driver shows it).

#include <algorithm>
#include <cstring>

#include "platform/core/controls/controls.h"
#include "platform/core/window.h"

namespace platform::core {

namespace {

constexpr std::size_t NO_LIMIT = 0x7FFFFFFE;

struct EditState : ControlState {
    std::size_t limit = NO_LIMIT;  // characters the user may enter
    std::size_t anchor = 0;        // the fixed end of the selection
    std::size_t caret = 0;         // the moving end; equal to anchor when nothing is selected
};

std::size_t SelectionStart(const EditState& state) {
    return std::min(state.anchor, state.caret);
}
std::size_t SelectionEnd(const EditState& state) {
    return std::max(state.anchor, state.caret);
}

void NotifyChange(Window& edit) {
    Changed(edit.handle, Change::Text);
    if (edit.parent) {
        SendMessageA(edit.parent->handle, WM_COMMAND,
                     MAKEWPARAM(static_cast<WORD>(edit.controlId), EN_CHANGE),
                     reinterpret_cast<LPARAM>(edit.handle));
    }
}

// Replaces the selection with the text, unless the result would pass the limit.
bool ReplaceSelection(Window& edit, EditState& state, const std::string& text) {
    const std::size_t start = SelectionStart(state);
    const std::size_t end = SelectionEnd(state);
    if (!text.empty() && edit.text.size() - (end - start) + text.size() > state.limit) {
        return false;
    }
    if (text.empty() && start == end) {
        return false;
    }
    edit.text.replace(start, end - start, text);
    state.anchor = state.caret = start + text.size();
    NotifyChange(edit);
    return true;
}

// False for a character the box does not type.
bool TypeCharacter(Window& edit, EditState& state, WPARAM character) {
    // Control characters (Backspace among them) are handled as keys, not typed.
    if (character < 0x20 || character == 0x7F || character > 0xFF) {
        return false;
    }
    ReplaceSelection(edit, state, std::string(1, static_cast<char>(character)));
    return true;
}

void MoveCaret(EditState& state, std::size_t position, bool extend) {
    state.caret = position;
    if (!extend) {
        state.anchor = position;
    }
}

// False for a key the box does not handle.
bool PressKey(Window& edit, EditState& state, WPARAM key) {
    const bool extend = (GetKeyState(static_cast<int>(VK_SHIFT)) & 0x8000) != 0;
    const std::size_t length = edit.text.size();
    const bool selected = state.anchor != state.caret;
    switch (key) {
        case VK_BACK:
            if (!selected && state.caret > 0) {
                state.anchor = state.caret - 1;
            }
            ReplaceSelection(edit, state, "");
            return true;
        case VK_DELETE:
            if (!selected && state.caret < length) {
                state.anchor = state.caret + 1;
            }
            ReplaceSelection(edit, state, "");
            return true;
        case VK_HOME:
            MoveCaret(state, 0, extend);
            return true;
        case VK_END:
            MoveCaret(state, length, extend);
            return true;
        case VK_LEFT:
            MoveCaret(state,
                      (!extend && selected) ? SelectionStart(state) : (state.caret > 0 ? state.caret - 1 : 0),
                      extend);
            return true;
        case VK_RIGHT:
            MoveCaret(state, (!extend && selected) ? SelectionEnd(state) : std::min(state.caret + 1, length),
                      extend);
            return true;
        default:
            return false;
    }
}

LRESULT SetText(Window& edit, EditState& state, WPARAM wParam, LPARAM lParam) {
    DefWindowProcA(edit.handle, WM_SETTEXT, wParam, lParam);
    state.anchor = state.caret = 0;
    NotifyChange(edit);
    return TRUE;
}

// A native editor changed the text and put the caret where the change ended. A change that would
// pass the limit is refused and the driver is told to show the kept text again; shortening a text
// that is already longer than the limit is allowed, as deleting is when typing.
LRESULT TakeNativeText(Window& edit, EditState& state, WPARAM caret, LPARAM lParam) {
    const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    if (text.size() > state.limit && text.size() > edit.text.size()) {
        Changed(edit.handle, Change::Text);
        return 0;
    }
    if (text != edit.text) {
        edit.text = text;
        state.anchor = state.caret = std::min<std::size_t>(caret, text.size());
        NotifyChange(edit);
    }
    return 0;
}

LRESULT SetSelection(const Window& edit, EditState& state, WPARAM start, LPARAM end) {
    const std::size_t length = edit.text.size();
    if (static_cast<int>(start) == -1) {
        state.anchor = state.caret;
        return 0;
    }
    state.anchor = std::min<std::size_t>(start, length);
    state.caret = end < 0 ? length : std::min<std::size_t>(static_cast<std::size_t>(end), length);
    return 0;
}

LRESULT GetSelection(const EditState& state, WPARAM startOut, LPARAM endOut) {
    const auto start = static_cast<DWORD>(SelectionStart(state));
    const auto end = static_cast<DWORD>(SelectionEnd(state));
    if (startOut) {
        *reinterpret_cast<DWORD*>(startOut) = start;
    }
    if (endOut) {
        *reinterpret_cast<DWORD*>(endOut) = end;
    }
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
}

// EM_GETLINE: the first WORD of the buffer holds its size in characters; the line is copied
// without a terminating NUL, and the count copied is returned.
LRESULT GetLine(const Window& edit, WPARAM line, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer || line != 0) {
        return 0;
    }
    WORD size = 0;
    std::memcpy(&size, buffer, sizeof size);
    const std::size_t copied = std::min<std::size_t>(size, edit.text.size());
    std::memcpy(buffer, edit.text.data(), copied);
    return static_cast<LRESULT>(copied);
}

LRESULT CALLBACK EditProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* edit = FromHandle(handle);
    EditState* state = AttachedState<EditState>(handle, message);
    if (!edit || !state) {
        return DefWindowProcA(handle, message, wParam, lParam);
    }
    switch (message) {
        case WM_CHAR:
            return TypeCharacter(*edit, *state, wParam) ? 0 : DefWindowProcA(handle, message, wParam, lParam);
        case WM_KEYDOWN:
            return PressKey(*edit, *state, wParam) ? 0 : DefWindowProcA(handle, message, wParam, lParam);
        case WM_SETTEXT:
            return SetText(*edit, *state, wParam, lParam);
        case WMP_EDITCHANGED:
            return TakeNativeText(*edit, *state, wParam, lParam);
        case EM_LIMITTEXT:
            state->limit = wParam == 0 ? NO_LIMIT : static_cast<std::size_t>(wParam);
            return 0;
        case EM_GETLIMITTEXT:
            return static_cast<LRESULT>(state->limit);
        case EM_LINELENGTH:
            return static_cast<LRESULT>(edit->text.size());
        case EM_GETLINE:
            return GetLine(*edit, wParam, lParam);
        case EM_SETSEL:
            return SetSelection(*edit, *state, wParam, lParam);
        case EM_GETSEL:
            return GetSelection(*state, wParam, lParam);
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        default:
            return DefWindowProcA(handle, message, wParam, lParam);
    }
}

}  // namespace

void RegisterEditClass() {
    RegisterBuiltinClass("EDIT", EditProc);
}

std::size_t EditLimit(HWND edit) {
    EditState* state = ControlOf<EditState>(edit);
    return state ? state->limit : 0;
}

}  // namespace platform::core
