// SPDX-License-Identifier: MIT
#pragma once

// What tells one state of a file on disk from another.

#include <cstdint>

// Device, inode, size and modification time to the nanosecond; on Windows the size and the
// last-write time (in its 100 ns ticks) alone, the device and inode staying 0.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    bool operator==(const FileIdentity&) const = default;
};

// False when the path names nothing that can be looked at, a file that is gone included.
bool ReadFileIdentity(const char* path, FileIdentity& identity);
