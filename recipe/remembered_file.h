// SPDX-License-Identifier: MIT
#pragma once

// The identity of the file the document last read or wrote, so that a save does not silently
// write over a change another program made since.

#include "recipe/files/file_identity.h"

// Remembers the file at path as it is now: the reader and the writer call it once they are done.
void RememberFileIdentity(const char* path);

// Remembers nothing, as at program start.
void ForgetFileIdentity();

// True when path is the file last remembered and it exists now with another identity. A file that
// is gone, or a path never read or written, has no change to lose.
bool ChangedSinceRemembered(const char* path);
