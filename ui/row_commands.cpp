// SPDX-License-Identifier: MIT

// The row commands' sequences: an undo step around the change, caption and command states, repaint.

#include "ui/row_commands.h"

#include "recipe/recipe_table.h"
#include "recipe/undo_history.h"
#include "ui/caption_and_commands.h"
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
    FillRecipeList();
    SelectListItems(stepped.rows);
}

void FinishStep(const SteppedRows& stepped) {
    ShowSteppedRows(stepped);
    RedrawRecipeList();
    UpdateCaptionAndCommands();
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
    UpdateCaptionAndCommands();
    RedrawRecipeList();
}

void DeleteRowsCommand(const std::vector<SelectedRow>& rows) {
    if (!rows.empty()) {
        BeginUndoStep();
        RecordRemovedRows(AscendingTablePositions(rows));
        DeleteRows(rows);
        EndUndoStep();
    }
    UpdateCaptionAndCommands();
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
    UpdateCaptionAndCommands();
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
    UpdateCaptionAndCommands();
    RedrawRecipeList();
}
