// SPDX-License-Identifier: MIT
#pragma once

// The parts of messages: bytes from a recipe file or a file name, quoted and readable whatever
// they hold, so that a message is always printable text that both output formats carry unchanged
// and that can neither move a terminal nor fake a line; and numbers, appended in place, since a
// file may give a finding on nearly every line.

#include <cstdint>
#include <string>
#include <string_view>

// Appends text in double quotes. A quote or backslash gets a backslash before it; a control
// character (C0 and C1), DEL and any byte that is not part of valid UTF-8 is written as \xHH.
void AppendQuoted(std::string& message, std::string_view text);

// Appends a file name as it is when AppendQuoted would write every byte of it unchanged, so that
// an ordinary name reads as the user typed it; else, and when it is empty, quoted as there.
void AppendFileName(std::string& message, std::string_view name);

// Appends number in decimal.
void AppendNumber(std::string& message, std::int64_t number);

// Appends "1 NOUN" or "COUNT NOUNs".
void AppendCount(std::string& message, std::int64_t count, std::string_view noun);
