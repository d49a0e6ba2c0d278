// SPDX-License-Identifier: MIT
#pragma once

// Follows symbolic links to the file that a write through a path would reach.

#include <climits>

struct SymlinkTarget {
    char path[PATH_MAX];
    bool exists;  // false: nothing is there yet, a write creates it
};

// False when the path cannot be followed: a loop of links, a name too long, or a part of the way
// that is no folder or cannot be searched. A missing folder on the way is no error here: the file
// then does not exist, and creating it is what fails.
bool FindSymlinkTarget(const char* path, SymlinkTarget& target);
