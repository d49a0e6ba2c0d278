// SPDX-License-Identifier: MIT

// The safe replacement of a file's content on Windows. The new bytes go to a temporary file in the
// target's folder, which is flushed and closed and only then moved over the target with
// write-through: the system refuses to move over a file that is still open, and a move that fails
// leaves the old file as it was. Every failure after the target was found writable is reported as
// a write failure; a temporary file never outlives the call.

#include <cstring>

#include "recipe/files/file_calls.h"
#include "recipe/files/file_replace.h"
#include "recipe/files/folders.h"

namespace {

constexpr char TEMPORARY_PREFIX[] = "qlx";

// A target that exists must be a file this user may write; opening it for writing is the test,
// and the handle is closed at once, since the system moves nothing over an open file.
bool MayWriteExisting(const char* path, DWORD attributes) {
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE)) != 0) {
        return false;
    }
    HANDLE file =
        fileCalls.createFile(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    fileCalls.closeHandle(file);
    return true;
}

bool WriteAll(HANDLE file, const char* bytes, std::size_t length) {
    while (length > 0) {
        const DWORD chunk = length > 0x40000000 ? 0x40000000 : static_cast<DWORD>(length);
        DWORD written = 0;
        if (!fileCalls.writeFile(file, bytes, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes += written;
        length -= written;
    }
    return true;
}

// Writes, flushes and closes; the handle is closed whatever happens.
bool WriteFlushClose(const char* path, const char* bytes, std::size_t length) {
    HANDLE file = fileCalls.createFile(path, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool written = WriteAll(file, bytes, length) && fileCalls.flushFileBuffers(file);
    return fileCalls.closeHandle(file) && written;
}

}  // namespace

// The target is never overwritten where it stands, so its old content needs no keeping elsewhere.
ReplaceOutcome ReplaceFileContents(const char* path, const char* bytes, std::size_t length,
                                   char (&)[PATH_MAX]) {
    const DWORD attributes = fileCalls.getFileAttributes(path);
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && !MayWriteExisting(path, attributes)) {
        return ReplaceOutcome::OpenFailed;
    }
    char folder[PATH_MAX];
    char temporary[MAX_PATH];
    if (!FolderOf(path, folder) || fileCalls.getTempFileName(folder, TEMPORARY_PREFIX, 0, temporary) == 0) {
        // No new file can be made beside the target: a new target cannot be created either, and an
        // old one is kept rather than overwritten where it stands.
        return exists ? ReplaceOutcome::WriteFailed : ReplaceOutcome::OpenFailed;
    }
    if (!WriteFlushClose(temporary, bytes, length) ||
        !fileCalls.moveFileEx(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        fileCalls.deleteFile(temporary);
        return ReplaceOutcome::WriteFailed;
    }
    return ReplaceOutcome::Replaced;
}
