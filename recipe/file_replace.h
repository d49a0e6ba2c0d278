// SPDX-License-Identifier: MIT
#pragma once

// Replaces a file's whole content without ever leaving it half written when that can be avoided:
// the new bytes go to a temporary file in the same folder, which is flushed and renamed over the
// target. Where a rename would lose the target's owner, group or hard links, or the folder takes
// no new file, the target is overwritten in place, with space reserved first. A symbolic link is
// followed, and a dangling one creates the file it names.

#include <cstddef>

enum class ReplaceOutcome {
    Replaced,
    OpenFailed,   // the target is not a regular file, may not be written, or cannot be created
    WriteFailed,  // a write, flush, close or rename failed; the target is as it was, if at all possible
};

ReplaceOutcome ReplaceFileContents(const char* path, const char* bytes, std::size_t length);
