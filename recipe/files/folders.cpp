// SPDX-License-Identifier: MIT

// The folder part of a path: everything up to its last '/'.

#include "recipe/files/folders.h"

#include <cstring>

bool FolderOf(const char* path, char (&folder)[PATH_MAX]) {
    const char* lastSlash = std::strrchr(path, '/');
    std::size_t length = lastSlash == nullptr ? 0 : static_cast<std::size_t>(lastSlash - path) + 1;
    if (length >= PATH_MAX) {
        return false;
    }
    std::memcpy(folder, path, length);
    folder[length] = '\0';
    return true;
}
