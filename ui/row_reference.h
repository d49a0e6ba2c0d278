// SPDX-License-Identifier: MIT
#pragma once

// A list item's data is the address of the table slot whose row it shows. These turn a table
// position into such a reference and back.

#include "platform/win32.h"
#include "recipe/recipe_table.h"

inline LPARAM ReferenceToSlot(int position) {
    return reinterpret_cast<LPARAM>(&recipeTable[position]);
}

// The table position of the slot a reference designates, or -1 when it designates no slot of the
// table storage.
int SlotOfReference(LPARAM reference);

// The row in use that a reference designates, or null when its slot lies outside the table in use.
const RecipeRow* RowInUse(LPARAM reference);
