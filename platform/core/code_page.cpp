// SPDX-License-Identifier: MIT

// The one place where the file system's names meet the program's code page. Paths stay the file
// system's own bytes everywhere the program opens, saves or offers a file; a name is turned into
// the code page only to be shown, read as UTF-8, the encoding of file names on the desktop.

#include "platform/core/code_page.h"

#include <filesystem>

#include "platform/code_page.h"
#include "platform/win32.h"

namespace {

// The next character of UTF-8 text, moving at past it; nothing for a byte that starts no valid
// sequence (then at moves past that byte alone).
std::optional<char32_t> NextUtf8Character(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char first = byte(at++);
    if (first < 0x80) {
        return first;
    }
    int length = 0;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
    }
    if (length == 0 || at + length - 1 > text.size()) {
        return std::nullopt;
    }
    char32_t character = first & (0x3F >> (length - 1));
    for (int index = 1; index < length; ++index) {
        if ((byte(at + index - 1) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = (character << 6) | (byte(at + index - 1) & 0x3F);
    }
    // Overlong forms and surrogates are no characters.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < SMALLEST[length] || (character >= 0xD800 && character <= 0xDFFF) ||
        character > 0x10FFFF) {
        return std::nullopt;
    }
    at += length - 1;
    return character;
}

}  // namespace

namespace platform::core {

std::string ShownName(std::string_view pathBytes) {
    std::string shown;
    for (std::size_t at = 0; at < pathBytes.size();) {
        const std::optional<char32_t> character = NextUtf8Character(pathBytes, at);
        const std::optional<char> byte = character ? code_page::ByteOf(*character) : std::nullopt;
        shown.push_back(byte.value_or('?'));
    }
    return shown;
}

}  // namespace platform::core

short GetFileTitleA(LPCSTR file, LPSTR title, WORD size) {
    if (file == nullptr || *file == '\0') {
        return -1;
    }
    const std::string shown = platform::core::ShownName(std::filesystem::path(file).filename().string());
    if (shown.empty()) {
        return -1;
    }
    if (title == nullptr || shown.size() + 1 > size) {
        return static_cast<short>(shown.size() + 1);
    }
    shown.copy(title, shown.size());
    title[shown.size()] = '\0';
    return 0;
}
