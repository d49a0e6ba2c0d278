// SPDX-License-Identifier: MIT

// The row commands' sequences: snapshot, change, caption and command states, repaint.

#include "ui/row_commands.h"

#include "recipe/recipe_table.h"
#include "recipe/undo_snapshot.h"
#include "ui/caption_and_commands.h"
#include "ui/recipe_list.h"
#include "ui/row_operations.h"
#include "ui/selected_row.h"
#include "ui/user_message.h"

void InsertRowCommand() {
    // A full table is left exactly as it is: no snapshot replaces the one held.
    if (rowCount >= MAX_RECIPES) {
        ShowUserMessage("Recipe table is full");
        return;
    }
    TakeUndoSnapshot();
    InsertDefaultRow();
    UpdateCaptionAndCommands();
    RedrawRecipeList();
}

// With nothing selected nothing changes, so no snapshot replaces the one held: a second Delete
// right after a deletion leaves that deletion undoable.
void DeleteRowCommand() {
    if (FindSelectedRow().rowIndex != -1) {
        TakeUndoSnapshot();
        DeleteSelectedRow();
    }
    UpdateCaptionAndCommands();
    RedrawRecipeList();
}

void UndoCommand() {
    RestoreUndoSnapshot();
    RedrawRecipeList();
    UpdateCaptionAndCommands();
}

void ReindexCommand() {
    ReindexRecipes();
    isDirty = 1;
    UpdateCaptionAndCommands();
    RedrawRecipeList();
}
