// SPDX-License-Identifier: MIT
#pragma once

// The row a command acts on: the list's selection mark, then the row reference of the item at it.
// Every command and dialog finds its row here, and so does the save order.

#include "recipe/recipe_save.h"

struct SelectedRow {
    int listPosition;  // the selection mark; -1 when nothing is selected
    int rowIndex;      // table position of the row the item shows; -1 when nothing is selected
};

// A mark whose item cannot be read, or whose item shows no row in use, counts as no selection:
// both fields are then -1.
SelectedRow FindSelectedRow();

// The list's current order, as the recipe writer asks for it.
DisplayOrder ListDisplayOrder();
