// SPDX-License-Identifier: MIT
#pragma once

// Opening a path only when it names a regular file, without ever waiting on what it names.

#include <sys/stat.h>

// Opens path with accessMode (O_RDONLY or O_WRONLY) and fills status. Returns the descriptor, in
// blocking mode, or -1 when the path cannot be opened or names a folder, device, FIFO or socket.
// The open itself does not block, so a FIFO without a writer or a device cannot hold the caller.
int OpenRegularFile(const char* path, int accessMode, struct stat& status);
