// SPDX-License-Identifier: MIT

// A file's identity on Windows: its size and last-write time, as the system keeps them.

#include <windows.h>

#include "recipe/files/file_identity.h"

bool ReadFileIdentity(const char* path, FileIdentity& identity) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExA(path, GetFileExInfoStandard, &data) == 0) {
        return false;
    }
    identity.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    identity.modified =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                  data.ftLastWriteTime.dwLowDateTime);
    return true;
}
