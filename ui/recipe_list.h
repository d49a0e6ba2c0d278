// SPDX-License-Identifier: MIT
#pragma once

// The recipe list: a report list view over the main window's client area, one item per table row.
// Items hold no text, only a reference to their row's slot; every cell is asked for on paint.

#include <span>

#include "platform/win32.h"

constexpr int RECIPE_LIST_ID = 8000;
constexpr int RECIPE_COLUMN_COUNT = 7;

// The list's window; null when it could not be created.
extern HWND recipeList;

// Creates the list with its seven columns over the parent's client area. Returns null when the
// window was not created or a column was refused (recipeList then still holds any window made).
HWND CreateRecipeList(HWND parent);

// Replaces every item with one per table row, in table order, none selected.
void FillRecipeList();

// Brings the items in step with the table after rows were added or removed: one item per table
// row, each showing the row at its own position, as after FillRecipeList. Unlike it, this keeps
// the items that stay, with their selection, and the list's scroll position.
void ShowTableOrder();

// Inserts the item that shows table row rowIndex at a list position; false when the list refused it.
bool InsertRowItem(int listPosition, int rowIndex);

// Selects the item at the position, and only that one; it takes the selection mark and the focus.
void SelectListItem(int listPosition);

// Selects the items at the positions and no others; the first of them takes the selection mark and
// the focus.
void SelectListItems(std::span<const int> listPositions);

// Makes the whole list repaint from the table when it next paints.
void RedrawRecipeList();
