// SPDX-License-Identifier: MIT

// The one way the reader and the writer open an existing file.

#include "recipe/regular_file.h"

#include <fcntl.h>

#include "recipe/file_calls.h"

int OpenRegularFile(const char* path, int accessMode, struct stat& status) {
    int fd = fileCalls.open(path, accessMode | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    // Clearing the status flags takes O_NONBLOCK away again, so reads and writes wait as usual.
    if (fileCalls.fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        fileCalls.setStatusFlags(fd, 0) != 0) {
        fileCalls.close(fd);
        return -1;
    }
    return fd;
}
