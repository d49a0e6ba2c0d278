// SPDX-License-Identifier: MIT
#pragma once

// A scratch file for what the checker must keep for a while and cannot keep in memory.

#include <cstdio>

// An empty file open for reading and writing that is already removed from its folder ($TMPDIR,
// else /tmp), or nullptr with errno telling why.
std::FILE* OpenScratchFile();
