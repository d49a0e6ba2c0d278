// SPDX-License-Identifier: MIT

// The system's own file calls behind the seam.

#include "recipe/file_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The system's open is variadic; this fixed signature fits a table entry.
int OpenFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

// The chosen name overwrites the X's in pathTemplate, so the buffer must be writable.
int MakeTemporary(char* pathTemplate) {
    return ::mkostemp(pathTemplate, O_CLOEXEC);
}

// F_SETFL replaces the settable flags together, so callers must include those to keep.
int SetStatusFlags(int fd, int flags) {
    return ::fcntl(fd, F_SETFL, flags);
}

}  // namespace

// Entries match FileCalls fields by position.
const FileCalls systemFileCalls = {
    OpenFile, MakeTemporary, ::read,         ::write,      ::lseek,     ::posix_fallocate, ::ftruncate,
    ::fsync,  ::close,       SetStatusFlags, ::fstat,      ::lstat,     ::readlink,        ::fchown,
    ::fchmod, ::rename,      ::unlink,       ::flistxattr, ::fgetxattr, ::fsetxattr,       ::fremovexattr,
};

FileCalls fileCalls = systemFileCalls;
