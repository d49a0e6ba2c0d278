// SPDX-License-Identifier: MIT

// The system's own file calls behind the seam, on Windows.

#include "recipe/files/file_calls.h"

#include <climits>

namespace {

int OpenBinary(const char* path, int flags, mode_t mode) {
    return ::_open(path, flags | O_BINARY, mode);
}

// The C runtime reads at most INT_MAX bytes at a time; a larger request reads less, as read may.
ssize_t ReadSome(int fd, void* buffer, size_t count) {
    return ::_read(fd, buffer, count > INT_MAX ? INT_MAX : static_cast<unsigned>(count));
}

}  // namespace

const FileCalls systemFileCalls = {
    OpenBinary,  ReadSome,           ::_close,      ::GetFileAttributesA, ::GetTempFileNameA, ::CreateFileA,
    ::WriteFile, ::FlushFileBuffers, ::CloseHandle, ::MoveFileExA,        ::DeleteFileA,
};

FileCalls fileCalls = systemFileCalls;
