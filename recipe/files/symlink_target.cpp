// SPDX-License-Identifier: MIT

// Link resolution over lstat and readlink; a relative link is read from the link's own folder.

#include "recipe/files/symlink_target.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "recipe/files/file_calls.h"
#include "recipe/files/folders.h"

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int MAX_LINK_HOPS = 40;

bool CopyPath(char (&to)[PATH_MAX], const char* folder, const char* name) {
    std::size_t folderLength = std::strlen(folder);
    std::size_t nameLength = std::strlen(name);
    if (folderLength + nameLength >= PATH_MAX) {
        return false;
    }
    std::memmove(to + folderLength, name, nameLength + 1);
    std::memmove(to, folder, folderLength);
    return true;
}

// Replaces target.path, a link, by the path it points to.
bool StepThroughLink(SymlinkTarget& target) {
    char linked[PATH_MAX];
    ssize_t length = fileCalls.readlink(target.path, linked, sizeof linked);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof linked) {
        return false;
    }
    linked[length] = '\0';
    char folder[PATH_MAX] = "";
    if (linked[0] != '/' && !FolderOf(target.path, folder)) {
        return false;
    }
    return CopyPath(target.path, folder, linked);
}

}  // namespace

bool FindSymlinkTarget(const char* path, SymlinkTarget& target) {
    if (!CopyPath(target.path, "", path)) {
        return false;
    }
    for (int hops = 0;; ++hops) {
        struct stat status;
        if (fileCalls.lstat(target.path, &status) != 0) {
            target.exists = false;
            return errno == ENOENT;
        }
        if (!S_ISLNK(status.st_mode)) {
            target.exists = true;
            return true;
        }
        if (hops == MAX_LINK_HOPS || !StepThroughLink(target)) {
            return false;
        }
    }
}
