// SPDX-License-Identifier: MIT

// Opening a name to check, through the editor's own way of opening a file.

#include "check/input_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "recipe/files/regular_file.h"

InputFile OpenInputFile(const std::string& name, bool inputClosed) {
    if (name == "-" || name == "/dev/stdin") {
        if (inputClosed) {
            return {-1, false, std::strerror(EBADF)};
        }
        return {STDIN_FILENO, true, ""};
    }
    struct stat status;
    const int fd = OpenRegularFileOrFifo(name.c_str(), status);
    if (fd >= 0) {
        return {fd, false, ""};
    }
    // The opening refuses a device with ENODEV; opening a socket fails with ENXIO.
    const bool special = errno == ENODEV || errno == ENXIO;
    return {-1, false, special ? "Not a regular file or FIFO" : std::strerror(errno)};
}

void CloseInputFile(const InputFile& file) {
    if (file.fd >= 0 && !file.standardInput) {
        close(file.fd);
    }
}
