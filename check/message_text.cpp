// SPDX-License-Identifier: MIT

// Quoting of file bytes and names, and numbers, for messages.

#include "check/message_text.h"

#include <charconv>

#include "recipe/utf8_text.h"

namespace {

// How many bytes at the start of text AppendQuoted writes unchanged: a printable ASCII character
// other than a quote or backslash, or a UTF-8 sequence that is no C1 control character; 0 when the
// first byte is written as an escape.
std::size_t PlainBytes(std::string_view text) {
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte >= 0x20 && byte < 0x7F) {
        return byte == '"' || byte == '\\' ? 0 : 1;
    }
    const std::size_t length = Utf8SequenceLength(text);
    // U+0080 to U+009F, which terminals may take as the start of a control sequence.
    const bool c1Control = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
    return c1Control ? 0 : length;
}

}  // namespace

void AppendQuoted(std::string& message, std::string_view text) {
    static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
    message += '"';
    for (std::size_t index = 0; index < text.size();) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (const std::size_t plain = PlainBytes(text.substr(index)); plain != 0) {
            message.append(text.substr(index, plain));
            index += plain;
        } else if (byte == '"' || byte == '\\') {
            message += '\\';
            message += static_cast<char>(byte);
            ++index;
        } else {
            message += "\\x";
            message += HEX_DIGITS[byte >> 4];
            message += HEX_DIGITS[byte & 0xF];
            ++index;
        }
    }
    message += '"';
}

void AppendFileName(std::string& message, std::string_view name) {
    std::size_t index = 0;
    for (std::size_t plain; index < name.size() && (plain = PlainBytes(name.substr(index))) != 0;) {
        index += plain;
    }
    if (name.empty() || index < name.size()) {
        AppendQuoted(message, name);
    } else {
        message.append(name);
    }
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
