// SPDX-License-Identifier: MIT

// The safe replacement of a file's content. Every failure after the target was opened is reported
// as a write failure; a temporary file outlives the call only when it holds the old content of a
// target that could not be put back.

#include "recipe/files/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "recipe/files/file_attributes.h"
#include "recipe/files/file_calls.h"
#include "recipe/files/file_writing.h"
#include "recipe/files/folders.h"
#include "recipe/files/overwrite_in_place.h"
#include "recipe/files/regular_file.h"
#include "recipe/files/symlink_target.h"

namespace {

enum class AtomicOutcome {
    Replaced,
    WriteFailed,  // a write, flush, close or rename failed; no temporary file is left
    CannotMatch,  // no temporary file with what the target has could be made; nothing changed
};

// A replace by rename that was tried ends the save, whether it worked or not.
ReplaceOutcome TriedOutcome(AtomicOutcome outcome) {
    return outcome == AtomicOutcome::Replaced ? ReplaceOutcome::Replaced : ReplaceOutcome::WriteFailed;
}

constexpr mode_t PERMISSION_BITS = 07777;
constexpr mode_t WRITE_BITS = 0222;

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

// The target a temporary file must match: its status, and a descriptor to read its attributes.
struct TargetToMatch {
    int fd;
    const struct stat& status;
};

// Gives the temporary file what the target has, or the mode a newly created file would get.
bool MatchTarget(int fd, const TargetToMatch* match) {
    if (match == nullptr) {
        return fileCalls.fchmod(fd, NewFileMode()) == 0;
    }
    struct stat own;
    if (fileCalls.fstat(fd, &own) != 0) {
        return false;
    }
    if ((own.st_uid != match->status.st_uid || own.st_gid != match->status.st_gid) &&
        fileCalls.fchown(fd, match->status.st_uid, match->status.st_gid) != 0) {
        return false;
    }
    // The mode is set last, since changing the owner may clear the set-user and set-group bits, and
    // it agrees with an access ACL copied before it.
    return CopyExtendedAttributes(match->fd, fd) &&
           fileCalls.fchmod(fd, match->status.st_mode & PERMISSION_BITS) == 0;
}

AtomicOutcome ReplaceByRename(const char* target, const TargetToMatch* match, const char* bytes,
                              std::size_t length) {
    char folder[PATH_MAX];
    char temporary[PATH_MAX];
    if (!FolderOf(target, folder)) {
        return AtomicOutcome::CannotMatch;
    }
    int fd = CreateTemporaryFile(folder, temporary);
    if (fd < 0) {
        return AtomicOutcome::CannotMatch;
    }
    if (!MatchTarget(fd, match)) {
        fileCalls.close(fd);
        fileCalls.unlink(temporary);
        return AtomicOutcome::CannotMatch;
    }
    if (!WriteFlushClose(fd, bytes, length) || fileCalls.rename(temporary, target) != 0) {
        fileCalls.unlink(temporary);
        return AtomicOutcome::WriteFailed;
    }
    return FlushFolder(folder) ? AtomicOutcome::Replaced : AtomicOutcome::WriteFailed;
}

ReplaceOutcome ReplaceExisting(const char* path, const char* bytes, std::size_t length,
                               char (&keptAt)[PATH_MAX]) {
    // Opening for writing is the test of whether the user may write the file; it changes nothing.
    struct stat status;
    int fd = OpenRegularFile(path, O_WRONLY, status);
    if (fd < 0) {
        return ReplaceOutcome::OpenFailed;
    }
    // A file whose mode lets nobody write it is read-only for every user: root may open it, but
    // does not write it either.
    if ((status.st_mode & WRITE_BITS) == 0) {
        fileCalls.close(fd);
        return ReplaceOutcome::OpenFailed;
    }
    if (status.st_nlink == 1) {
        TargetToMatch match{fd, status};
        AtomicOutcome outcome = ReplaceByRename(path, &match, bytes, length);
        if (outcome != AtomicOutcome::CannotMatch) {
            fileCalls.close(fd);
            return TriedOutcome(outcome);
        }
    }
    return OverwriteInPlace(path, fd, status, bytes, length, keptAt);
}

ReplaceOutcome CreateNew(const char* path, const char* bytes, std::size_t length) {
    AtomicOutcome outcome = ReplaceByRename(path, nullptr, bytes, length);
    if (outcome != AtomicOutcome::CannotMatch) {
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

ReplaceOutcome ReplaceFileContents(const char* path, const char* bytes, std::size_t length,
                                   char (&keptAt)[PATH_MAX]) {
    SymlinkTarget target;
    if (!FindSymlinkTarget(path, target)) {
        return ReplaceOutcome::OpenFailed;
    }
    if (!target.exists) {
        return CreateNew(target.path, bytes, length);
    }
    return ReplaceExisting(target.path, bytes, length, keptAt);
}
