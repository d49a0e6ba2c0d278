// SPDX-License-Identifier: MIT

// The row commands: each change is one undo step, and the list repaints from the table after it.
// The command table brings the caption and the command states up to date after every command.

#include "ui/row_commands.h"

#include "recipe/recipe_table.h"
#include "recipe/undo_history.h"
#include "ui/recipe_list.h"
#include "ui/row_operations.h"
#include "ui/selected_row.h"
#include "ui/user_message.h"

namespace {

// The list shows the table in table order again, with the rows the step left in the table
// selected; a step that left none selects nothing.
void ShowSteppedRows(const SteppedRows& stepped) {
    if (stepped.place == -1) {
        return;
    }
    ShowTableOrder();
    SelectListItems(stepped.rows);
}

void FinishStep(const SteppedRows& stepped) {
    ShowSteppedRows(stepped);
    RedrawRecipeList();
}

}  // namespace

void InsertRowCommand() {
    // A full table is left exactly as it is, and the history too.
    if (rowCount >= MAX_RECIPES) {
        ShowUserMessage("Recipe table is full");
        return;
    }
    BeginUndoStep();
    const int inserted[] = {InsertDefaultRow()};
    RecordInsertedRows(inserted);
    EndUndoStep();
    RedrawRecipeList();
}

void DeleteRowsCommand(const std::vector<SelectedRow>& rows) {
    if (!rows.empty()) {
        BeginUndoStep();
        RecordRemovedRows(AscendingTablePositions(rows));
        DeleteRows(rows);
        EndUndoStep();
    }
    RedrawRecipeList();
}

void DeleteRowCommand() {
    DeleteRowsCommand(FindSelectedRows());
}

void SelectAllCommand() {
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED;
    state.state = LVIS_SELECTED;
    SendMessageA(recipeList, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
}

void UndoCommand() {
    FinishStep(UndoChange());
}

void RedoCommand() {
    FinishStep(RedoChange());
}

void ReindexCommand() {
    ReindexRecipes();
    isDirty = 1;
    RedrawRecipeList();
}
