// SPDX-License-Identifier: MIT

// The command table: every command number of the menu with the handler that carries it out, each
// in the file of its kind. Menu items and accelerators arrive here alike.

#include "ui/command_table.h"

#include "resources/resource_ids.h"
#include "ui/about_dialog.h"
#include "ui/caption_and_commands.h"
#include "ui/edit_row_dialog.h"
#include "ui/file_commands.h"
#include "ui/find_dialog.h"
#include "ui/recent_files.h"
#include "ui/row_clipboard.h"
#include "ui/row_commands.h"
#include "ui/show_recipe_dialog.h"
#include "ui/win_main.h"

namespace {

struct CommandEntry {
    int command;
    void (*run)();
};

constexpr CommandEntry commandTable[] = {
    // File
    {IDM_NEW, NewRecipeTable},
    {IDM_OPEN, OpenCommand},
    {IDM_SAVE, SaveCommand},
    {IDM_SAVEAS, SaveAsCommand},
    {IDM_RECENTFILE_FIRST, OpenRecentFileCommand<0>},
    {IDM_RECENTFILE_FIRST + 1, OpenRecentFileCommand<1>},
    {IDM_RECENTFILE_FIRST + 2, OpenRecentFileCommand<2>},
    {IDM_RECENTFILE_FIRST + 3, OpenRecentFileCommand<3>},
    {IDM_EXIT, ExitCommand},
    // Edit, and Find Previous, which only a key gives
    {IDM_UNDO, UndoCommand},
    {IDM_REDO, RedoCommand},
    {IDM_CUT, CutRowsCommand},
    {IDM_COPY, CopyRowsCommand},
    {IDM_PASTE, PasteRowsCommand},
    {IDM_SELECTALL, SelectAllCommand},
    {IDM_FIND, FindCommand},
    {IDM_FINDNEXT, FindNextCommand},
    {IDM_FINDPREVIOUS, FindPreviousCommand},
    {IDM_INSERTROW, InsertRowCommand},
    {IDM_DELETEROW, DeleteRowCommand},
    {IDM_EDITROW, EditRowCommand},
    // Tools
    {IDM_SHOWRECIPE, ShowRecipeCommand},
    {IDM_REINDEX, ReindexCommand},
    // Help
    {IDM_ABOUT, ShowAboutCommand},
};

}  // namespace

bool RunCommand(WORD command) {
    for (const CommandEntry& entry : commandTable) {
        if (entry.command == command) {
            entry.run();
            // Whatever the command changed, the caption and the command states follow it here;
            // after Exit there is no window left to bring up to date.
            if (IsWindow(mainWindow)) {
                UpdateCaptionAndCommands();
            }
            return true;
        }
    }
    return false;
}
