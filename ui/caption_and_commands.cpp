// SPDX-License-Identifier: MIT

// The caption "Quillax - [name (changed)]" and the commands that cannot apply to the document.

#include "ui/caption_and_commands.h"

#include <algorithm>
#include <cstring>

#include "recipe/recipe_table.h"
#include "recipe/undo_history.h"
#include "resources/resource_ids.h"
#include "ui/row_clipboard.h"
#include "ui/selected_row.h"
#include "ui/win_main.h"

namespace {

// Appends as much of the text as fits, so a long file name shortens the caption instead of
// running past the buffer.
void AppendToCaption(const char* text) {
    const std::size_t used = std::strlen(captionText);
    const std::size_t length = std::min(std::strlen(text), sizeof captionText - used - 1);
    std::memcpy(captionText + used, text, length);
    captionText[used + length] = '\0';
}

void SetCommandGrayed(HMENU menu, int command, bool grayed) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | (grayed ? MF_GRAYED : MF_ENABLED));
}

}  // namespace

void UpdateCaptionAndCommands() {
    HMENU menu = GetMenu(mainWindow);
    LoadStringA(appInstance, IDS_APPTITLE, captionText, TEXT_BUFFER_BYTES);
    if (fileTitle[0] != '\0') {
        AppendToCaption(" - [");
        AppendToCaption(fileTitle);
        AppendToCaption(isDirty != 0 ? " (changed)]" : "]");
    }
    SetWindowTextA(mainWindow, captionText);
    SetCommandGrayed(menu, IDM_UNDO, !CanUndo());
    SetCommandGrayed(menu, IDM_REDO, !CanRedo());
    // Save without a file name runs Save As, so both need only rows to save.
    for (int command : {IDM_SAVE, IDM_SAVEAS, IDM_DELETEROW, IDM_EDITROW, IDM_REINDEX, IDM_SELECTALL}) {
        SetCommandGrayed(menu, command, rowCount == 0);
    }
    const bool nothingSelected = FindSelectedRow().rowIndex == -1;
    for (int command : {IDM_SHOWRECIPE, IDM_CUT, IDM_COPY}) {
        SetCommandGrayed(menu, command, nothingSelected);
    }
}

void UpdatePasteCommand() {
    SetCommandGrayed(GetMenu(mainWindow), IDM_PASTE, !ClipboardHoldsText());
}
