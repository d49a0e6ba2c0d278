// SPDX-License-Identifier: MIT

// The system's own file calls behind the seam.

#include "recipe/file_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

int OpenFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

int MakeTemporary(char* pathTemplate) {
    return ::mkostemp(pathTemplate, O_CLOEXEC);
}

}  // namespace

const FileCalls systemFileCalls = {
    OpenFile, MakeTemporary, ::read,     ::write,  ::posix_fallocate, ::ftruncate, ::fsync,  ::close,
    ::fstat,  ::lstat,       ::readlink, ::fchown, ::fchmod,          ::rename,    ::unlink,
};

FileCalls fileCalls = systemFileCalls;
