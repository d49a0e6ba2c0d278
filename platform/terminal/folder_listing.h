// SPDX-License-Identifier: MIT
#pragma once

// What the file dialog lists of a folder, and file names between the file system's bytes and
// the terminal's characters.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::terminal {

struct FolderEntry {
    std::string name;  // the file system's bytes
    bool folder = false;
};

// ".." first unless the folder is the root, then the folders, then the files the filter pattern
// shows, each group in name order. Hidden names (a leading dot) are left out. A folder that cannot
// be read lists only "..".
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, const std::string& pattern);

// In the locale's character set; a byte that does not decode shows as "?".
std::wstring FromLocale(std::string_view bytes);
// Whether the locale's character set holds the character, so a name typed with it can be written.
bool FitsLocale(wchar_t character);
std::string ToLocale(std::wstring_view text);  // of characters that fit

}  // namespace platform::terminal
