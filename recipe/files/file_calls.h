// SPDX-License-Identifier: MIT
#pragma once

// The POSIX file calls the reader and writer make, gathered in one table so that tests can make
// any single call fail. Each entry has the signature and error convention of the call it names.
// Windows has its own table.

#if defined(_WIN32)
#include "recipe/files/file_calls_windows.h"
#else

#include <sys/stat.h>
#include <sys/types.h>

struct FileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    int (*makeTemporary)(char* pathTemplate);  // mkostemp with O_CLOEXEC
    ssize_t (*read)(int fd, void* buffer, size_t count);
    ssize_t (*write)(int fd, const void* buffer, size_t count);
    off_t (*seek)(int fd, off_t offset, int whence);
    int (*allocate)(int fd, off_t offset, off_t length);  // fallocate; returns an errno value, 0 on success
    int (*truncate)(int fd, off_t length);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*setStatusFlags)(int fd, int flags);  // fcntl F_SETFL
    int (*fstat)(int fd, struct stat* status);
    int (*lstat)(const char* path, struct stat* status);
    ssize_t (*readlink)(const char* path, char* buffer, size_t size);
    int (*fchown)(int fd, uid_t owner, gid_t group);
    int (*fchmod)(int fd, mode_t mode);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
    ssize_t (*listAttributes)(int fd, char* names, size_t size);  // flistxattr
    ssize_t (*getAttribute)(int fd, const char* name, void* value, size_t size);
    int (*setAttribute)(int fd, const char* name, const void* value, size_t size, int flags);
    int (*removeAttribute)(int fd, const char* name);
};

// The calls in use; starts as systemFileCalls.
extern FileCalls fileCalls;
extern const FileCalls systemFileCalls;

#endif
