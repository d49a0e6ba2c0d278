// SPDX-License-Identifier: MIT

// Quoting of file bytes, and numbers, for messages.

#include "check/message_text.h"

#include <charconv>

namespace {

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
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

void AppendQuoted(std::string& message, std::string_view text) {
    static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
    message += '"';
    for (std::size_t index = 0; index < text.size();) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte >= 0x20 && byte < 0x7F) {
            if (byte == '"' || byte == '\\') {
                message += '\\';
            }
            message += static_cast<char>(byte);
            ++index;
        } else if (const std::size_t length = Utf8SequenceLength(text.substr(index)); length != 0) {
            message.append(text.substr(index, length));
            index += length;
        } else {
            message += "\\x";
            message += HEX_DIGITS[byte >> 4];
            message += HEX_DIGITS[byte & 0xF];
            ++index;
        }
    }
    message += '"';
}

void AppendNumber(std::string& message, std::int64_t number) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    message.append(digits, static_cast<std::size_t>(result.ptr - digits));
}

void AppendCount(std::string& message, std::int64_t count, std::string_view noun) {
    AppendNumber(message, count);
    message += ' ';
    message += noun;
    if (count != 1) {
        message += 's';
    }
}
