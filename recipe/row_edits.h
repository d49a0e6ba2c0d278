// SPDX-License-Identifier: MIT
#pragma once

// Inserting and deleting rows of the recipe table: the one place that moves rows and changes
// rowCount, so the table stays within MAX_RECIPES. Every edit that changes the table re-indexes it,
// since the row numbers of the rows after the edit shift, and marks the document changed.

#include <span>

#include "recipe/recipe_table.h"

// Inserts a copy of row before table position position (rowCount appends). Returns false, and
// changes nothing, when the table is full or position lies outside 0 to rowCount.
bool InsertRecipeRow(int position, const RecipeRow& row);

// Inserts copies of the first rows of rows, in their order, before table position position: as
// many as the table has room for. Returns how many were inserted; 0 when position lies outside 0 to
// rowCount. rows may point into the table itself.
int InsertRecipeRows(int position, const RecipeRow* rows, int count);

// Removes the row at table position position; a position outside the table changes nothing.
void DeleteRecipeRow(int position);

// Removes the rows at the given table positions, which may come in any order and more than once;
// each row goes once. Positions outside the table are passed over.
void DeleteRecipeRows(std::span<const int> positions);

// Removes every row, as New does. Unlike the edits above it leaves isDirty as it was: New keeps the
// document's changed mark, and an empty table has nothing to re-index.
void ClearRecipeTable();
