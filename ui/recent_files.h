// SPDX-License-Identifier: MIT
#pragma once

// The File menu's recent files: the last four files opened or saved, most recent first, kept in
// the settings and listed above Exit as "&1 name" to "&4 name".

constexpr int MAX_RECENT_FILES = 4;

// Reads the list from the settings and shows it in the main window's File menu.
void LoadRecentFiles();

// Puts the file first in the list, once, by its full name, and stores the list.
void NoteRecentFile(const char* path);

// Opens the file the list holds at that place (0 the most recent), asking about unsaved changes
// first, as Open does. A file that cannot be opened any more leaves the list.
void OpenRecentFile(int place);

// The menu items' commands, one for each place.
template <int place>
void OpenRecentFileCommand() {
    OpenRecentFile(place);
}
