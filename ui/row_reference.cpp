// SPDX-License-Identifier: MIT

// Checked conversions from a list item's data to a table slot.

#include "ui/row_reference.h"

#include <cstdint>

// Turns an item's stored address back into a table position by its distance from the first slot;
// RowInUse then narrows the result to positions below rowCount.
int SlotOfReference(LPARAM reference) {
    const auto first = reinterpret_cast<std::uintptr_t>(&recipeTable[0]);
    const auto address = static_cast<std::uintptr_t>(reference);
    if (address < first) {
        return -1;
    }
    const std::uintptr_t offset = address - first;
    // An address that falls inside a slot, not at its start, is refused too.
    if (offset % sizeof(RecipeRow) != 0 || offset / sizeof(RecipeRow) >= MAX_RECIPES) {
        return -1;
    }
    return static_cast<int>(offset / sizeof(RecipeRow));
}

const RecipeRow* RowInUse(LPARAM reference) {
    const int position = SlotOfReference(reference);
    if (position < 0 || position >= rowCount) {
        return nullptr;
    }
    return &recipeTable[position];
}
