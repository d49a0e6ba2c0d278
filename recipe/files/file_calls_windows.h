// SPDX-License-Identifier: MIT
#pragma once

// The Windows file calls the reader and writer make, gathered in one table so that tests can make
// any single call fail. Each entry has the signature and error convention of the call it names.
// Reading goes through the C runtime's descriptors, always in binary mode, so the reader sees the
// same bytes as on other systems; saving uses the system's own calls.

#include <fcntl.h>
#include <io.h>
#include <sys/types.h>
#include <windows.h>

// A descriptor is not handed to programs this one starts: the C runtime's form of close-on-exec.
constexpr int O_CLOEXEC = O_NOINHERIT;

struct FileCalls {
    int (*open)(const char* path, int flags, mode_t mode);  // binary mode is added to every open
    ssize_t (*read)(int fd, void* buffer, size_t count);
    int (*close)(int fd);
    DWORD (*getFileAttributes)(LPCSTR path);
    UINT (*getTempFileName)(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR name);
    HANDLE(*createFile)
    (LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
     DWORD attributes, HANDLE model);
    BOOL (*writeFile)(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD written, LPOVERLAPPED overlapped);
    BOOL (*flushFileBuffers)(HANDLE file);
    BOOL (*closeHandle)(HANDLE handle);
    BOOL (*moveFileEx)(LPCSTR from, LPCSTR to, DWORD flags);
    BOOL (*deleteFile)(LPCSTR path);
};

// The calls in use; starts as systemFileCalls.
extern FileCalls fileCalls;
extern const FileCalls systemFileCalls;
