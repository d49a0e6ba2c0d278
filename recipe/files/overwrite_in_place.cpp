// SPDX-License-Identifier: MIT

// The in-place overwrite with its copy of the old content.

#include "recipe/files/overwrite_in_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "recipe/files/file_calls.h"
#include "recipe/files/file_writing.h"
#include "recipe/files/folders.h"
#include "recipe/files/regular_file.h"

namespace {

struct OldContent {
    int fd = -1;
    off_t size = 0;
    char path[PATH_MAX];
};

// Copies from the position of from to its end, counting the bytes copied.
bool CopyToEnd(int from, int to, off_t& copied) {
    char block[64 * 1024];
    copied = 0;
    for (;;) {
        ssize_t got = fileCalls.read(from, block, sizeof block);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0;
        }
        if (!WriteAll(to, block, static_cast<std::size_t>(got))) {
            return false;
        }
        copied += got;
    }
}

// Where the copy goes when the target's own folder takes no new file.
bool TemporaryFolder(char (&folder)[PATH_MAX]) {
    const char* base = std::getenv("TMPDIR");
    int length =
        std::snprintf(folder, sizeof folder, "%s/", base != nullptr && base[0] != '\0' ? base : "/tmp");
    return length > 0 && static_cast<std::size_t>(length) < sizeof folder;
}

int CreateCopyFile(const char* path, char (&copyPath)[PATH_MAX]) {
    char folder[PATH_MAX];
    int fd = FolderOf(path, folder) ? CreateTemporaryFile(folder, copyPath) : -1;
    if (fd < 0 && TemporaryFolder(folder)) {
        fd = CreateTemporaryFile(folder, copyPath);
    }
    return fd;
}

void Discard(OldContent& old) {
    fileCalls.close(old.fd);
    fileCalls.unlink(old.path);
}

// The copy is read through a descriptor of its own, since the target may be open for writing only.
bool KeepOldContent(const char* path, const struct stat& status, OldContent& old) {
    struct stat readable;
    int reader = OpenRegularFile(path, O_RDONLY, readable);
    if (reader < 0) {
        return false;
    }
    if (readable.st_dev == status.st_dev && readable.st_ino == status.st_ino) {
        old.fd = CreateCopyFile(path, old.path);
    }
    bool kept = old.fd >= 0 && CopyToEnd(reader, old.fd, old.size) && fileCalls.fsync(old.fd) == 0;
    fileCalls.close(reader);
    if (!kept && old.fd >= 0) {
        Discard(old);
    }
    return kept;
}

bool PutBack(int fd, const OldContent& old) {
    off_t copied = 0;
    return fileCalls.seek(fd, 0, SEEK_SET) == 0 && fileCalls.seek(old.fd, 0, SEEK_SET) == 0 &&
           CopyToEnd(old.fd, fd, copied) && copied == old.size && fileCalls.truncate(fd, old.size) == 0 &&
           fileCalls.fsync(fd) == 0;
}

// The space is reserved before the first byte is overwritten, so that a full disk or a file-size
// limit mostly stops the save before there is anything to put back. A file system that cannot
// reserve (ext2, ext3, ramfs) is written without: the copy of the old content still protects it.
bool SpaceReserved(int fd, off_t size) {
    const int result = fileCalls.allocate(fd, 0, size);
    return result == 0 || result == EOPNOTSUPP || result == ENOSYS;
}

}  // namespace

ReplaceOutcome OverwriteInPlace(const char* path, int fd, const struct stat& status, const char* bytes,
                                std::size_t length, char (&keptAt)[PATH_MAX]) {
    OldContent old;
    if (!KeepOldContent(path, status, old)) {
        fileCalls.close(fd);
        return ReplaceOutcome::WriteFailed;
    }
    off_t size = static_cast<off_t>(length);
    bool written = (length == 0 || SpaceReserved(fd, size)) && WriteAll(fd, bytes, length) &&
                   fileCalls.truncate(fd, size) == 0 && fileCalls.fsync(fd) == 0;
    if (written && fileCalls.close(fd) == 0) {
        Discard(old);
        return ReplaceOutcome::Replaced;
    }
    if (written) {
        // A failed close may have lost what was written; the descriptor is gone all the same.
        struct stat again;
        fd = OpenRegularFile(path, O_WRONLY, again);
    }
    bool restored = fd >= 0 && PutBack(fd, old);
    if (fd >= 0) {
        fileCalls.close(fd);
    }
    if (!restored) {
        fileCalls.close(old.fd);
        std::strcpy(keptAt, old.path);
        return ReplaceOutcome::Damaged;
    }
    Discard(old);
    return ReplaceOutcome::WriteFailed;
}
