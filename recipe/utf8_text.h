// SPDX-License-Identifier: MIT
#pragma once

// Telling UTF-8 text apart from the one byte per character that recipe files hold: a line saved
// as UTF-8 by another program has more bytes than characters, so the reader does not take it.

#include <cstddef>
#include <string_view>

// The length of the UTF-8 sequence of two to four bytes at the start of text, or 0 when none
// starts there (an ASCII byte, a stray continuation byte, a cut or overlong sequence).
std::size_t Utf8SequenceLength(std::string_view text);

// True when line, its line end left out, is valid UTF-8 with at least one character of several
// bytes and, counted in characters, as long as a record: a record but for its encoding. A
// byte-order mark at its start is not counted, since it stands only before a file's first line.
bool LooksLikeUtf8Record(std::string_view line);
