// SPDX-License-Identifier: MIT

// The File menu's document commands. The dialogs write the chosen name straight into the
// document's own filePath and fileTitle.

#include "ui/file_commands.h"

#include <cstdint>
#include <string>

#include "platform/win32.h"
#include "recipe/recipe_file.h"
#include "recipe/recipe_table.h"
#include "recipe/undo_snapshot.h"
#include "resources/resource_ids.h"
#include "ui/caption_and_commands.h"
#include "ui/recipe_list.h"
#include "ui/selected_row.h"
#include "ui/shell.h"
#include "ui/user_message.h"

namespace {

constexpr char RECIPE_FILE_FILTER[] = "Recipe Files (.txt)\0*.TXT\0";

OPENFILENAMEA RecipeFileDialogRecord() {
    OPENFILENAMEA record{};
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    record.lpstrFilter = RECIPE_FILE_FILTER;
    record.nFilterIndex = 1;
    record.lpstrFile = filePath;
    record.nMaxFile = PATH_BUFFER_BYTES;
    record.lpstrFileTitle = fileTitle;
    record.nMaxFileTitle = PATH_BUFFER_BYTES;
    record.Flags = OFN_PATHMUSTEXIST;
    record.lpstrDefExt = "TXT";
    return record;
}

// Tells the user, over the list that shows the opened file, which part of it the next save drops.
void ShowSkippedLinesNotice(std::int64_t skippedLines) {
    UpdateCaptionAndCommands();
    char title[TEXT_BUFFER_BYTES];
    LoadStringA(appInstance, IDS_APPTITLE, title, sizeof title);
    const std::string text = std::to_string(skippedLines) + " lines of " + fileTitle +
                             " are not recipe records and will not be saved.";
    MessageBoxA(mainWindow, text.c_str(), title, MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void NewRecipeTable() {
    TakeUndoSnapshot();
    rowCount = 0;
    SendMessageA(recipeList, LVM_DELETEALLITEMS, 0, 0);
    UpdateCaptionAndCommands();
}

bool OpenRecipeFile() {
    filePath[0] = '\0';
    fileTitle[0] = '\0';
    OPENFILENAMEA record = RecipeFileDialogRecord();
    if (GetOpenFileNameA(&record) == 0) {
        ShowUserMessage("GetOpenFileName failed!");
        return false;
    }
    std::int64_t skippedLines = 0;
    const bool loaded = LoadRecipeFile(filePath, &skippedLines);
    // A failed read leaves the table as it was; the list is rebuilt from it all the same.
    FillRecipeList();
    if (!loaded) {
        ShowUserMessage("Failed to open recipe file");
        return false;
    }
    if (skippedLines > 0) {
        ShowSkippedLinesNotice(skippedLines);
    }
    return true;
}

bool SaveRecipeFileAs() {
    OPENFILENAMEA record = RecipeFileDialogRecord();
    if (GetSaveFileNameA(&record) == 0) {
        ShowUserMessage("GetSaveFileName failed!");
        return false;
    }
    return SaveRecipeFile(ListDisplayOrder());
}
