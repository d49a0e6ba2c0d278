// SPDX-License-Identifier: MIT

// The list view's record: state queries and the positions that follow their items.

#include "platform/core/listview/list_view_state.h"

#include <algorithm>

namespace platform::core::listview {

// Answers questions about one list's record and keeps its remembered positions right when items
// come, go or change places. The queries only read. Inserted, Deleted, Cleared and Reordered each
// hand a rule for one position to ForEachPosition, which applies it to the focus, the mark, the
// anchor and the edited item, then steps generation. None of them changes the items themselves;
// the caller does that, as SortItems does just before it calls Reordered.
bool ListViewState::HasSubItem(int subItem) const {
    return subItem == 0 || std::any_of(columns.begin(), columns.end(),
                                       [subItem](const Column& column) { return column.subItem == subItem; });
}

UINT ListViewState::StateOf(int item) const {
    UINT state = 0;
    if (HasItem(item) && items[static_cast<std::size_t>(item)].selected) {
        state |= LVIS_SELECTED;
    }
    // Without the first test, StateOf(-1) would report the focus whenever no item has it, since
    // focused is then -1 too.
    if (item >= 0 && item == focused) {
        state |= LVIS_FOCUSED;
    }
    return state;
}

std::vector<int> ListViewState::SelectedItems() const {
    std::vector<int> selected;
    for (int item = 0; item < ItemCount(); ++item) {
        if (items[static_cast<std::size_t>(item)].selected) {
            selected.push_back(item);
        }
    }
    return selected;
}

int ListViewState::FirstSelected() const {
    const auto found =
        std::find_if(items.begin(), items.end(), [](const Item& item) { return item.selected; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

const Cell* ListViewState::CellOf(int item, int subItem) const {
    if (!HasItem(item) || subItem < 0) {
        return nullptr;
    }
    const std::vector<Cell>& cells = items[static_cast<std::size_t>(item)].cells;
    // The pointer leads into the item's own vector, so it goes stale once the cells or items
    // change.
    return static_cast<std::size_t>(subItem) < cells.size() ? &cells[static_cast<std::size_t>(subItem)]
                                                            : nullptr;
}

template <typename Update>
void ListViewState::ForEachPosition(Update update) {
    for (int* position : {&focused, &mark, &anchor, &editItem}) {
        update(*position);
    }
    // Steps even when no position moved, because indexes held by callers may still name other
    // items now.
    ++generation;
}

void ListViewState::Inserted(int position) {
    ForEachPosition([position](int& remembered) {
        // An insert at 2 moves a focus on 2 to 3 and leaves one on 1 or -1 alone.
        if (remembered >= position) {
            ++remembered;
        }
    });
}

// A position whose item is deleted becomes -1: the mark included, so that "no mark" keeps
// meaning "nothing to act on".
void ListViewState::Deleted(int position) {
    ForEachPosition([position](int& remembered) {
        if (remembered == position) {
            remembered = -1;
        } else if (remembered > position) {
            --remembered;
        }
    });
}

void ListViewState::Cleared() {
    ForEachPosition([](int& remembered) { remembered = -1; });
    editStart.clear();
}

void ListViewState::Reordered(const std::vector<int>& newPositionOf) {
    ForEachPosition([&newPositionOf](int& remembered) {
        if (remembered >= 0) {
            // Needs an entry for every old position; -1 is skipped because the cast would make it
            // a huge index.
            remembered = newPositionOf[static_cast<std::size_t>(remembered)];
        }
    });
}

}  // namespace platform::core::listview
