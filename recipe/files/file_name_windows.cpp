// SPDX-License-Identifier: MIT

// A name mapped by the system: the dialog's path names no file, while its folder holds one whose
// name the code page cannot hold and whose nearest form in the code page is the chosen name.

#include <windows.h>

#include <cstring>
#include <string>

#include "recipe/files/file_name.h"

namespace {

std::wstring Wide(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(length > 0 ? length : 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
    wide.resize(std::wcslen(wide.c_str()));
    return wide;
}

// The entry's name in the code page, or empty when the code page cannot hold it exactly.
std::string Exactly(const wchar_t* name) {
    char bytes[MAX_PATH * 2];
    BOOL substituted = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name, -1, bytes, sizeof bytes,
                                           nullptr, &substituted);
    return length > 0 && !substituted ? std::string(bytes) : std::string();
}

std::string Nearest(const wchar_t* name) {
    char bytes[MAX_PATH * 2];
    const int length = WideCharToMultiByte(CP_ACP, 0, name, -1, bytes, sizeof bytes, nullptr, nullptr);
    return length > 0 ? std::string(bytes) : std::string();
}

}  // namespace

bool NameHeldByCodePage(const char* path) {
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    const std::string whole(path);
    const std::size_t cut = whole.find_last_of("\\/");
    const std::string folder = cut == std::string::npos ? "." : whole.substr(0, cut);
    const std::string name = cut == std::string::npos ? whole : whole.substr(cut + 1);
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((Wide(folder) + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return true;
    }
    bool held = true;
    do {
        if (Exactly(entry.cFileName).empty() &&
            _stricmp(Nearest(entry.cFileName).c_str(), name.c_str()) == 0) {
            held = false;
        }
    } while (held && FindNextFileW(search, &entry));
    FindClose(search);
    return held;
}
