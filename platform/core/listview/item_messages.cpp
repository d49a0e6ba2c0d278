// SPDX-License-Identifier: MIT

// Item messages. A position the program passes in wParam is read as a signed int, so (WPARAM)-1
// names "no item" as it does on the platform the editor was written for.

#include "platform/core/listview/item_messages.h"

#include <algorithm>
#include <climits>

#include "platform/core/listview/cell_text.h"
#include "platform/core/listview/selection.h"

namespace platform::core::listview {

namespace {

constexpr UINT STATE_BITS = LVIS_SELECTED | LVIS_FOCUSED;

int Position(WPARAM wParam) {
    return static_cast<int>(static_cast<std::intptr_t>(wParam));
}

Cell CellFrom(const char* text) {
    if (text == LPSTR_TEXTCALLBACKA) {
        return Cell{true, {}};
    }
    return Cell{false, text ? text : ""};
}

// Stores a cell's text; true when what the cell shows may have changed.
bool StoreText(Item& item, int subItem, const char* text) {
    const auto index = static_cast<std::size_t>(subItem);
    if (item.cells.size() <= index) {
        item.cells.resize(index + 1);
    }
    Cell& cell = item.cells[index];
    Cell updated = CellFrom(text);
    if (cell.callback == updated.callback && cell.text == updated.text) {
        return false;
    }
    cell = std::move(updated);
    return true;
}

// The text a read hands back: a callback text is asked of the parent, unless LVIF_NORECOMPUTE
// asks to be told that it is one.
void ReadText(HWND list, const ListViewState& state, LVITEMA& request) {
    const Cell* cell = state.CellOf(request.iItem, request.iSubItem);
    if (cell && cell->callback && (request.mask & LVIF_NORECOMPUTE)) {
        request.pszText = LPSTR_TEXTCALLBACKA;
        return;
    }
    CopyText(CellText(list, state, request.iItem, request.iSubItem), request.pszText, request.cchTextMax);
}

bool Refers(const ListViewState& state, int item, int subItem) {
    return state.HasItem(item) && state.HasSubItem(subItem);
}

}  // namespace

LRESULT InsertItem(HWND list, ListViewState& state, const LVITEMA* request) {
    if (!request || request->iItem < 0 || request->iSubItem != 0 || state.ItemCount() == INT_MAX) {
        return -1;
    }
    const int position = std::min(request->iItem, state.ItemCount());
    Item item;
    item.cells.reserve(std::max<std::size_t>(state.columns.size(), 1));
    item.cells.push_back((request->mask & LVIF_TEXT) ? CellFrom(request->pszText) : Cell{});
    if (request->mask & LVIF_PARAM) {
        item.data = request->lParam;
    }
    state.items.insert(state.items.begin() + position, std::move(item));
    state.Inserted(position);
    Changed(list, Change::ListItems);
    if ((request->mask & LVIF_STATE) && (request->state & request->stateMask & STATE_BITS)) {
        ChangeItemState(list, position, request->state, request->stateMask);
    }
    return position;
}

LRESULT SetItem(HWND list, ListViewState& state, const LVITEMA* request) {
    if (!request || !Refers(state, request->iItem, request->iSubItem)) {
        return FALSE;
    }
    Item& item = state.items[static_cast<std::size_t>(request->iItem)];
    bool repaint = (request->mask & LVIF_TEXT) && StoreText(item, request->iSubItem, request->pszText);
    if (request->iSubItem == 0 && (request->mask & LVIF_PARAM) && item.data != request->lParam) {
        item.data = request->lParam;  // a callback cell now shows what the new data names
        repaint = true;
    }
    if (repaint) {
        Changed(list, Change::Repaint);
    }
    if (request->iSubItem == 0 && (request->mask & LVIF_STATE)) {
        return ChangeItemState(list, request->iItem, request->state, request->stateMask) ? TRUE : FALSE;
    }
    return TRUE;
}

LRESULT GetItem(HWND list, ListViewState& state, LVITEMA* request) {
    if (!request || !Refers(state, request->iItem, request->iSubItem)) {
        return FALSE;
    }
    if (request->mask & LVIF_PARAM) {
        request->lParam = state.items[static_cast<std::size_t>(request->iItem)].data;
    }
    if (request->mask & LVIF_STATE) {
        request->state = state.StateOf(request->iItem) & request->stateMask;
    }
    if (request->mask & LVIF_TEXT) {
        ReadText(list, state, *request);
    }
    return TRUE;
}

LRESULT SetItemText(HWND list, ListViewState& state, WPARAM item, const LVITEMA* request) {
    const int position = Position(item);
    if (!request || !Refers(state, position, request->iSubItem)) {
        return FALSE;
    }
    if (StoreText(state.items[static_cast<std::size_t>(position)], request->iSubItem, request->pszText)) {
        Changed(list, Change::Repaint);
    }
    return TRUE;
}

LRESULT GetItemText(HWND list, ListViewState& state, WPARAM item, LVITEMA* request) {
    const int position = Position(item);
    if (!request || !Refers(state, position, request->iSubItem)) {
        return 0;
    }
    return CopyText(CellText(list, state, position, request->iSubItem), request->pszText,
                    request->cchTextMax);
}

// Item -1 names every item: clearing a state clears it wherever it is; giving every item the
// selection or the focus is refused, since only one item can hold either.
LRESULT SetItemState(HWND list, WPARAM item, const LVITEMA* request) {
    if (!request) {
        return FALSE;
    }
    const UINT mask = request->stateMask & STATE_BITS;
    const int position = Position(item);
    if (position != -1) {
        return ChangeItemState(list, position, request->state, mask) ? TRUE : FALSE;
    }
    return ChangeEveryItemState(list, request->state, mask) ? TRUE : FALSE;
}

LRESULT GetItemState(const ListViewState& state, WPARAM item, LPARAM mask) {
    return static_cast<LRESULT>(state.StateOf(Position(item)) & static_cast<UINT>(mask));
}

// The first item after start (start -1: from the beginning) that has every state flags names.
LRESULT GetNextItem(const ListViewState& state, WPARAM start, LPARAM flags) {
    const int after = Position(start);
    const UINT wanted = static_cast<UINT>(flags) & (LVNI_SELECTED | LVNI_FOCUSED);
    if (after < -1) {
        return -1;
    }
    if (wanted == 0) {
        return after + 1 < state.ItemCount() ? after + 1 : -1;
    }
    const UINT wantedState =
        ((wanted & LVNI_SELECTED) ? LVIS_SELECTED : 0) | ((wanted & LVNI_FOCUSED) ? LVIS_FOCUSED : 0);
    for (int candidate = after + 1; candidate < state.ItemCount(); ++candidate) {
        if ((state.StateOf(candidate) & wantedState) == wantedState) {
            return candidate;
        }
    }
    return -1;
}

LRESULT DeleteItem(HWND list, ListViewState& state, WPARAM item) {
    const int position = Position(item);
    if (!state.HasItem(position)) {
        return FALSE;
    }
    const bool losesSelection = state.StateOf(position) != 0;
    const bool closesEditor = state.editItem == position;
    state.items.erase(state.items.begin() + position);
    state.Deleted(position);
    if (closesEditor) {
        state.editStart.clear();
        Changed(list, Change::LabelEdit);
    }
    Changed(list, Change::ListItems);
    if (losesSelection) {
        Changed(list, Change::ListSelection);
    }
    return TRUE;
}

LRESULT DeleteAllItems(HWND list, ListViewState& state) {
    const bool closesEditor = state.editItem != -1;
    const bool hadSelection = state.FirstSelected() != -1 || state.focused != -1;
    state.items.clear();
    state.Cleared();
    if (closesEditor) {
        Changed(list, Change::LabelEdit);
    }
    Changed(list, Change::ListItems);
    if (hadSelection) {
        Changed(list, Change::ListSelection);
    }
    return TRUE;
}

// A mark outside the items is not taken; the answer is the previous mark either way.
LRESULT SetSelectionMark(ListViewState& state, LPARAM mark) {
    const int previous = state.mark;
    if (mark >= -1 && mark < state.ItemCount()) {
        state.mark = static_cast<int>(mark);
    }
    return previous;
}

}  // namespace platform::core::listview
