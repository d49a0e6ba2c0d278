// SPDX-License-Identifier: MIT
#pragma once

// Replaces a file's whole content without ever leaving it half written: the new bytes go to a
// temporary file in the same folder, which is flushed and renamed over the target. Where a rename
// would lose the target's owner, group, hard links or extended attributes, or the folder takes no
// new file, the target is overwritten in place, after its old content was copied to a temporary
// file, so that a failure can put it back. A symbolic link is followed, and a dangling one creates
// the file it names.

#include <climits>
#include <cstddef>

enum class ReplaceOutcome {
    Replaced,
    OpenFailed,   // the target is not a regular file, is read-only, or cannot be created
    WriteFailed,  // a write, flush, close or rename failed; the target is as it was
    Damaged,      // an overwrite failed and so did putting the old content back; it is kept elsewhere
};

// On Damaged, keptAt names the file that holds the target's old content.
ReplaceOutcome ReplaceFileContents(const char* path, const char* bytes, std::size_t length,
                                   char (&keptAt)[PATH_MAX]);
