// SPDX-License-Identifier: MIT

// The settings file: one "[key path]" line per key, then one "name=type:data" line per value.
// Texts are written as they are, but for backslashes and bytes outside printable ASCII (\xNN), so
// a value can hold any byte and the file stays one value per line; numbers are 8 hex digits, and
// other data is hex.

#include "platform/core/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace platform::core {

namespace {

// Far more than the program keeps; a larger file is not ours, or damaged, and is not read.
constexpr off_t MOST_SETTINGS_BYTES = 64 * 1024;

const char* HEX_DIGITS = "0123456789abcdef";

// The variable's value if it starts with a slash. Unset, empty and relative values all give an
// empty string, which callers take as not configured.
std::string AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

// The folder above SettingsFolder(), which may have to be made first.
std::string ConfigHome() {
    const std::string configured = AbsoluteVariable("XDG_CONFIG_HOME");
    if (!configured.empty()) {
        return configured;
    }
    const std::string home = AbsoluteVariable("HOME");
    return home.empty() ? std::string() : home + "/.config";
}

// An empty folder is passed on as an empty path; appending to it would name a file in the root
// directory.
std::string SettingsPath() {
    const std::string folder = SettingsFolder();
    return folder.empty() ? folder : folder + "/settings";
}

// Takes lowercase digits only, the form HEX_DIGITS writes; anything else, capitals included, gives
// -1.
int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return -1;
}

// Reads exactly the given number of digits from position at. Text that ends too early counts as a
// bad digit, so nothing past the end is read. After a failure the value holds only the digits read
// so far.
bool ReadHex(const std::string& text, std::size_t at, std::size_t digits, unsigned long* value) {
    *value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int digit = at + i < text.size() ? HexValue(text[at + i]) : -1;
        if (digit < 0) {
            return false;
        }
        *value = *value * 16 + static_cast<unsigned long>(digit);
    }
    return true;
}

// A backslash is escaped too, so that each backslash in the file starts an escape. The bytes of
// C:\a become C:\x5ca, which reads back unambiguously because an escape has exactly two digits.
std::string EscapedText(const std::vector<BYTE>& data) {
    std::string text;
    for (const BYTE byte : data) {
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            text += static_cast<char>(byte);
        } else {
            text += "\\x";
            text += HEX_DIGITS[byte >> 4];
            text += HEX_DIGITS[byte & 0xf];
        }
    }
    return text;
}

// Reverses EscapedText. A backslash that does not start a full \xNN fails the whole text, though
// bytes decoded before it have already been added to data.
bool UnescapedText(const std::string& text, std::vector<BYTE>* data) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\\') {
            data->push_back(static_cast<BYTE>(text[at]));
            continue;
        }
        unsigned long byte = 0;
        if (text.compare(at, 2, "\\x") != 0 || !ReadHex(text, at + 2, 2, &byte)) {
            return false;
        }
        data->push_back(static_cast<BYTE>(byte));
        // An escape is four characters long: three are skipped here and the fourth by the loop's
        // own step.
        at += 3;
    }
    return true;
}

std::string ValueLine(const RegistryValue& value) {
    std::string line = value.name + "=";
    if (value.type == REG_SZ) {
        return line + "sz:" + EscapedText(value.data);
    }
    // A REG_DWORD whose data is not the size of a DWORD falls through to the hex form below, which
    // keeps its type and its bytes as they are.
    if (value.type == REG_DWORD && value.data.size() == sizeof(DWORD)) {
        char digits[9];
        DWORD number = 0;
        // The bytes are stored lowest first, whatever the host's byte order: 2c 01 00 00 gives
        // 0x12c and is written as 0000012c.
        for (std::size_t i = 0; i < sizeof number; ++i) {
            number |= static_cast<DWORD>(value.data[i]) << (8 * i);
        }
        std::snprintf(digits, sizeof digits, "%08lx", static_cast<unsigned long>(number));
        return line + "dword:" + digits;
    }
    line += "hex(" + std::to_string(value.type) + "):";
    for (const BYTE byte : value.data) {
        line += HEX_DIGITS[byte >> 4];
        line += HEX_DIGITS[byte & 0xf];
    }
    return line;
}

// Splits at the first equals sign and the first colon after it, so a name may contain a colon and
// the data may contain both. On failure the value may be half filled and must be thrown away, as
// ParseSettings does.
bool ParseValue(const std::string& line, RegistryValue* value) {
    const std::size_t equals = line.find('=');
    const std::size_t colon = line.find(':', equals);
    if (equals == std::string::npos || colon == std::string::npos) {
        return false;
    }
    value->name = line.substr(0, equals);
    const std::string kind = line.substr(equals + 1, colon - equals - 1);
    const std::string data = line.substr(colon + 1);
    unsigned long number = 0;
    if (kind == "sz") {
        value->type = REG_SZ;
        return StorableName(value->name) && UnescapedText(data, &value->data);
    }
    if (kind == "dword") {
        value->type = REG_DWORD;
        // The length is checked as well because ReadHex would ignore digits beyond the eighth.
        if (data.size() != 8 || !ReadHex(data, 0, 8, &number)) {
            return false;
        }
        for (std::size_t i = 0; i < sizeof(DWORD); ++i) {
            value->data.push_back(static_cast<BYTE>(number >> (8 * i)));
        }
        return StorableName(value->name);
    }
    // Six characters is the shortest kind, "hex(" with one digit and the closing bracket. Data of
    // odd length would end in half a byte.
    if (kind.size() < 6 || kind.compare(0, 4, "hex(") != 0 || kind.back() != ')' || data.size() % 2 != 0) {
        return false;
    }
    value->type = static_cast<DWORD>(std::strtoul(kind.c_str() + 4, nullptr, 10));
    for (std::size_t at = 0; at < data.size(); at += 2) {
        if (!ReadHex(data, at, 2, &number)) {
            return false;
        }
        value->data.push_back(static_cast<BYTE>(number));
    }
    return StorableName(value->name);
}

// Keys come back in file order, and a path that appears twice gives two entries. Values ahead of
// the first key line are dropped, since there is no key to hold them.
std::vector<RegistryKey> ParseSettings(const std::string& text) {
    std::vector<RegistryKey> keys;
    std::istringstream lines(text);
    std::string line;
    bool inKey = false;  // false after a damaged key line, so its values are left out with it
    while (std::getline(lines, line)) {
        // A value line cannot be mistaken for a key line, because StorableName keeps brackets out
        // of names; text data that ends in a bracket does no harm.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string path = line.substr(1, line.size() - 2);
            inKey = StorableName(path);
            if (inKey) {
                keys.push_back({path, {}});
            }
            continue;
        }
        RegistryValue value;
        if (inKey && ParseValue(line, &value)) {
            // A key has been added whenever inKey is true, so back() has an element to return.
            keys.back().values.push_back(std::move(value));
        }
    }
    return keys;
}

// Paths and value names are written without escaping, so they must already satisfy StorableName; a
// name with an equals sign would be split in the wrong place when read.
std::string SettingsText(const std::vector<RegistryKey>& keys) {
    std::string text;
    for (const RegistryKey& key : keys) {
        text += "[" + key.path + "]\n";
        for (const RegistryValue& value : key.values) {
            text += ValueLine(value) + "\n";
        }
    }
    return text;
}

// Makes the folder, private to the user, unless it is there already.
bool MakeFolder(const std::string& folder) {
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// write may take only part of the text or be interrupted by a signal, so the loop carries on from
// the first unwritten byte until all is out or a real error comes.
bool WriteAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t step = write(descriptor, text.data() + written, text.size() - written);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

}  // namespace

std::string SettingsFolder() {
    const std::string home = ConfigHome();
    return home.empty() ? home : home + "/quillax";
}

bool StorableName(const std::string& name) {
    for (const char character : name) {
        // As a plain char, bytes from 0x80 up may be negative and would fail the control character
        // test; unsigned, they are accepted. An empty name passes too, as the default value needs.
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte == 0x7f || character == '[' || character == ']' || character == '=') {
            return false;
        }
    }
    return true;
}

std::vector<RegistryKey> ReadSettingsFile() {
    const std::string path = SettingsPath();
    if (path.empty()) {
        return {};
    }
    // Not blocking: a pipe or device put in the file's place must not hold the program up.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return {};
    }
    struct stat status {};
    std::string text;
    // The checks use the open descriptor, not the path, so they describe the very file that is
    // read even if the path is replaced meanwhile.
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= MOST_SETTINGS_BYTES) {
        text.resize(static_cast<std::size_t>(status.st_size));
        const ssize_t got = read(descriptor, text.data(), text.size());
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    close(descriptor);
    return ParseSettings(text);
}

bool WriteSettingsFile(const std::vector<RegistryKey>& keys) {
    const std::string home = ConfigHome();
    // The outer folder must exist before the inner one can be made. mkdir makes one level only, so
    // a missing folder further up makes the write fail.
    if (home.empty() || !MakeFolder(home) || !MakeFolder(SettingsFolder())) {
        return false;
    }
    const std::string path = SettingsPath();
    // The temporary file sits beside the real one because rename replaces a file in one step only
    // within a file system. mkstemp fills in the X characters with a name not yet in use.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return false;
    }
    const bool written = WriteAll(descriptor, SettingsText(keys));
    // Closed whether or not the write succeeded, and the result counts, since some file systems
    // report a write error only here. The old file stays in place unless both went well.
    const bool closed = close(descriptor) == 0;
    if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace platform::core
