// SPDX-License-Identifier: MIT
#pragma once

// The rows commands act on. With one row selected that is the row; with several, Edit Row, Show
// Recipe and Insert Row act on the focused one, and Delete, Cut and Copy on all of them. Every
// command and dialog finds its rows here, and so does the save order.

#include <vector>

#include "recipe/recipe_save.h"

struct SelectedRow {
    int listPosition;  // -1 when nothing is selected
    int rowIndex;      // table position of the row the item shows; -1 when nothing is selected
};

// The focused item when it is selected, else the first selected item. An item that cannot be
// read, or that shows no row in use, counts as no selection: both fields are then -1.
SelectedRow FindSelectedRow();

// Every selected item that shows a row in use, in display order.
std::vector<SelectedRow> FindSelectedRows();

// The table positions of the rows, in ascending order.
std::vector<int> AscendingTablePositions(const std::vector<SelectedRow>& rows);

// The list's current order, as the recipe writer asks for it.
DisplayOrder ListDisplayOrder();
