// SPDX-License-Identifier: MIT

// The one way the reader and the writer open an existing file, and the checker a file or FIFO.

#include "recipe/files/regular_file.h"

#include <fcntl.h>
#include <poll.h>

#include <cerrno>

#include "recipe/files/file_calls.h"

namespace {

int CloseRefused(int fd, int reason) {
    fileCalls.close(fd);
    errno = reason;
    return -1;
}

// A FIFO opened without blocking reads as empty while it has no writer. On Linux, poll waits until
// a writer has come, with data or without, and the reads after it are the usual ones.
bool WaitForWriter(int fd) {
    pollfd waiting{fd, POLLIN, 0};
    int ready;
    do {
        ready = poll(&waiting, 1, -1);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

int OpenOfKind(const char* path, int accessMode, struct stat& status, bool fifoToo) {
    int fd = fileCalls.open(path, accessMode | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0) {
        return -1;
    }
    if (fileCalls.fstat(fd, &status) != 0) {
        return CloseRefused(fd, errno);
    }
    const bool fifo = fifoToo && S_ISFIFO(status.st_mode);
    if (!S_ISREG(status.st_mode) && !fifo) {
        return CloseRefused(fd, NotRegularFileReason(status));
    }
    if (fifo && !WaitForWriter(fd)) {
        return CloseRefused(fd, errno);
    }
    // Clearing the status flags takes O_NONBLOCK away again, so reads and writes wait as usual.
    if (fileCalls.setStatusFlags(fd, 0) != 0) {
        return CloseRefused(fd, errno);
    }
    return fd;
}

}  // namespace

int OpenRegularFile(const char* path, int accessMode, struct stat& status) {
    return OpenOfKind(path, accessMode, status, false);
}

int OpenRegularFileOrFifo(const char* path, struct stat& status) {
    return OpenOfKind(path, O_RDONLY, status, true);
}
