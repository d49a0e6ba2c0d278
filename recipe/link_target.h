// Quillax. Licensed under the project's licence.
#pragma once

// Follows symbolic links to the file that a write through a path would reach.

#include <sys/stat.h>

#include <climits>

struct LinkTarget {
    char path[PATH_MAX];
    bool exists;         // false: nothing is there yet, a write creates it
    struct stat status;  // of the file itself, when it exists
};

// False when the path cannot be followed: a loop of links, a name too long, or a folder on the way
// that is missing or cannot be searched.
bool FindLinkTarget(const char* path, LinkTarget& target);

// Writes the folder part of path, ending in '/', or an empty string for a bare name; false when it
// does not fit.
bool FolderOf(const char* path, char (&folder)[PATH_MAX]);
