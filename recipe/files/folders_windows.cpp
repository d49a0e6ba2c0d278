// SPDX-License-Identifier: MIT

// The folder part of a path on Windows: both separators and a drive's own folder ("C:name") are
// understood.

#include <cstring>

#include "recipe/files/folders.h"

bool FolderOf(const char* path, char (&folder)[PATH_MAX]) {
    std::size_t length = std::strlen(path);
    while (length > 0 && path[length - 1] != '/' && path[length - 1] != '\\' && path[length - 1] != ':') {
        --length;
    }
    if (length == 0) {
        std::strcpy(folder, ".");
        return true;
    }
    if (length >= sizeof folder) {
        return false;
    }
    std::memcpy(folder, path, length);
    folder[length] = '\0';
    return true;
}
