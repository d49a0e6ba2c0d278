// SPDX-License-Identifier: MIT

// "Save changes to NAME?" with Yes, No and Cancel, Yes the default; Esc and the box's close
// button count as Cancel.

#include "ui/unsaved_changes.h"

#include <cstdio>

#include "recipe/recipe_table.h"
#include "resources/resource_ids.h"
#include "ui/caption_and_commands.h"
#include "ui/file_commands.h"
#include "ui/win_main.h"

namespace {

// Save, or Save As while the document has no file name; true when the file was written.
bool SaveBeforeGoingOn() {
    const bool saved = SaveDocument();
    UpdateCaptionAndCommands();
    return saved;
}

}  // namespace

bool SaveChangesIfWanted() {
    if (isDirty == 0) {
        return true;
    }
    char title[TEXT_BUFFER_BYTES] = {};
    LoadStringA(appInstance, IDS_APPTITLE, title, TEXT_BUFFER_BYTES);
    char question[sizeof fileTitle + 32];
    std::snprintf(question, sizeof question, "Save changes to %s?",
                  fileTitle[0] != '\0' ? fileTitle : "the recipe table");
    switch (MessageBoxA(mainWindow, question, title, MB_YESNOCANCEL | MB_DEFBUTTON1)) {
        case IDYES:
            return SaveBeforeGoingOn();
        case IDNO:
            return true;
        default:
            return false;
    }
}
