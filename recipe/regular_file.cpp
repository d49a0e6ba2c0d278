// SPDX-License-Identifier: MIT

// The one way the reader and the writer open an existing file.

#include "recipe/regular_file.h"

#include <fcntl.h>

#include <cerrno>

#include "recipe/file_calls.h"

namespace {

int CloseRefused(int fd, int reason) {
    fileCalls.close(fd);
    errno = reason;
    return -1;
}

}  // namespace

int OpenRegularFile(const char* path, int accessMode, struct stat& status) {
    int fd = fileCalls.open(path, accessMode | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    if (fileCalls.fstat(fd, &status) != 0) {
        return CloseRefused(fd, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return CloseRefused(fd, NotRegularFileReason(status));
    }
    // Clearing the status flags takes O_NONBLOCK away again, so reads and writes wait as usual.
    if (fileCalls.setStatusFlags(fd, 0) != 0) {
        return CloseRefused(fd, errno);
    }
    return fd;
}
