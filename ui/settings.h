// SPDX-License-Identifier: MIT
#pragma once

// The editor's settings: values under HKEY_CURRENT_USER\Software\Quillax. A value that is
// missing, of another type or too long reads as absent, and a key that cannot be opened or
// written is passed over: the editor runs as well without its settings.

#include "platform/win32.h"

class SettingsKey {
public:
    enum class Access { Read, Write };

    explicit SettingsKey(Access access);
    ~SettingsKey();
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;

    // The text, NUL-terminated, when it fits the buffer with its terminator.
    bool ReadText(const char* name, char* buffer, DWORD bufferBytes) const;
    bool ReadNumber(const char* name, DWORD* value) const;
    void WriteText(const char* name, const char* text);
    void WriteNumber(const char* name, DWORD value);
    void Delete(const char* name);

private:
    HKEY key = nullptr;  // null when the key could not be opened
};
