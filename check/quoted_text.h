// SPDX-License-Identifier: MIT
#pragma once

// Bytes from a recipe file shown in a message: quoted, and readable whatever they hold, so that a
// message is always printable text that both output formats carry unchanged.

#include <cstddef>
#include <string>
#include <string_view>

// The length of the UTF-8 sequence of two to four bytes at the start of text, or 0 when none
// starts there (an ASCII byte, a stray continuation byte, a cut or overlong sequence).
std::size_t Utf8SequenceLength(std::string_view text);

// Appends text in double quotes. A quote or backslash gets a backslash before it; a control
// character, DEL and any byte that is not part of valid UTF-8 is written as \xHH.
void AppendQuoted(std::string& message, std::string_view text);
