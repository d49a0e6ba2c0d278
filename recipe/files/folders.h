// SPDX-License-Identifier: MIT
#pragma once

// The folder a path lies in, as the safe replacement makes its temporary files there.

#include <climits>

// Writes the folder part of path with its separator, or for a bare name the current folder as the
// system's temporary-file call takes it: an empty string, or "." on Windows. False when it does
// not fit.
bool FolderOf(const char* path, char (&folder)[PATH_MAX]);
