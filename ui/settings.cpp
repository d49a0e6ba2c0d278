// SPDX-License-Identifier: MIT

// The settings key. A stored text need not end in a NUL, so one is always put after what was read.

#include "ui/settings.h"

#include <cstring>

namespace {

// Wraps one registry key of the current user, opened in the constructor and closed in the
// destructor. The other methods test the handle first, so with no open key the reads return false
// and the writes do nothing. A failed write is not reported.
constexpr char SETTINGS_KEY[] = "Software\\Quillax";

}  // namespace

SettingsKey::SettingsKey(Access access) {
    // Read opens only a key that exists, so reading creates nothing; Write creates a missing key
    // and may read as well.
    const LSTATUS status =
        access == Access::Read
            ? RegOpenKeyExA(HKEY_CURRENT_USER, SETTINGS_KEY, 0, KEY_READ, &key)
            : RegCreateKeyExA(HKEY_CURRENT_USER, SETTINGS_KEY, 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) {
        key = nullptr;
    }
}

SettingsKey::~SettingsKey() {
    if (key != nullptr) {
        RegCloseKey(key);
    }
}

bool SettingsKey::ReadText(const char* name, char* buffer, DWORD bufferBytes) const {
    DWORD type = 0;
    // One byte is held back for the NUL: a buffer of 8 takes up to 7 stored bytes. A bufferBytes
    // of 0 wraps here but is refused before the query.
    DWORD size = bufferBytes - 1;
    if (key == nullptr || bufferBytes == 0 ||
        RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ) {
        return false;
    }
    buffer[size] = '\0';
    return true;
}

bool SettingsKey::ReadNumber(const char* name, DWORD* value) const {
    DWORD type = 0;
    // Reading into a local leaves the caller's value untouched when the read fails.
    DWORD number = 0;
    DWORD size = sizeof number;
    if (key == nullptr ||
        RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof number) {
        return false;
    }
    *value = number;
    return true;
}

void SettingsKey::WriteText(const char* name, const char* text) {
    if (key != nullptr) {
        // The size of a REG_SZ value counts its terminating NUL, hence the + 1.
        RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                       static_cast<DWORD>(std::strlen(text) + 1));
    }
}

void SettingsKey::WriteNumber(const char* name, DWORD value) {
    if (key != nullptr) {
        RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }
}

void SettingsKey::Delete(const char* name) {
    if (key != nullptr) {
        RegDeleteValueA(key, name);
    }
}
