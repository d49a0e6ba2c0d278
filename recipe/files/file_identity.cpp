// SPDX-License-Identifier: MIT

// A file's identity from stat, following a symbolic link to the file a save writes.

#include <sys/stat.h>

#include "recipe/files/file_identity.h"

bool ReadFileIdentity(const char* path, FileIdentity& identity) {
    struct stat status;
    if (stat(path, &status) != 0) {
        return false;
    }
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.inode = static_cast<std::uint64_t>(status.st_ino);
    identity.size = static_cast<std::uint64_t>(status.st_size);
    identity.modified =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return true;
}
