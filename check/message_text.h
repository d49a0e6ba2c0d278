// SPDX-License-Identifier: MIT
#pragma once

// The parts of messages: bytes from a recipe file, quoted and readable whatever they hold, so that
// a message is always printable text that both output formats carry unchanged; and numbers,
// appended in place, since a file may give a finding on nearly every line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The length of the UTF-8 sequence of two to four bytes at the start of text, or 0 when none
// starts there (an ASCII byte, a stray continuation byte, a cut or overlong sequence).
std::size_t Utf8SequenceLength(std::string_view text);

// Appends text in double quotes. A quote or backslash gets a backslash before it; a control
// character, DEL and any byte that is not part of valid UTF-8 is written as \xHH.
void AppendQuoted(std::string& message, std::string_view text);

// Appends number in decimal.
void AppendNumber(std::string& message, std::int64_t number);

// Appends "1 NOUN" or "COUNT NOUNs".
void AppendCount(std::string& message, std::int64_t count, std::string_view noun);
