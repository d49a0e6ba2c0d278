// SPDX-License-Identifier: MIT

// Inserting a row and deleting rows, and keeping the list in step: it then shows table order.

#include "ui/row_operations.h"

#include <algorithm>
#include <cstring>

#include "recipe/row_edits.h"
#include "ui/recipe_list.h"
#include "ui/selected_row.h"

namespace {

void SetName(char (&field)[NAME_FIELD_BYTES], const char* name) {
    std::memset(field, 0, sizeof field);
    std::strcpy(field, name);
}

RecipeRow DefaultRow() {
    RecipeRow row{};
    SetName(row.useItem, "Flour");
    SetName(row.onItem, "Water");
    SetName(row.toProduce, "Dough");
    return row;
}

}  // namespace

int InsertDefaultRow() {
    const SelectedRow selected = FindSelectedRow();
    int rowIndex = rowCount;
    int listPosition = rowCount;
    if (selected.rowIndex != -1) {
        rowIndex = selected.rowIndex;
        listPosition = selected.listPosition;
    }
    if (!InsertRecipeRow(rowIndex, DefaultRow())) {
        return -1;
    }
    InsertRowItem(listPosition, rowIndex);
    ShowTableOrder();
    // The list shows table order now, so the row that was selected, one place later in the table
    // than before, is found at its own table position; after a sort that is not where the
    // highlight has moved to.
    if (selected.rowIndex != -1) {
        SelectListItem(selected.rowIndex + 1);
    }
    return rowIndex;
}

void DeleteRows(const std::vector<SelectedRow>& rows) {
    if (rows.empty()) {
        return;
    }
    std::vector<int> tablePositions;
    tablePositions.reserve(rows.size());
    // From the last item up, so the positions still to go keep their items.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        SendMessageA(recipeList, LVM_DELETEITEM, static_cast<WPARAM>(row->listPosition), 0);
        tablePositions.push_back(row->rowIndex);
    }
    DeleteRecipeRows(tablePositions);
    ShowTableOrder();
    if (rowCount > 0) {
        SelectListItem(std::min(rows.front().listPosition, rowCount - 1));
    }
}
