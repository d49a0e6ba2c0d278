// SPDX-License-Identifier: MIT

// The registry calls over the settings file. Keys and values live in the core while the program
// runs, read from the file when the program first opens a key; a key handle that changed
// anything writes the whole file when it is closed. Names are compared without regard to ASCII
// case, as the system compares them.
//
// Not done yet: any root key but HKEY_CURRENT_USER, subkey enumeration and deletion, access
// rights (every handle may read and write), and notifications of changes.

#include <algorithm>
#include <cstring>

#include "platform/core/core_state.h"
#include "platform/core/settings_file.h"

namespace platform::core {

namespace {

char FoldAscii(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool SameName(const std::string& first, const std::string& second) {
    return first.size() == second.size() &&
           std::equal(first.begin(), first.end(), second.begin(),
                      [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
}

std::vector<RegistryKey>& Keys() {
    CoreState& state = State();
    if (!state.registryLoaded) {
        state.registry = ReadSettingsFile();
        state.registryLoaded = true;
    }
    return state.registry;
}

RegistryKey* FindKey(const std::string& path) {
    for (RegistryKey& key : Keys()) {
        if (SameName(key.path, path)) {
            return &key;
        }
    }
    return nullptr;
}

OpenRegistryKey* FindOpenKey(HKEY key) {
    auto& open = State().openKeys;
    auto found = open.find(HandleNumber(key));
    return found == open.end() ? nullptr : &found->second;
}

// The path below HKEY_CURRENT_USER that the key and the subkey name; false for a key that is
// not open or a name the file cannot keep.
bool PathOf(HKEY key, LPCSTR subKey, std::string* path) {
    if (key == HKEY_CURRENT_USER) {
        path->clear();
    } else if (const OpenRegistryKey* open = FindOpenKey(key)) {
        *path = open->path;
    } else {
        return false;
    }
    const std::string below = subKey != nullptr ? subKey : "";
    if (!below.empty()) {
        *path = path->empty() ? below : *path + "\\" + below;
    }
    return StorableName(*path) && !path->empty();
}

HKEY NewKeyHandle(const std::string& path) {
    HKEY handle = NewHandle<HKEY>();
    State().openKeys[HandleNumber(handle)] = {path, false};
    return handle;
}

RegistryValue* FindValue(RegistryKey& key, const std::string& name) {
    for (RegistryValue& value : key.values) {
        if (SameName(value.name, name)) {
            return &value;
        }
    }
    return nullptr;
}

// The open key's record, which another handle on the same key may have created since.
RegistryKey* KeyOf(HKEY key) {
    const OpenRegistryKey* open = FindOpenKey(key);
    return open ? FindKey(open->path) : nullptr;
}

}  // namespace

}  // namespace platform::core

using namespace platform::core;

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result) {
    std::string path;
    if (!result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    if (!PathOf(key, subKey, &path)) {
        return ERROR_INVALID_HANDLE;
    }
    if (!FindKey(path)) {
        return ERROR_FILE_NOT_FOUND;
    }
    *result = NewKeyHandle(path);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES,
                        PHKEY result, LPDWORD disposition) {
    std::string path;
    if (!result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    if (!PathOf(key, subKey, &path)) {
        return ERROR_INVALID_HANDLE;
    }
    const bool existed = FindKey(path) != nullptr;
    if (!existed) {
        Keys().push_back({path, {}});
    }
    if (disposition) {
        *disposition = existed ? 2 : 1;  // REG_OPENED_EXISTING_KEY, REG_CREATED_NEW_KEY
    }
    *result = NewKeyHandle(path);
    FindOpenKey(*result)->changed = !existed;
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataBytes) {
    RegistryKey* record = KeyOf(key);
    if (!record) {
        return ERROR_INVALID_HANDLE;
    }
    const RegistryValue* value = FindValue(*record, valueName ? valueName : "");
    if (!value) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (data && !dataBytes) {
        return ERROR_INVALID_PARAMETER;
    }
    if (type) {
        *type = value->type;
    }
    if (!dataBytes) {
        return ERROR_SUCCESS;
    }
    const auto size = static_cast<DWORD>(value->data.size());
    const bool fits = *dataBytes >= size;
    *dataBytes = size;
    if (!data) {
        return ERROR_SUCCESS;
    }
    if (!fits) {
        return ERROR_MORE_DATA;
    }
    std::copy(value->data.begin(), value->data.end(), data);
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataBytes) {
    RegistryKey* record = KeyOf(key);
    const std::string name = valueName ? valueName : "";
    if (!record) {
        return ERROR_INVALID_HANDLE;
    }
    if ((dataBytes > 0 && !data) || !StorableName(name) ||
        (type == REG_DWORD && dataBytes != sizeof(DWORD))) {
        return ERROR_INVALID_PARAMETER;
    }
    std::vector<BYTE> bytes(data, data + dataBytes);
    RegistryValue* value = FindValue(*record, name);
    const bool created = value == nullptr;
    if (created) {
        record->values.push_back({name, type, {}});
        value = &record->values.back();
    }
    if (created || value->type != type || value->data != bytes) {
        value->type = type;
        value->data = std::move(bytes);
        FindOpenKey(key)->changed = true;
    }
    return ERROR_SUCCESS;
}

LSTATUS RegDeleteValueA(HKEY key, LPCSTR valueName) {
    RegistryKey* record = KeyOf(key);
    if (!record) {
        return ERROR_INVALID_HANDLE;
    }
    const std::string name = valueName ? valueName : "";
    const auto found = std::find_if(record->values.begin(), record->values.end(),
                                    [&](const RegistryValue& value) { return SameName(value.name, name); });
    if (found == record->values.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    record->values.erase(found);
    FindOpenKey(key)->changed = true;
    return ERROR_SUCCESS;
}

// A file that cannot be written leaves the settings as they were on disk; the program goes on
// with the values it set.
LSTATUS RegCloseKey(HKEY key) {
    auto& open = State().openKeys;
    auto found = open.find(HandleNumber(key));
    if (found == open.end()) {
        return ERROR_INVALID_HANDLE;
    }
    const bool changed = found->second.changed;
    open.erase(found);
    if (changed) {
        WriteSettingsFile(Keys());
    }
    return ERROR_SUCCESS;
}
