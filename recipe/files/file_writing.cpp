// SPDX-License-Identifier: MIT

// Writing through the file-call seam. Temporary files share one name pattern, so anything a crash
// leaves behind is known for what it is.

#include "recipe/files/file_writing.h"

#include <cerrno>
#include <cstring>

#include "recipe/files/file_calls.h"

namespace {

constexpr char TEMPORARY_NAME[] = ".quillax-XXXXXX";

}  // namespace

bool WriteAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t written = fileCalls.write(fd, bytes, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

int CreateTemporaryFile(const char* folder, char (&path)[PATH_MAX]) {
    if (std::strlen(folder) + sizeof TEMPORARY_NAME > sizeof path) {
        return -1;
    }
    std::strcpy(path, folder);
    std::strcat(path, TEMPORARY_NAME);
    return fileCalls.makeTemporary(path);
}
