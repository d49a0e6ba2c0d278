// SPDX-License-Identifier: MIT

// UTF-8 sequences, and lines that are records written as UTF-8.

#include "recipe/utf8_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "recipe/recipe_limits.h"

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// Eight bytes at a time, since it is asked of every line that is no record.
bool IsAscii(std::string_view text) {
    std::uint64_t highBits = 0;
    std::size_t index = 0;
    for (; index + sizeof highBits <= text.size(); index += sizeof highBits) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + index, sizeof word);
        highBits |= word;
    }
    for (; index < text.size(); ++index) {
        highBits |= static_cast<unsigned char>(text[index]);
    }
    return (highBits & 0x8080808080808080) == 0;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The range the second byte must lie in rules out overlong forms, surrogates and values past
    // U+10FFFF; the bytes after it are plain continuation bytes.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || !IsContinuation(byte(1), low, high)) {
        return 0;
    }
    for (std::size_t index = 2; index < length; ++index) {
        if (!IsContinuation(byte(index))) {
            return 0;
        }
    }
    return length;
}

bool LooksLikeUtf8Record(std::string_view line) {
    if (line.starts_with(BYTE_ORDER_MARK)) {
        line.remove_prefix(BYTE_ORDER_MARK.size());
    }
    // The length, then ASCII alone, then the count of the bytes that begin a character rule out
    // nearly every line before its bytes are looked at one by one.
    if (line.size() <= RECORD_LINE_CHARS || IsAscii(line)) {
        return false;
    }
    const auto characters =
        std::count_if(line.begin(), line.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    if (characters != RECORD_LINE_CHARS) {
        return false;
    }
    for (std::size_t index = 0; index < line.size();) {
        const auto byte = static_cast<unsigned char>(line[index]);
        const std::size_t length = byte < 0x80 ? 1 : Utf8SequenceLength(line.substr(index));
        if (byte == '\0' || length == 0) {
            return false;
        }
        index += length;
    }
    return true;
}
