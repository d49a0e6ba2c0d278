// SPDX-License-Identifier: MIT

// The recent files: one list in the settings (Recent1 to Recent4) and the same list in the File
// menu, both rewritten whenever the list changes.

#include "ui/recent_files.h"

#include <cstring>
#include <string>

#include "platform/win32.h"
#include "recipe/recipe_table.h"
#include "resources/resource_ids.h"
#include "ui/file_commands.h"
#include "ui/settings.h"
#include "ui/unsaved_changes.h"
#include "ui/win_main.h"

namespace {

char recentFiles[MAX_RECENT_FILES][PATH_BUFFER_BYTES];
int recentCount = 0;

std::string ValueName(int place) {
    return "Recent" + std::to_string(place + 1);
}

// "&1 name": the file's name without its folder; an "&" in it is shown, not taken as a mnemonic.
std::string MenuLabel(int place) {
    const char* path = recentFiles[place];
    const char* name = path;
    for (const char* at = path; *at != '\0'; ++at) {
        if (*at == '/' || *at == '\\') {
            name = at + 1;
        }
    }
    std::string label = "&" + std::to_string(place + 1) + " ";
    for (const char* at = name; *at != '\0'; ++at) {
        label += *at == '&' ? "&&" : std::string(1, *at);
    }
    return label;
}

int ExitPosition(HMENU fileMenu) {
    const int count = GetMenuItemCount(fileMenu);
    for (int position = 0; position < count; ++position) {
        if (GetMenuItemID(fileMenu, position) == static_cast<UINT>(IDM_EXIT)) {
            return position;
        }
    }
    return -1;
}

// The files stand between two separators just above Exit; with no files, the menu is as its
// resource has it.
void ShowInMenu() {
    HMENU fileMenu = GetSubMenu(GetMenu(mainWindow), 0);
    if (fileMenu == nullptr) {
        return;
    }
    bool listed = false;
    for (int place = 0; place < MAX_RECENT_FILES; ++place) {
        listed = DeleteMenu(fileMenu, IDM_RECENTFILE_FIRST + place, MF_BYCOMMAND) != FALSE || listed;
    }
    const int exitPosition = ExitPosition(fileMenu);
    if (exitPosition < 1) {
        return;
    }
    if (listed) {
        DeleteMenu(fileMenu, static_cast<UINT>(exitPosition - 1), MF_BYPOSITION);
    }
    for (int place = 0; place < recentCount; ++place) {
        InsertMenuA(fileMenu, IDM_EXIT, MF_BYCOMMAND | MF_STRING, IDM_RECENTFILE_FIRST + place,
                    MenuLabel(place).c_str());
    }
    if (recentCount > 0) {
        InsertMenuA(fileMenu, IDM_EXIT, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
    }
}

void Store() {
    SettingsKey settings(SettingsKey::Access::Write);
    for (int place = 0; place < MAX_RECENT_FILES; ++place) {
        if (place < recentCount) {
            settings.WriteText(ValueName(place).c_str(), recentFiles[place]);
        } else {
            settings.Delete(ValueName(place).c_str());
        }
    }
}

void Remove(int place) {
    for (int next = place + 1; next < recentCount; ++next) {
        std::memcpy(recentFiles[next - 1], recentFiles[next], PATH_BUFFER_BYTES);
    }
    --recentCount;
}

int PlaceOf(const char* path) {
    for (int place = 0; place < recentCount; ++place) {
        if (std::strcmp(recentFiles[place], path) == 0) {
            return place;
        }
    }
    return -1;
}

}  // namespace

void LoadRecentFiles() {
    recentCount = 0;
    const SettingsKey settings(SettingsKey::Access::Read);
    for (int place = 0; place < MAX_RECENT_FILES; ++place) {
        char* slot = recentFiles[recentCount];
        if (settings.ReadText(ValueName(place).c_str(), slot, PATH_BUFFER_BYTES) && slot[0] != '\0' &&
            PlaceOf(slot) == -1) {
            ++recentCount;
        }
    }
    ShowInMenu();
}

// A file opened by a relative name, as one named on the command line may be, is kept by its full
// name, so the list still finds it when the program is next started from another folder.
void NoteRecentFile(const char* name) {
    char path[PATH_BUFFER_BYTES];
    const DWORD length = GetFullPathNameA(name, PATH_BUFFER_BYTES, path, nullptr);
    if (length == 0 || length >= PATH_BUFFER_BYTES) {
        return;
    }
    const int known = PlaceOf(path);
    if (known != -1) {
        Remove(known);
    } else if (recentCount == MAX_RECENT_FILES) {
        --recentCount;
    }
    for (int place = recentCount; place > 0; --place) {
        std::memcpy(recentFiles[place], recentFiles[place - 1], PATH_BUFFER_BYTES);
    }
    std::memcpy(recentFiles[0], path, length + 1);
    ++recentCount;
    Store();
    ShowInMenu();
}

void OpenRecentFile(int place) {
    if (place < 0 || place >= recentCount || !SaveChangesIfWanted()) {
        return;
    }
    char path[PATH_BUFFER_BYTES];
    std::memcpy(path, recentFiles[place], PATH_BUFFER_BYTES);
    if (!OpenRecipeFileNamed(path)) {
        const int gone = PlaceOf(path);
        if (gone != -1) {
            Remove(gone);
            Store();
            ShowInMenu();
        }
    }
}
