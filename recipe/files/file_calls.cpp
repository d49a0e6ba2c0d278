// SPDX-License-Identifier: MIT

// The system's own file calls behind the seam.

#include "recipe/files/file_calls.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

int OpenFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

int MakeTemporary(char* pathTemplate) {
    return ::mkostemp(pathTemplate, O_CLOEXEC);
}

int SetStatusFlags(int fd, int flags) {
    return ::fcntl(fd, F_SETFL, flags);
}

// The file system's own reservation. posix_fallocate would fall back to writing every block, which
// needs a descriptor open for reading too and so always failed on the in-place save's write-only
// one; here a file system that cannot reserve says so with EOPNOTSUPP instead.
int Reserve(int fd, off_t offset, off_t length) {
    return ::fallocate(fd, 0, offset, length) == 0 ? 0 : errno;
}

}  // namespace

const FileCalls systemFileCalls = {
    OpenFile, MakeTemporary, ::read,         ::write,      ::lseek,     Reserve,     ::ftruncate,
    ::fsync,  ::close,       SetStatusFlags, ::fstat,      ::lstat,     ::readlink,  ::fchown,
    ::fchmod, ::rename,      ::unlink,       ::flistxattr, ::fgetxattr, ::fsetxattr, ::fremovexattr,
};

FileCalls fileCalls = systemFileCalls;
