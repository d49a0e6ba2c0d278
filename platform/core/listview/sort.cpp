// SPDX-License-Identifier: MIT

// Sorting by the program's comparison. The comparison is outside code: the merge below never
// reads out of bounds whatever it answers, even when its answers are not a consistent order, and
// it works on a copy of the item data, so a comparison that changes the list cannot disturb it.

#include "platform/core/listview/sort.h"

#include <algorithm>
#include <utility>

namespace platform::core::listview {

namespace {

struct Entry {
    LPARAM data;
    int position;  // before the sort
};

// Bottom-up merge sort; an element of the right run goes first only when the comparison puts it
// strictly before the left one, which keeps equal items in their order.
void MergeSort(std::vector<Entry>& entries, PFNLVCOMPARE compare, LPARAM parameter) {
    std::vector<Entry> merged(entries.size());
    const std::size_t count = entries.size();
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t left = 0; left < count; left += 2 * width) {
            const std::size_t middle = std::min(left + width, count);
            const std::size_t right = std::min(left + 2 * width, count);
            std::size_t a = left;
            std::size_t b = middle;
            std::size_t out = left;
            while (a < middle && b < right) {
                merged[out++] =
                    compare(entries[a].data, entries[b].data, parameter) > 0 ? entries[b++] : entries[a++];
            }
            while (a < middle) {
                merged[out++] = entries[a++];
            }
            while (b < right) {
                merged[out++] = entries[b++];
            }
        }
        std::swap(entries, merged);
    }
}

}  // namespace

LRESULT SortItems(HWND list, WPARAM sortParameter, PFNLVCOMPARE compare) {
    ListViewState* state = ControlOf<ListViewState>(list);
    if (!state || !compare) {
        return FALSE;
    }
    const unsigned generation = state->generation;
    std::vector<Entry> entries;
    entries.reserve(state->items.size());
    for (int position = 0; position < state->ItemCount(); ++position) {
        entries.push_back(Entry{state->items[static_cast<std::size_t>(position)].data, position});
    }
    MergeSort(entries, compare, static_cast<LPARAM>(sortParameter));
    state = ControlOf<ListViewState>(list);
    if (!state || state->generation != generation) {
        return FALSE;
    }
    std::vector<Item> sorted;
    sorted.reserve(entries.size());
    std::vector<int> newPositionOf(entries.size());
    for (std::size_t position = 0; position < entries.size(); ++position) {
        sorted.push_back(std::move(state->items[static_cast<std::size_t>(entries[position].position)]));
        newPositionOf[static_cast<std::size_t>(entries[position].position)] = static_cast<int>(position);
    }
    state->items = std::move(sorted);
    state->Reordered(newPositionOf);
    Changed(list, Change::ListItems);
    if (state->FirstSelected() != -1 || state->focused != -1) {
        Changed(list, Change::ListSelection);
    }
    return TRUE;
}

}  // namespace platform::core::listview
