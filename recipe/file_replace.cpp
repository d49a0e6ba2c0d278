// SPDX-License-Identifier: MIT

// The safe replacement of a file's content. Every failure after the target was opened is reported
// as a write failure; a temporary file never outlives the call.

#include "recipe/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "recipe/file_calls.h"
#include "recipe/link_target.h"

namespace {

enum class AtomicOutcome {
    Replaced,
    WriteFailed,  // a write, flush, close or rename failed; no temporary file is left
    CannotKeep,   // no temporary file with what the target has could be made; nothing changed
};

// A replace by rename that was tried ends the save, whether it worked or not.
ReplaceOutcome TriedOutcome(AtomicOutcome outcome) {
    return outcome == AtomicOutcome::Replaced ? ReplaceOutcome::Replaced : ReplaceOutcome::WriteFailed;
}

constexpr char TEMPORARY_NAME[] = ".quillax-XXXXXX";
constexpr mode_t PERMISSION_BITS = 07777;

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

// Writes, flushes and closes; the descriptor is closed whatever happens.
bool WriteFlushClose(int fd, const char* bytes, std::size_t length) {
    bool written = WriteAll(fd, bytes, length) && fileCalls.fsync(fd) == 0;
    return fileCalls.close(fd) == 0 && written;
}

// A folder that cannot be opened, or whose file system cannot flush folders, is left as it is:
// the new content is already in place.
bool FlushFolder(const char* folder) {
    int fd = fileCalls.open(folder[0] != '\0' ? folder : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        return true;
    }
    bool flushed = fileCalls.fsync(fd) == 0 || errno == EINVAL;
    fileCalls.close(fd);
    return flushed;
}

mode_t NewFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Gives the temporary file what the target has, or the mode a newly created file would get.
bool MatchTarget(int fd, const struct stat* keep) {
    if (keep == nullptr) {
        return fileCalls.fchmod(fd, NewFileMode()) == 0;
    }
    struct stat own;
    if (fileCalls.fstat(fd, &own) != 0) {
        return false;
    }
    if ((own.st_uid != keep->st_uid || own.st_gid != keep->st_gid) &&
        fileCalls.fchown(fd, keep->st_uid, keep->st_gid) != 0) {
        return false;
    }
    // Set after the owner, since changing the owner may clear the set-user and set-group bits.
    return fileCalls.fchmod(fd, keep->st_mode & PERMISSION_BITS) == 0;
}

AtomicOutcome ReplaceByRename(const char* target, const struct stat* keep, const char* bytes,
                              std::size_t length) {
    char folder[PATH_MAX];
    char temporary[PATH_MAX];
    if (!FolderOf(target, folder) || std::strlen(folder) + sizeof TEMPORARY_NAME > sizeof temporary) {
        return AtomicOutcome::CannotKeep;
    }
    std::strcpy(temporary, folder);
    std::strcat(temporary, TEMPORARY_NAME);
    int fd = fileCalls.makeTemporary(temporary);
    if (fd < 0) {
        return AtomicOutcome::CannotKeep;
    }
    if (!MatchTarget(fd, keep)) {
        fileCalls.close(fd);
        fileCalls.unlink(temporary);
        return AtomicOutcome::CannotKeep;
    }
    if (!WriteFlushClose(fd, bytes, length) || fileCalls.rename(temporary, target) != 0) {
        fileCalls.unlink(temporary);
        return AtomicOutcome::WriteFailed;
    }
    return FlushFolder(folder) ? AtomicOutcome::Replaced : AtomicOutcome::WriteFailed;
}

// The space is reserved before the first byte is overwritten, so a full disk or a file-size limit
// stops the save while the old content is still whole.
ReplaceOutcome OverwriteInPlace(int fd, const char* bytes, std::size_t length) {
    off_t size = static_cast<off_t>(length);
    bool written = (length == 0 || fileCalls.allocate(fd, 0, size) == 0) && WriteAll(fd, bytes, length) &&
                   fileCalls.truncate(fd, size) == 0 && fileCalls.fsync(fd) == 0;
    bool closed = fileCalls.close(fd) == 0;
    return written && closed ? ReplaceOutcome::Replaced : ReplaceOutcome::WriteFailed;
}

ReplaceOutcome ReplaceExisting(const char* path, const char* bytes, std::size_t length) {
    // Opening for writing is the test of whether the user may write the file; it changes nothing.
    int fd = fileCalls.open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        return ReplaceOutcome::OpenFailed;
    }
    struct stat status;
    if (fileCalls.fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        fileCalls.close(fd);
        return ReplaceOutcome::OpenFailed;
    }
    if (status.st_nlink == 1) {
        AtomicOutcome outcome = ReplaceByRename(path, &status, bytes, length);
        if (outcome != AtomicOutcome::CannotKeep) {
            fileCalls.close(fd);
            return TriedOutcome(outcome);
        }
    }
    return OverwriteInPlace(fd, bytes, length);
}

ReplaceOutcome CreateNew(const char* path, const char* bytes, std::size_t length) {
    AtomicOutcome outcome = ReplaceByRename(path, nullptr, bytes, length);
    if (outcome != AtomicOutcome::CannotKeep) {
        return TriedOutcome(outcome);
    }
    int fd = fileCalls.open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return ReplaceOutcome::OpenFailed;
    }
    if (!WriteFlushClose(fd, bytes, length)) {
        fileCalls.unlink(path);
        return ReplaceOutcome::WriteFailed;
    }
    char folder[PATH_MAX];
    return FolderOf(path, folder) && !FlushFolder(folder) ? ReplaceOutcome::WriteFailed
                                                          : ReplaceOutcome::Replaced;
}

}  // namespace

ReplaceOutcome ReplaceFileContents(const char* path, const char* bytes, std::size_t length) {
    LinkTarget target;
    if (!FindLinkTarget(path, target)) {
        return ReplaceOutcome::OpenFailed;
    }
    if (!target.exists) {
        return CreateNew(target.path, bytes, length);
    }
    return ReplaceExisting(target.path, bytes, length);
}
