// SPDX-License-Identifier: MIT

// On POSIX systems a path is the file system's own bytes: nothing is mapped on the way.

#include "recipe/files/file_name.h"

bool NameHeldByCodePage(const char*) {
    return true;
}
