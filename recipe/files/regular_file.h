// SPDX-License-Identifier: MIT
#pragma once

// Opening a path only when it names a regular file, without ever waiting on what it names.

#include <sys/stat.h>

#include <cerrno>

// Opens path with accessMode (O_RDONLY or O_WRONLY) and fills status. Returns the descriptor, in
// blocking mode, or -1 with errno saying why when the path cannot be opened or names a folder,
// device, FIFO or socket.
// The open itself does not block, so a FIFO without a writer or a device cannot hold the caller.
int OpenRegularFile(const char* path, int accessMode, struct stat& status);

// The errno for a path that opened but is no regular file: EISDIR for a folder, ENODEV otherwise.
inline int NotRegularFileReason(const struct stat& status) {
    return S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
}

// For reading a stream, as the checker does (it is not built on Windows): a regular file as
// OpenRegularFile opens it, or a FIFO, which is given back only once a writer has opened it, as a
// blocking open would; a FIFO without a writer waits. Other kinds are refused as there.
int OpenRegularFileOrFifo(const char* path, struct stat& status);
