// SPDX-License-Identifier: MIT

// A drop is read and finished before any question is asked, so the desktop is not kept waiting
// on the user.

#include "ui/file_drop.h"

#include <string>

#include "recipe/recipe_table.h"
#include "resources/resource_ids.h"
#include "ui/caption_and_commands.h"
#include "ui/file_commands.h"
#include "ui/unsaved_changes.h"
#include "ui/win_main.h"

namespace {

// Takes the first path out of a drop and opens that file, then refreshes the caption and commands
// even when the open failed. The box about the other files comes last, since it names the file now
// open.
std::string FirstPath(HDROP drop) {
    const UINT length = DragQueryFileA(drop, 0, nullptr, 0);
    // The length leaves out the terminating null, so a path of 10 characters gets 11 bytes, and
    // the resize cuts it back to 10.
    std::string path(length + 1, '\0');
    path.resize(DragQueryFileA(drop, 0, path.data(), length + 1));
    return path;
}

void SayOneFileAtATime() {
    char title[TEXT_BUFFER_BYTES];
    LoadStringA(appInstance, IDS_APPTITLE, title, sizeof title);
    const std::string text = std::string("Quillax opens one file at a time, so only ") + fileTitle +
                             " was opened of the files dropped.";
    MessageBoxA(mainWindow, text.c_str(), title, MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void OpenDroppedFiles(HDROP drop) {
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    const std::string path = count > 0 ? FirstPath(drop) : std::string();
    // DragFinish frees the drop's memory, so the path has to be copied before it.
    DragFinish(drop);
    if (path.empty() || !SaveChangesIfWanted()) {
        return;
    }
    const bool opened = OpenRecipeFileNamed(path.c_str());
    UpdateCaptionAndCommands();
    if (opened && count > 1) {
        SayOneFileAtATime();
    }
}
