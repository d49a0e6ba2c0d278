// SPDX-License-Identifier: MIT

// The sort keys of the seven columns and the click on a heading.

#include "ui/list_sort.h"

#include "ui/row_reference.h"

// Sorts the list view by a clicked column. SortByColumn flips the column's direction, has the list
// call CompareRows on pairs of items, then updates the heading arrows. CompareRows turns the item
// references into table slots and compares the rows there by the column's key. The comparison and
// the arrows both read sortAscending, so the flip has to come before them.
bool sortAscending[RECIPE_COLUMN_COUNT];

unsigned char FoldAsciiToLower(unsigned char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

namespace {

// Ascending order of the column's key; CompareRows turns it round for the other direction.
int CompareAscending(const RecipeRow& a, const RecipeRow& b, int column) {
    switch (column) {
        case 0:
            // Both rows lie in recipeTable, so the difference is in slots: slot 2 against slot 5
            // gives -3.
            return static_cast<int>(&a - &b);
        case 1:
            return CompareNamesNoCase(a.useItem, b.useItem);
        case 2:
            return a.useIndex - b.useIndex;
        case 3:
            return CompareNamesNoCase(a.onItem, b.onItem);
        case 4:
            return a.onIndex - b.onIndex;
        case 5:
            return CompareNamesNoCase(a.toProduce, b.toProduce);
        default:
            // Sellable rows first.
            return (a.sellable != 0 ? 0 : 1) - (b.sellable != 0 ? 0 : 1);
    }
}

}  // namespace

int CompareNamesNoCase(const char* first, const char* second) {
    for (;; ++first, ++second) {
        const auto a = static_cast<unsigned char>(*first);
        const auto b = static_cast<unsigned char>(*second);
        if (a == b) {
            if (a == '\0') {
                return 0;
            }
            continue;
        }
        // Only differing bytes are folded; 'B' and 'b' then match and the loop goes on. The null
        // that ends a shorter name is below every other byte, so "Egg" sorts before "Eggs".
        const unsigned char foldedA = FoldAsciiToLower(a);
        const unsigned char foldedB = FoldAsciiToLower(b);
        if (foldedA != foldedB) {
            return foldedA < foldedB ? -1 : 1;
        }
    }
}

int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM column) {
    const int slotA = SlotOfReference(first);
    const int slotB = SlotOfReference(second);
    // A reference without a slot or a column out of range compares as equal, which also keeps the
    // array indexes below in bounds.
    if (slotA < 0 || slotB < 0 || column < 0 || column >= RECIPE_COLUMN_COUNT) {
        return 0;
    }
    const int ascending = CompareAscending(recipeTable[slotA], recipeTable[slotB], static_cast<int>(column));
    return sortAscending[column] ? ascending : -ascending;
}

void SortByColumn(HWND list, int column) {
    if (column >= 0 && column < RECIPE_COLUMN_COUNT) {
        sortAscending[column] = !sortAscending[column];
    }
    SendMessageA(list, LVM_SORTITEMS, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(CompareRows));
    ShowSortArrow(list, column);
}

void ShowSortArrow(HWND list, int sortedColumn) {
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    for (int column = 0; column < RECIPE_COLUMN_COUNT; ++column) {
        HDITEMA heading{};
        // Only the format is read and written back, so the heading's text and width stay as they
        // are.
        heading.mask = HDI_FORMAT;
        SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&heading));
        heading.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (column == sortedColumn) {
            heading.fmt |= sortAscending[column] ? HDF_SORTUP : HDF_SORTDOWN;
        }
        SendMessageA(header, HDM_SETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&heading));
    }
}
