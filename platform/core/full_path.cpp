// SPDX-License-Identifier: MIT

// GetFullPathNameA: a name taken from the current folder, with "." and ".." worked out in the
// name alone, as the system does; the file need not exist.

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/win32.h"

DWORD GetFullPathNameA(LPCSTR name, DWORD bufferChars, LPSTR buffer, LPSTR* filePart) {
    if (!name || name[0] == '\0') {
        return 0;
    }
    std::error_code failed;
    const std::filesystem::path full = std::filesystem::absolute(name, failed).lexically_normal();
    if (failed) {
        return 0;
    }
    const std::string text = full.string();
    if (!buffer || text.size() >= bufferChars) {
        return static_cast<DWORD>(text.size() + 1);
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    if (filePart) {
        const char* slash = std::strrchr(buffer, '/');
        *filePart = slash && slash[1] != '\0' ? const_cast<LPSTR>(slash + 1) : nullptr;
    }
    return static_cast<DWORD>(text.size());
}
