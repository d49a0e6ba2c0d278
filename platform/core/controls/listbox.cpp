// SPDX-License-Identifier: MIT

// The LISTBOX class: lines appended (or placed in order with LBS_SORT, without regard to case),
// read back, a horizontal extent for the driver's scroll bar, and the caret line that the
// movement keys move and the driver keeps in view.
//
// Without LBS_NOSEL the caret line is the one selected line (LB_SETCURSEL, LB_GETCURSEL), which
// a click on a line also sets; with it the caret marks a line without selecting it.
//
// Not done yet: several selected lines, LBN_ notifications, inserting or deleting single lines, item data,
// owner drawing, multiple columns, type-ahead search.

#include <strings.h>
#include <algorithm>
#include <cstring>

#include "platform/core/controls/controls.h"
#include "platform/core/window.h"

namespace platform::core {

namespace {

struct ListBoxState : ControlState {
    std::vector<std::string> lines;  // in display order
    int horizontalExtent = 0;        // pixels the lines may be scrolled across
    int caret = -1;                  // the line the keys move from; -1 before the first key
};

// The lines fully visible in the box, as the driver shows them or as the core's metrics fit them.
int LinesPerPage(HWND listBox) {
    if (const int shown = CurrentDriver().ListRowsPerPage(listBox); shown > 0) {
        return shown;
    }
    const Window* window = FromHandle(listBox);
    const int lineHeight = std::max<int>(CurrentDriver().AverageCharSize(window->font).cy, 1);
    return std::max<int>((window->rect.bottom - window->rect.top) / lineHeight, 1);
}

bool MoveCaret(HWND listBox, ListBoxState& state, WPARAM key) {
    const int last = static_cast<int>(state.lines.size()) - 1;
    const int from = std::max(state.caret, 0);
    int to = from;
    switch (key) {
        case VK_UP:
            to = from - 1;
            break;
        case VK_DOWN:
            to = state.caret == -1 ? 0 : from + 1;
            break;
        case VK_PRIOR:
            to = from - LinesPerPage(listBox);
            break;
        case VK_NEXT:
            to = from + LinesPerPage(listBox);
            break;
        case VK_HOME:
            to = 0;
            break;
        case VK_END:
            to = last;
            break;
        default:
            return false;
    }
    if (last >= 0) {
        state.caret = std::clamp(to, 0, last);
        Changed(listBox, Change::ListSelection);
    }
    return true;
}

LRESULT AddLine(HWND listBox, ListBoxState& state, LPARAM lParam) {
    const std::string line = lParam ? reinterpret_cast<const char*>(lParam) : "";
    auto position = state.lines.end();
    if (FromHandle(listBox)->style & LBS_SORT) {
        position = std::upper_bound(
            state.lines.begin(), state.lines.end(), line,
            [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    }
    const auto index = position - state.lines.begin();
    state.lines.insert(position, line);
    Changed(listBox, Change::ListItems);
    return static_cast<LRESULT>(index);
}

LRESULT GetLine(const ListBoxState& state, WPARAM index, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    if (index >= state.lines.size() || !buffer) {
        return LB_ERR;
    }
    const std::string& line = state.lines[index];
    std::memcpy(buffer, line.c_str(), line.size() + 1);
    return static_cast<LRESULT>(line.size());
}

LRESULT LineLength(const ListBoxState& state, WPARAM index) {
    return index < state.lines.size() ? static_cast<LRESULT>(state.lines[index].size()) : LB_ERR;
}

bool Selects(HWND listBox) {
    const Window* window = FromHandle(listBox);
    return window && !(window->style & LBS_NOSEL);
}

LRESULT GetSelection(HWND listBox, const ListBoxState& state) {
    return Selects(listBox) && state.caret >= 0 ? state.caret : LB_ERR;
}

// -1 takes the selection away; a line outside the box is refused.
LRESULT SetSelection(HWND listBox, ListBoxState& state, WPARAM line) {
    const int wanted = static_cast<int>(static_cast<std::intptr_t>(line));
    if (!Selects(listBox) || wanted < -1 || wanted >= static_cast<int>(state.lines.size())) {
        return LB_ERR;
    }
    state.caret = wanted;
    Changed(listBox, Change::ListSelection);
    return wanted == -1 ? LB_ERR : wanted;
}

LRESULT Reset(HWND listBox, ListBoxState& state) {
    state.lines.clear();
    state.caret = -1;
    Changed(listBox, Change::ListItems);
    return 0;
}

LRESULT SetExtent(HWND listBox, ListBoxState& state, WPARAM extent) {
    state.horizontalExtent = static_cast<int>(extent);
    Changed(listBox, Change::Scroll);
    return 0;
}

LRESULT CALLBACK ListBoxProc(HWND listBox, UINT message, WPARAM wParam, LPARAM lParam) {
    ListBoxState* state = AttachedState<ListBoxState>(listBox, message);
    if (!state) {
        return DefWindowProcA(listBox, message, wParam, lParam);
    }
    switch (message) {
        case LB_ADDSTRING:
            return AddLine(listBox, *state, lParam);
        case LB_GETCOUNT:
            return static_cast<LRESULT>(state->lines.size());
        case LB_GETTEXT:
            return GetLine(*state, wParam, lParam);
        case LB_GETTEXTLEN:
            return LineLength(*state, wParam);
        case LB_RESETCONTENT:
            return Reset(listBox, *state);
        case LB_SETHORIZONTALEXTENT:
            return SetExtent(listBox, *state, wParam);
        case LB_GETHORIZONTALEXTENT:
            return state->horizontalExtent;
        case LB_GETCURSEL:
            return GetSelection(listBox, *state);
        case LB_SETCURSEL:
        case WMP_CLICKITEM:
            return SetSelection(listBox, *state, wParam);
        case WM_KEYDOWN:
            return MoveCaret(listBox, *state, wParam) ? 0 : DefWindowProcA(listBox, message, wParam, lParam);
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default:
            return DefWindowProcA(listBox, message, wParam, lParam);
    }
}

}  // namespace

void RegisterListBoxClass() {
    RegisterBuiltinClass("LISTBOX", ListBoxProc);
}

std::vector<std::string> ListBoxLines(HWND listBox) {
    ListBoxState* state = ControlOf<ListBoxState>(listBox);
    return state ? state->lines : std::vector<std::string>{};
}

int ListBoxCaret(HWND listBox) {
    ListBoxState* state = ControlOf<ListBoxState>(listBox);
    return state ? state->caret : -1;
}

int ListBoxHorizontalExtent(HWND listBox) {
    ListBoxState* state = ControlOf<ListBoxState>(listBox);
    return state ? state->horizontalExtent : 0;
}

}  // namespace platform::core
