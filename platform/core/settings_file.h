// SPDX-License-Identifier: MIT
#pragma once

// The file that holds the current user's registry keys: settings in
// $XDG_CONFIG_HOME/quillax/ (~/.config/quillax/ when the variable is unset or not an absolute
// path). Reading or writing it never waits on anything but the local file system, and a file that
// cannot be read counts as empty, so the program runs on without its settings.

#include <string>
#include <vector>

#include "platform/win32.h"

namespace platform::core {

struct RegistryValue {
    std::string name;  // empty for the key's default value
    DWORD type = REG_SZ;
    std::vector<BYTE> data;
};

struct RegistryKey {
    std::string path;  // below HKEY_CURRENT_USER, such as "Software\Quillax"
    std::vector<RegistryValue> values;
};

// The folder the settings file lives in; empty when neither XDG_CONFIG_HOME nor HOME names one.
std::string SettingsFolder();

// The keys the file holds. Lines that are not a key or a value, such as those of a damaged file,
// are left out; a missing file, or one that is not a regular file or is too large, gives none.
std::vector<RegistryKey> ReadSettingsFile();

// Replaces the file with the keys as one step: readers see the old file or the new one whole.
// False when the folder or the file cannot be written.
bool WriteSettingsFile(const std::vector<RegistryKey>& keys);

// Whether a key path or value name can be kept in the file: no control characters, and no
// brackets or equals sign, which the file's lines use.
bool StorableName(const std::string& name);

}  // namespace platform::core
