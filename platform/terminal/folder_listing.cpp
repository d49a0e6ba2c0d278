// SPDX-License-Identifier: MIT

#include "platform/terminal/folder_listing.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <system_error>

#include "platform/driver.h"

namespace platform::terminal {

// Reads a folder into the ordered list the file dialog shows, and converts names between the
// locale's bytes and wide characters. ListFolder sorts folders and files apart and joins them,
// leaving the names as bytes; FromLocale makes them showable and ToLocale turns typed text back.
// The conversions follow the C locale in force when they are called.
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, const std::string& pattern) {
    std::vector<FolderEntry> folders;
    std::vector<FolderEntry> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.empty() || name.front() == '.') {
            continue;
        }
        // Kept apart from error, so one entry whose type cannot be read does not end the loop; it
        // is treated as a file.
        std::error_code typeError;
        if (entry->is_directory(typeError)) {
            folders.push_back({name, true});
        } else if (pattern.empty() || view::FileMatchesFilter(pattern, name)) {
            files.push_back({name, false});
        }
    }
    // Compares bytes, so "B" comes before "a".
    const auto byName = [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    std::vector<FolderEntry> listed;
    // False for the root alone, as in "/", which has no parent to offer.
    if (folder.has_relative_path()) {
        listed.push_back({"..", true});
    }
    listed.insert(listed.end(), folders.begin(), folders.end());
    listed.insert(listed.end(), files.begin(), files.end());
    return listed;
}

std::wstring FromLocale(std::string_view bytes) {
    std::wstring text;
    std::mbstate_t state{};
    while (!bytes.empty()) {
        wchar_t character = 0;
        const std::size_t used = std::mbrtowc(&character, bytes.data(), bytes.size(), &state);
        // Covers an invalid sequence, one cut short and a null character. Each uses up one byte,
        // as a length of 0 would otherwise loop forever.
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2) || used == 0) {
            text.push_back(L'?');
            bytes.remove_prefix(1);
            // The state is unspecified after an invalid sequence, so decoding starts afresh at the
            // next byte.
            state = std::mbstate_t{};
            continue;
        }
        text.push_back(character);
        bytes.remove_prefix(used);
    }
    return text;
}

bool FitsLocale(wchar_t character) {
    std::mbstate_t state{};
    char buffer[MB_LEN_MAX];
    return std::wcrtomb(buffer, character, &state) != static_cast<std::size_t>(-1);
}

std::string ToLocale(std::wstring_view text) {
    std::string bytes;
    std::mbstate_t state{};
    char buffer[MB_LEN_MAX];
    for (wchar_t character : text) {
        const std::size_t length = std::wcrtomb(buffer, character, &state);
        if (length != static_cast<std::size_t>(-1)) {
            bytes.append(buffer, length);
        }
    }
    return bytes;
}

}  // namespace platform::terminal
