// SPDX-License-Identifier: MIT
#pragma once

// The small steps that the safe replace and the in-place overwrite share.

#include <climits>
#include <cstddef>

// Writes all of bytes from the descriptor's position on, taking short writes and interruptions as
// they come; false on an error.
bool WriteAll(int fd, const char* bytes, std::size_t length);

// Creates a new, private temporary file in folder (a path ending in '/', or empty for the current
// folder) and writes its path to path. Returns the descriptor, or -1.
int CreateTemporaryFile(const char* folder, char (&path)[PATH_MAX]);
