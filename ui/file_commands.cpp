// SPDX-License-Identifier: MIT

// The File menu's commands: New, Open, Save, Save As and Exit, with the file dialogs they run
// and the messages on what a load or a save gave.

#include "ui/file_commands.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/win32.h"
#include "recipe/files/file_name.h"
#include "recipe/recipe_load.h"
#include "recipe/recipe_save.h"
#include "recipe/recipe_table.h"
#include "recipe/remembered_file.h"
#include "recipe/row_edits.h"
#include "recipe/undo_history.h"
#include "resources/resource_ids.h"
#include "ui/caption_and_commands.h"
#include "ui/file_messages.h"
#include "ui/recent_files.h"
#include "ui/recipe_list.h"
#include "ui/selected_row.h"
#include "ui/unsaved_changes.h"
#include "ui/user_message.h"
#include "ui/win_main.h"

namespace {

constexpr char RECIPE_FILE_FILTER[] = "Recipe Files (.txt)\0*.TXT\0";

// The name a file dialog chose. The dialog starts from the document's own name but writes into
// this copy, so a cancelled dialog leaves the document's name as it was.
struct ChosenFile {
    char path[PATH_BUFFER_BYTES];
    char title[PATH_BUFFER_BYTES];
};

OPENFILENAMEA RecipeFileDialogRecord(ChosenFile& chosen, DWORD flags) {
    std::memcpy(chosen.path, filePath, sizeof chosen.path);
    chosen.title[0] = '\0';
    OPENFILENAMEA record{};
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    record.lpstrFilter = RECIPE_FILE_FILTER;
    record.nFilterIndex = 1;
    record.lpstrFile = chosen.path;
    record.nMaxFile = PATH_BUFFER_BYTES;
    record.lpstrFileTitle = chosen.title;
    record.nMaxFileTitle = PATH_BUFFER_BYTES;
    record.Flags = OFN_PATHMUSTEXIST | flags;
    record.lpstrDefExt = "TXT";
    return record;
}

// True when the user chose a file. A cancel shows nothing; only a dialog that failed is reported.
// A path longer than the system's limit, which the system's own dialog gives back as a buffer too
// small, and a name the code page cannot hold, which it maps to another, are explained and the
// dialog is shown again.
bool ChooseFile(BOOL (*runDialog)(LPOPENFILENAMEA), DWORD flags, const char* failure, ChosenFile& chosen) {
    for (;;) {
        OPENFILENAMEA record = RecipeFileDialogRecord(chosen, flags);
        if (runDialog(&record) != 0) {
            if (NameHeldByCodePage(chosen.path)) {
                return true;
            }
            ShowUserMessage(
                "The chosen file's name has characters Quillax cannot use. Rename the file, "
                "or choose another one.");
            continue;
        }
        const DWORD error = CommDlgExtendedError();
        if (error != FNERR_BUFFERTOOSMALL) {
            if (error != 0) {
                ShowUserMessage(failure);
            }
            return false;
        }
        ShowUserMessage("This path is too long. Choose a shorter name or folder.");
    }
}

void NameDocument(const ChosenFile& chosen) {
    std::memcpy(filePath, chosen.path, sizeof filePath);
    std::memcpy(fileTitle, chosen.title, sizeof fileTitle);
}

// "1 line of NAME is not a recipe record ...", "3 lines of NAME are not recipe records ...".
std::string SkippedLinesText(const SkippedLines& skipped) {
    const bool one = skipped.lines == 1;
    std::string text = std::to_string(skipped.lines) + (one ? " line of " : " lines of ") + fileTitle +
                       (one ? " is not a recipe record" : " are not recipe records") +
                       " and will not be saved.";
    if (skipped.utf8Lines == 0) {
        return text;
    }
    if (skipped.utf8Lines == skipped.lines) {
        text += one ? " The line looks" : " The lines look";
    } else {
        text += " " + std::to_string(skipped.utf8Lines) +
                (skipped.utf8Lines == 1 ? " of them looks" : " of them look");
    }
    return text + " like UTF-8 text; recipe files hold one byte per character (Windows-1252).";
}

// Tells the user, over the list that shows the opened file, which part of it the next save drops.
void ShowSkippedLinesNotice(const SkippedLines& skipped) {
    UpdateCaptionAndCommands();
    char title[TEXT_BUFFER_BYTES];
    LoadStringA(appInstance, IDS_APPTITLE, title, sizeof title);
    MessageBoxA(mainWindow, SkippedLinesText(skipped).c_str(), title, MB_OK | MB_ICONINFORMATION);
}

// Says which file could not be read and why. The document is left without a file name, so no
// later Save can write the table over a file that was not read.
void ShowOpenFailure(const char* name, int reason) {
    const std::string text =
        std::string("Failed to open recipe file\n") + name + ": " + std::strerror(reason);
    filePath[0] = '\0';
    fileTitle[0] = '\0';
    ShowUserMessage(text.c_str());
}

// Reads the file that filePath names. Only a file read to its end replaces the table; on a failure
// the table, the list, the changed flag and Undo stay as they were, and the document has no file
// name, so no later Save can write the table over the file that was not read.
bool LoadChosenFile() {
    const LoadResult loaded = LoadRecipeFile(filePath);
    if (!loaded.Loaded()) {
        ShowOpenFailure(fileTitle, loaded.error);
        return false;
    }
    NoteRecentFile(filePath);
    // The rows on screen are the file's now: the table has no unsaved change, and no Undo may put
    // another file's rows under this file's name.
    isDirty = 0;
    ClearUndoHistory();
    FillRecipeList();
    if (loaded.skipped.lines > 0) {
        ShowSkippedLinesNotice(loaded.skipped);
    }
    if (loaded.outcome == LoadOutcome::FirstRecipesLoaded) {
        UpdateCaptionAndCommands();
        ShowUserMessage("Recipe file holds more than 1024 recipes; only the first 1024 were loaded");
    }
    return true;
}

// Saves in the list's order; a failure is shown over the caption and command states as they are
// after it, and a file written joins the recent files.
bool SaveInDisplayOrder() {
    const SaveResult result = SaveRecipeFile(ListDisplayOrder());
    if (result.Saved()) {
        NoteRecentFile(filePath);
        return true;
    }
    if (result.outcome == SaveOutcome::NoFileName) {
        return false;
    }
    UpdateCaptionAndCommands();
    ShowUserMessage(SaveFailureText(result).c_str());
    return false;
}

// Another program wrote the file since it was read or saved here; No, the default, writes nothing.
bool SaveOverChangedFileWanted() {
    char title[TEXT_BUFFER_BYTES];
    LoadStringA(appInstance, IDS_APPTITLE, title, sizeof title);
    const std::string question = std::string(fileTitle) +
                                 " has been changed by another program since it was opened.\n"
                                 "Do you want to save over it?";
    return MessageBoxA(mainWindow, question.c_str(), title, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) ==
           IDYES;
}

}  // namespace

void NewRecipeTable() {
    BeginUndoStep();
    RecordRemovedRows(TablePositions(0, rowCount));
    ClearRecipeTable();
    filePath[0] = '\0';
    fileTitle[0] = '\0';
    EndUndoStep();
    SendMessageA(recipeList, LVM_DELETEALLITEMS, 0, 0);
}

bool OpenRecipeFile() {
    if (!SaveChangesIfWanted()) {
        return false;
    }
    ChosenFile chosen;
    if (!ChooseFile(GetOpenFileNameA, 0, "GetOpenFileName failed!", chosen)) {
        return false;
    }
    NameDocument(chosen);
    return LoadChosenFile();
}

bool OpenRecipeFileNamed(const char* path) {
    const std::size_t length = std::strlen(path);
    if (length >= sizeof filePath) {
        ShowOpenFailure(path, ENAMETOOLONG);
        return false;
    }
    std::memcpy(filePath, path, length + 1);
    // The name as the system shows it, as the dialogs give it.
    if (GetFileTitleA(filePath, fileTitle, sizeof fileTitle) != 0) {
        fileTitle[0] = '\0';
    }
    return LoadChosenFile();
}

bool SaveRecipeFileAs() {
    ChosenFile chosen;
    if (!ChooseFile(GetSaveFileNameA, OFN_OVERWRITEPROMPT, "GetSaveFileName failed!", chosen)) {
        return false;
    }
    NameDocument(chosen);
    return SaveInDisplayOrder();
}

bool SaveDocument() {
    if (filePath[0] == '\0') {
        return SaveRecipeFileAs();
    }
    if (ChangedSinceRemembered(filePath) && !SaveOverChangedFileWanted()) {
        return false;
    }
    return SaveInDisplayOrder();
}

void OpenCommand() {
    OpenRecipeFile();
}

void SaveCommand() {
    SaveDocument();
}

void SaveAsCommand() {
    SaveRecipeFileAs();
}

void ExitCommand() {
    SendMessageA(mainWindow, WM_CLOSE, 0, 0);
}
