// SPDX-License-Identifier: MIT

// Reading the selected row, and any list position's row, from the recipe list.

#include "ui/selected_row.h"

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
    const int mark = static_cast<int>(SendMessageA(recipeList, LVM_GETSELECTIONMARK, 0, 0));
    const RecipeRow* row = mark == -1 ? nullptr : RowOfItem(mark);
    if (row == nullptr) {
        return {-1, -1};
    }
    return {mark, static_cast<int>(row - recipeTable)};
}

DisplayOrder ListDisplayOrder() {
    return RowOfItem;
}
