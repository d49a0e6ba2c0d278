// SPDX-License-Identifier: MIT

// The scratch file, made with a name of its own and unlinked at once.

#include "check/scratch_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>

std::FILE* OpenScratchFile() {
    const char* folder = std::getenv("TMPDIR");
    std::string path =
        std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/quillax-check-XXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    unlink(path.c_str());
    std::FILE* scratch = fdopen(fd, "w+");
    if (scratch == nullptr) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return scratch;
}
