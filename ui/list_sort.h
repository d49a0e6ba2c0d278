// SPDX-License-Identifier: MIT
#pragma once

// Sorting the recipe list by a column. Only the view is reordered; the table keeps its order.

#include "platform/win32.h"
#include "ui/recipe_list.h"

// One direction per column: true when the column sorts ascending (sellable rows first for the last
// column). Flipped by every click on its heading before the sort and never reset, so all start
// false and the first click sorts ascending.
extern bool sortAscending[RECIPE_COLUMN_COUNT];

// A to Z as a to z; every other byte as it is.
unsigned char FoldAsciiToLower(unsigned char byte);

// -1, 0 or +1: the names compared byte by byte as unsigned values, with A to Z folded to a to z.
int CompareNamesNoCase(const char* first, const char* second);

// The list's comparison: the two item references and the column as the sort parameter.
int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM column);

// A click on a column heading of the list: flips the column's direction and sorts by it.
void SortByColumn(HWND list, int column);

// The heading of the column the list is sorted by shows an arrow for its direction, and no other
// heading shows one; -1 when the items stand in table order again.
void ShowSortArrow(HWND list, int sortedColumn);
