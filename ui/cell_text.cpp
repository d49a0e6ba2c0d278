// SPDX-License-Identifier: MIT

// Cell texts point into the rows themselves, or at one shared number buffer.

#include "ui/cell_text.h"

#include <cstdio>

namespace {

constexpr int NUMBER_TEXT_BYTES = 64;

char numberText[NUMBER_TEXT_BYTES];
// Arrays rather than literals, because RecipeCellText hands out a plain char pointer.
char emptyText[] = "";
char trueText[] = "True";
char falseText[] = "False";

char* NumberText(int number) {
    std::snprintf(numberText, sizeof numberText, "%d", number);
    return numberText;
}

// Zero stands for no index: 0 gives an empty cell, 3 gives "3".
char* IndexText(int index) {
    return index == 0 ? emptyText : NumberText(index);
}

}  // namespace

// The name columns return the row's own fields, so those pointers hold only as long as the row
// does.
char* RecipeCellText(RecipeRow& row, int position, int column) {
    switch (column) {
        case 0:
            // Positions count from zero, so position 0 shows "1".
            return NumberText(position + 1);
        case 1:
            return row.useItem;
        case 2:
            return IndexText(row.useIndex);
        case 3:
            return row.onItem;
        case 4:
            return IndexText(row.onIndex);
        case 5:
            return row.toProduce;
        case 6:
            return row.sellable != 0 ? trueText : falseText;
        default:
            return nullptr;
    }
}
