// SPDX-License-Identifier: MIT

// Clicks and keys. A click on an item that is not selected selects it; a click on the selected
// item opens the label editor (LVS_EDITLABELS); the second click of a double-click activates.
// Enter activates the selected item and F2 edits its label; the movement keys select and focus
// the item they lead to.

#include "platform/core/listview/input.h"

#include <algorithm>

#include "platform/core/listview/cell_text.h"
#include "platform/core/listview/label_edit.h"
#include "platform/core/listview/list_view_state.h"
#include "platform/core/listview/notifications.h"
#include "platform/core/listview/selection.h"

namespace platform::core::listview {

namespace {

constexpr int ROW_PADDING = 4;  // pixels above and below a row's text, together

// The item keys act on: the focused one, else the first selected one; -1 when there is neither.
int CurrentItem(const ListViewState& state) {
    return state.focused != -1 ? state.focused : state.FirstSelected();
}

bool Held(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// The one selected item, or -1 when none or several are.
int OnlySelected(const ListViewState& state) {
    const std::vector<int> selected = state.SelectedItems();
    return selected.size() == 1 ? selected.front() : -1;
}

void Activate(HWND list, int item) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    if (!state || !state->HasItem(item)) {
        return;
    }
    ReportActivation(list, item, state->items[static_cast<std::size_t>(item)].data, state->StateOf(item));
}

void DoubleClick(HWND list, int item) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    if (state->editItem == item) {
        EndLabelEdit(list, nullptr);  // opened by this double-click's first click
    }
    state = ControlOf<ListViewState>(list);
    if (!state || !state->HasItem(item)) {
        return;
    }
    if (!(state->StateOf(item) & LVIS_SELECTED) && !SelectItem(list, item)) {
        return;
    }
    Activate(list, item);
}

bool IsMovementKey(WPARAM key) {
    return key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END || key == VK_PRIOR ||
           key == VK_NEXT;
}

// Where a movement key leads from the current item in a list that has items.
int Destination(HWND list, const ListViewState& state, WPARAM key) {
    const int current = CurrentItem(state);
    const int last = state.ItemCount() - 1;
    const int page = RowsPerPage(list);
    switch (key) {
        case VK_UP:
            return current == -1 ? 0 : std::max(current - 1, 0);
        case VK_DOWN:
            return current == -1 ? 0 : std::min(current + 1, last);
        case VK_HOME:
            return 0;
        case VK_END:
            return last;
        case VK_PRIOR:
            return current == -1 ? 0 : std::max(current - page, 0);
        default:
            return current == -1 ? 0 : std::min(current + page, last);
    }
}

bool Move(HWND list, const ListViewState& state, WPARAM key) {
    if (!IsMovementKey(key)) {
        return false;
    }
    if (state.ItemCount() == 0) {
        return true;
    }
    const int destination = Destination(list, state, key);
    if (Held(VK_SHIFT)) {
        SelectRangeTo(list, destination);
    } else if (Held(VK_CONTROL)) {
        FocusItem(list, destination);
    } else if (state.StateOf(destination) != (LVIS_SELECTED | LVIS_FOCUSED) ||
               OnlySelected(state) != destination) {
        SelectItem(list, destination);
    }
    return true;
}

}  // namespace

LRESULT ClickItem(HWND list, WPARAM item, LPARAM clickCount) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    const int position = static_cast<int>(static_cast<std::intptr_t>(item));
    if (!state || !state->HasItem(position)) {
        return 0;
    }
    if (state->editItem != -1 && state->editItem != position) {
        EndLabelEdit(list, nullptr);
        state = ControlOf<ListViewState>(list);
        if (!state || !state->HasItem(position)) {
            return 0;
        }
    }
    if (clickCount >= 2) {
        DoubleClick(list, position);
    } else if (Held(VK_SHIFT)) {
        SelectRangeTo(list, position);
    } else if (Held(VK_CONTROL)) {
        ToggleItem(list, position);
    } else if (OnlySelected(*state) == position) {
        BeginLabelEdit(list, position);
    } else {
        SelectItem(list, position);
    }
    return 0;
}

LRESULT ClickHeading(HWND list, WPARAM column) {
    EndLabelEdit(list, nullptr);
    const ListViewState* state = ControlOf<ListViewState>(list);
    if (state && column < state->columns.size()) {
        ReportColumnClick(list, static_cast<int>(column));
    }
    return 0;
}

// While the label editor is open the keys belong to it; the list acts only on Esc, which
// cancels the edit.
bool KeyDown(HWND list, WPARAM virtualKey) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    if (!state) {
        return false;
    }
    if (state->editItem != -1) {
        if (virtualKey == VK_ESCAPE) {
            EndLabelEdit(list, nullptr);
            return true;
        }
        return false;
    }
    switch (virtualKey) {
        case VK_RETURN:
            if (CurrentItem(*state) != -1 && (state->StateOf(CurrentItem(*state)) & LVIS_SELECTED)) {
                Activate(list, CurrentItem(*state));
            }
            return true;
        case VK_SPACE:
            if (CurrentItem(*state) != -1) {
                Held(VK_CONTROL) ? ToggleItem(list, CurrentItem(*state))
                                 : SelectItem(list, CurrentItem(*state));
            }
            return true;
        case VK_F2:
            if (CurrentItem(*state) != -1) {
                BeginLabelEdit(list, CurrentItem(*state));
            }
            return true;
        default:
            return Move(list, *state, virtualKey);
    }
}

namespace {

constexpr DWORD TYPE_AHEAD_PAUSE = 1000;  // milliseconds after which typing starts a new search

char FoldAscii(char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
}

// The same character again and again: each goes on to the next item it begins.
bool OneCharacterRepeated(const std::string& typed) {
    return typed.size() > 1 &&
           std::all_of(typed.begin(), typed.end(), [&](char c) { return c == typed.front(); });
}

// The first item, from start on and round past the end, whose label starts with the prefix.
int FindLabel(HWND list, const ListViewState& state, int start, const std::string& prefix) {
    const int count = state.ItemCount();
    for (int step = 0; step < count; ++step) {
        const int item = (start + step) % count;
        if (StartsWith(CellText(list, state, item, 0), prefix)) {
            return item;
        }
    }
    return -1;
}

}  // namespace

bool TypeAhead(HWND list, WPARAM character) {
    ListViewState* state = ControlOf<ListViewState>(list);
    const auto typedCharacter = static_cast<unsigned char>(character);
    if (!state || state->editItem != -1 || typedCharacter < 0x20 || typedCharacter == 0x7F) {
        return false;
    }
    const DWORD now = GetTickCount();
    if (now - state->lastTypedAt > TYPE_AHEAD_PAUSE) {
        state->typed.clear();
    }
    // A space begins no search: it is the key that selects the focused item.
    if (state->typed.empty() && typedCharacter == ' ') {
        return true;
    }
    state->typed += static_cast<char>(typedCharacter);
    state->lastTypedAt = now;
    if (state->ItemCount() == 0) {
        return true;
    }
    const int current = std::max(CurrentItem(*state), 0);
    const bool goOn = state->typed.size() == 1 || OneCharacterRepeated(state->typed);
    const std::string prefix = goOn ? state->typed.substr(0, 1) : state->typed;
    const int start = goOn && CurrentItem(*state) != -1 ? current + 1 : current;
    const int found = FindLabel(list, *state, start, prefix);
    if (found != -1) {
        SelectItem(list, found);
    }
    return true;
}

int RowsPerPage(HWND list) {
    const Window* window = FromHandle(list);
    if (!window) {
        return 1;
    }
    if (const int shown = CurrentDriver().ListRowsPerPage(list); shown > 0) {
        return shown;
    }
    const int rowHeight = std::max(CurrentDriver().AverageCharSize(window->font).cy + ROW_PADDING, 1);
    const int height = window->rect.bottom - window->rect.top;
    return std::max((height - rowHeight) / rowHeight, 1);
}

}  // namespace platform::core::listview
