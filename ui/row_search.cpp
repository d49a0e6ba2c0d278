// SPDX-License-Identifier: MIT

// The search over the list's items: each item's row, each searched cell, a plain substring test.

#include "ui/row_search.h"

#include <algorithm>
#include <string_view>

#include "ui/cell_text.h"
#include "ui/list_sort.h"
#include "ui/recipe_list.h"
#include "ui/selected_row.h"

// Finds the next matching item by walking list positions, so hits come in the order the list
// shows, sorted or not. FindMatchingItem gets each position's row through ListDisplayOrder,
// RowMatches picks the cells to test and Holds searches one cell. Nothing is selected here; the
// caller gets a position.
FindSettings findSettings;

namespace {

bool SameByte(char a, char b, bool matchCase) {
    if (matchCase) {
        return a == b;
    }
    return FoldAsciiToLower(static_cast<unsigned char>(a)) == FoldAsciiToLower(static_cast<unsigned char>(b));
}

bool Holds(std::string_view cell, const FindSettings& settings) {
    // An empty text would match any cell that is not empty, so FindMatchingItem turns it away
    // first.
    return std::search(cell.begin(), cell.end(), settings.text.begin(), settings.text.end(),
                       [&](char a, char b) { return SameByte(a, b, settings.matchCase); }) != cell.end();
}

bool RowMatches(int position, const FindSettings& settings) {
    RecipeRow& row = recipeTable[position];
    for (int column = 0; column < RECIPE_COLUMN_COUNT; ++column) {
        if (settings.column != -1 && column != settings.column) {
            continue;
        }
        if (const char* text = RecipeCellText(row, position, column);
            text != nullptr && Holds(text, settings)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int FindMatchingItem(const FindSettings& settings, int from, bool forward) {
    const int count = static_cast<int>(SendMessageA(recipeList, LVM_GETITEMCOUNT, 0, 0));
    if (settings.text.empty() || count == 0) {
        return -1;
    }
    const DisplayOrder rowAt = ListDisplayOrder();
    // Without an item to start from, start is chosen so that step 1 reaches item 0 going forward
    // and the last item going back.
    const int start = from == -1 ? (forward ? count - 1 : 0) : from;
    for (int step = 1; step <= count; ++step) {
        // Adding count keeps the result from being negative: with 5 items, one step back from 0
        // gives -1, then 4.
        const int position = ((forward ? start + step : start - step) % count + count) % count;
        const RecipeRow* row = rowAt(position);
        if (row != nullptr && RowMatches(static_cast<int>(row - recipeTable), settings)) {
            return position;
        }
    }
    return -1;
}
