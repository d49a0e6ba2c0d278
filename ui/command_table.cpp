// SPDX-License-Identifier: MIT

// The command table: every command number of the menu with the handler that carries it out.
// Menu items and accelerators arrive here alike.

#include "ui/command_table.h"

#include "resources/resource_ids.h"
#include "ui/about_dialog.h"
#include "ui/caption_and_commands.h"
#include "ui/edit_row_dialog.h"
#include "ui/file_commands.h"
#include "ui/find_dialog.h"
#include "ui/row_clipboard.h"
#include "ui/row_commands.h"
#include "ui/show_recipe_dialog.h"
#include "ui/win_main.h"

namespace {

void ShowAbout() {
    RunDialog(IDD_ABOUT, AboutDlgProc);
}

// Exit closes the window as its close box does, question included.
void Exit() {
    SendMessageA(mainWindow, WM_CLOSE, 0, 0);
}

void Save() {
    SaveDocument();
    UpdateCaptionAndCommands();
}

void SaveAs() {
    SaveRecipeFileAs();
    UpdateCaptionAndCommands();
}

void Open() {
    OpenRecipeFile();
    UpdateCaptionAndCommands();
}

void EditRow() {
    RunDialog(IDD_EDITROW, EditRowDlgProc);
}

void Find() {
    RunDialog(IDD_FIND, FindDlgProc);
}

void ShowRecipe() {
    RunDialog(IDD_SHOWRECIPE, ShowRecipeDlgProc);
}

struct CommandEntry {
    int command;
    void (*run)();
};

constexpr CommandEntry commandTable[] = {
    {IDM_ABOUT, ShowAbout},
    {IDM_EXIT, Exit},
    {IDM_NEW, NewRecipeTable},
    {IDM_SAVE, Save},
    {IDM_SAVEAS, SaveAs},
    {IDM_OPEN, Open},
    {IDM_EDITROW, EditRow},
    {IDM_SHOWRECIPE, ShowRecipe},
    {IDM_DELETEROW, DeleteRowCommand},
    {IDM_CUT, CutRowsCommand},
    {IDM_COPY, CopyRowsCommand},
    {IDM_PASTE, PasteRowsCommand},
    {IDM_SELECTALL, SelectAllCommand},
    {IDM_FIND, Find},
    {IDM_FINDNEXT, FindNextCommand},
    {IDM_FINDPREVIOUS, FindPreviousCommand},
    {IDM_UNDO, UndoCommand},
    {IDM_REDO, RedoCommand},
    {IDM_REINDEX, ReindexCommand},
    {IDM_INSERTROW, InsertRowCommand},
};

}  // namespace

bool RunCommand(WORD command) {
    for (const CommandEntry& entry : commandTable) {
        if (entry.command == command) {
            entry.run();
            return true;
        }
    }
    return false;
}
