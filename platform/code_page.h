// SPDX-License-Identifier: MIT
#pragma once

// The program's text is bytes of the Western code page (1252). Every byte maps to one character
// and back; the five bytes the code page leaves undefined map to the control characters of the
// same number, so that every byte survives a round trip through a driver's own text.

#include <optional>

namespace platform::code_page {

inline constexpr char16_t HIGH_CONTROLS[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline constexpr char16_t CharacterOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return HIGH_CONTROLS[byte - 0x80];
    }
    return byte;
}

// The byte of a character, or nothing when the code page cannot hold it.
inline constexpr std::optional<char> ByteOf(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    for (int index = 0; index < 32; ++index) {
        if (HIGH_CONTROLS[index] == character) {
            return static_cast<char>(0x80 + index);
        }
    }
    return std::nullopt;
}

}  // namespace platform::code_page
