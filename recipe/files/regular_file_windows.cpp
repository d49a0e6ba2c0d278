// SPDX-License-Identifier: MIT

// Opening a path only when it names a regular file, on Windows: a device name such as NUL or CON
// opens, but is refused here.

#include "recipe/files/regular_file.h"

#include <cerrno>

#include "recipe/files/file_calls.h"

int OpenRegularFile(const char* path, int accessMode, struct stat& status) {
    int fd = fileCalls.open(path, accessMode | O_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        fileCalls.close(fd);
        errno = NotRegularFileReason(status);
        return -1;
    }
    return fd;
}
