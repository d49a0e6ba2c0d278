// SPDX-License-Identifier: MIT
#pragma once

// Overwriting a file where it stands, for the files that a replace by rename would lose something
// of, without leaving it torn when the overwrite fails.

#include <sys/stat.h>

#include <climits>
#include <cstddef>

#include "recipe/files/file_replace.h"

// Overwrites the regular file that path names, open for writing as fd with the status given, with
// bytes, and closes fd. Its old content is copied to a temporary file first, beside it or else in
// the temporary folder; where no copy can be made, nothing is overwritten and the outcome is
// WriteFailed. Any failure afterwards puts the old content and size back before WriteFailed is
// returned; when even that fails, the copy stays, keptAt names it, and the outcome is Damaged.
ReplaceOutcome OverwriteInPlace(const char* path, int fd, const struct stat& status, const char* bytes,
                                std::size_t length, char (&keptAt)[PATH_MAX]);
