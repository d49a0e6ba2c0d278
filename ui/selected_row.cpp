// SPDX-License-Identifier: MIT

// Reading the selected rows, and any list position's row, from the recipe list.

#include "ui/selected_row.h"

#include <algorithm>

#include "ui/recipe_list.h"
#include "ui/row_reference.h"

namespace {

// The row in use that the item at the position shows; null when the item cannot be read or shows
// no row in use.
const RecipeRow* RowOfItem(int listPosition) {
    LVITEMA item{};
    item.mask = LVIF_PARAM | LVIF_NORECOMPUTE;
    item.iItem = listPosition;
    item.iSubItem = 0;
    if (SendMessageA(recipeList, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) == 0) {
        return nullptr;
    }
    return RowInUse(item.lParam);
}

}  // namespace

SelectedRow FindSelectedRow() {
    const int focused = static_cast<int>(
        SendMessageA(recipeList, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED | LVNI_SELECTED));
    const int position = focused != -1
                             ? focused
                             : static_cast<int>(SendMessageA(recipeList, LVM_GETNEXTITEM,
                                                             static_cast<WPARAM>(-1), LVNI_SELECTED));
    const RecipeRow* row = position == -1 ? nullptr : RowOfItem(position);
    if (row == nullptr) {
        return {-1, -1};
    }
    return {position, static_cast<int>(row - recipeTable)};
}

std::vector<SelectedRow> FindSelectedRows() {
    std::vector<SelectedRow> selected;
    int position = -1;
    while ((position = static_cast<int>(SendMessageA(recipeList, LVM_GETNEXTITEM,
                                                     static_cast<WPARAM>(position), LVNI_SELECTED))) != -1) {
        if (const RecipeRow* row = RowOfItem(position)) {
            selected.push_back({position, static_cast<int>(row - recipeTable)});
        }
    }
    return selected;
}

std::vector<int> AscendingTablePositions(const std::vector<SelectedRow>& rows) {
    std::vector<int> positions;
    positions.reserve(rows.size());
    for (const SelectedRow& row : rows) {
        positions.push_back(row.rowIndex);
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

DisplayOrder ListDisplayOrder() {
    return RowOfItem;
}
