// SPDX-License-Identifier: MIT

// Copy writes the selected rows in display order, each as a save writes it (142 characters and
// CR LF); Paste reads the clipboard's text through the file reader and inserts its records before
// the selected row, as far as the table has room.

#include "ui/row_clipboard.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "recipe/recipe_record.h"
#include "recipe/record_walk.h"
#include "recipe/row_edits.h"
#include "recipe/undo_history.h"
#include "resources/resource_ids.h"
#include "ui/caption_and_commands.h"
#include "ui/recipe_list.h"
#include "ui/row_commands.h"
#include "ui/selected_row.h"
#include "ui/user_message.h"
#include "ui/win_main.h"

namespace {

// The records of the text being pasted, read before any of them goes into the table.
RecipeRow pastedRows[MAX_RECIPES];

std::string RecordLines(const std::vector<SelectedRow>& rows) {
    std::string lines;
    lines.reserve(rows.size() * RECORD_FILE_BYTES);
    char line[RECORD_FILE_BYTES];
    for (const SelectedRow& row : rows) {
        FormatRecord(recipeTable[row.rowIndex], line);
        lines.append(line, RECORD_FILE_BYTES);
    }
    return lines;
}

// Replaces the clipboard's content with the text; false, having told the user, when the
// clipboard could not be had.
bool PutOnClipboard(const std::string& text) {
    if (OpenClipboard(mainWindow) == FALSE) {
        ShowUserMessage("The clipboard is in use by another program; nothing was copied.");
        return false;
    }
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    void* bytes = memory != nullptr ? GlobalLock(memory) : nullptr;
    bool placed = false;
    if (bytes != nullptr) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
        placed = SetClipboardData(CF_TEXT, memory) != nullptr;
    }
    if (!placed && memory != nullptr) {
        GlobalFree(memory);
    }
    CloseClipboard();
    if (!placed) {
        ShowUserMessage("The rows could not be put on the clipboard; nothing was copied.");
    }
    return placed;
}

// The clipboard's text; empty when it holds none or cannot be had.
std::string TakeFromClipboard() {
    if (OpenClipboard(mainWindow) == FALSE) {
        return {};
    }
    std::string text;
    if (HANDLE memory = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(memory))) {
            text = bytes;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

bool CopySelectedRows() {
    const std::vector<SelectedRow> selected = FindSelectedRows();
    return !selected.empty() && PutOnClipboard(RecordLines(selected));
}

// What a paste left out, in the words the skipped-lines notice of Open uses.
void TellWhatWasLeftOut(std::int64_t skippedLines, std::int64_t recordsLeftOut) {
    std::string text;
    if (skippedLines > 0) {
        text = std::to_string(skippedLines) +
               " lines of the pasted text are not recipe records and were not pasted.";
    }
    if (recordsLeftOut > 0) {
        text += (text.empty() ? "" : " ") + std::string("The table holds at most ") +
                std::to_string(MAX_RECIPES) + " recipes: " + std::to_string(recordsLeftOut) +
                " pasted recipes were left out.";
    }
    if (text.empty()) {
        return;
    }
    char title[TEXT_BUFFER_BYTES];
    LoadStringA(appInstance, IDS_APPTITLE, title, sizeof title);
    MessageBoxA(mainWindow, text.c_str(), title, MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void CopyRowsCommand() {
    CopySelectedRows();
}

void CutRowsCommand() {
    const std::vector<SelectedRow> selected = FindSelectedRows();
    if (!selected.empty() && PutOnClipboard(RecordLines(selected))) {
        DeleteRowsCommand(selected);
    }
}

void PasteRowsCommand() {
    const std::string text = TakeFromClipboard();
    RecordWalkListener nothingMore;
    const WalkOutcome walk =
        WalkRecords(std::string_view(text), pastedRows, WhenTableFull::ReadOn, nothingMore);
    const SelectedRow selected = FindSelectedRow();
    const int position = selected.rowIndex != -1 ? selected.rowIndex : rowCount;
    const int room = MAX_RECIPES - rowCount;
    const int pasted = std::min(walk.rows, room);
    if (pasted > 0) {
        BeginUndoStep();
        InsertRecipeRows(position, pastedRows, pasted);
        const std::vector<int> rows = TablePositions(position, pasted);
        RecordInsertedRows(rows);
        EndUndoStep();
        ShowTableOrder();
        SelectListItems(rows);
        SendMessageA(recipeList, LVM_ENSUREVISIBLE, static_cast<WPARAM>(position), FALSE);
    }
    UpdateCaptionAndCommands();
    RedrawRecipeList();
    TellWhatWasLeftOut(walk.lostLines - walk.recordsBeyondTable,
                       walk.rows - pasted + walk.recordsBeyondTable);
}

bool ClipboardHoldsText() {
    return IsClipboardFormatAvailable(CF_TEXT) != FALSE;
}
