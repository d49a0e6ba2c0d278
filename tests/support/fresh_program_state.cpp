// SPDX-License-Identifier: MIT

// The one place that knows which globals make up the program's state.

#include "tests/support/fresh_program_state.h"

#include <cstring>

#include "recipe/files/file_calls.h"
#include "recipe/recipe_table.h"
#include "recipe/remembered_file.h"
#include "recipe/undo_history.h"
#include "ui/list_sort.h"
#include "ui/recipe_list.h"
#include "ui/win_main.h"

namespace quillax_test {

void ResetProgramState() {
    std::memset(recipeTable, 0, sizeof recipeTable);
    rowCount = 0;
    isDirty = 0;
    ClearUndoHistory();
    std::memset(sortAscending, 0, sizeof sortAscending);
    fileCalls = systemFileCalls;
    ForgetFileIdentity();
    mainWindow = nullptr;
    recipeList = nullptr;
}

}  // namespace quillax_test
