// Quillax. Licensed under the project's licence.

// Reading the selected row, and any list position's row, from the recipe list.

#include "ui/selected_row.h"

#include "ui/recipe_list.h"
#include "ui/row_reference.h"

namespace {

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

int RowShownAt(int listPosition) {
    const RecipeRow* row = RowOfItem(listPosition);
    return row == nullptr ? -1 : static_cast<int>(row - recipeTable);
}

SelectedRow FindSelectedRow() {
    const int mark = static_cast<int>(SendMessageA(recipeList, LVM_GETSELECTIONMARK, 0, 0));
    if (mark == -1) {
        return {-1, -1};
    }
    const int rowIndex = RowShownAt(mark);
    if (rowIndex == -1) {
        return {-1, -1};
    }
    return {mark, rowIndex};
}

DisplayOrder ListDisplayOrder() {
    return [](int listPosition) { return RowOfItem(listPosition); };
}
