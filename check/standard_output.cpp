// SPDX-License-Identifier: MIT

// Holding the standard descriptors, and the buffered standard output.

#include "check/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::size_t BUFFER_BYTES = 64 * 1024;

// Only EBADF means closed; any other failure still counts as an open descriptor, which must not be
// replaced.
bool IsOpen(int fd) {
    return fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

}  // namespace

bool HoldStandardDescriptors(ClosedAtStart& closed) {
    // Recorded before the loop, after which every descriptor looks open.
    closed.input = !IsOpen(STDIN_FILENO);
    closed.output = !IsOpen(STDOUT_FILENO);
    // Going upwards matters: with 0 and 2 closed, 0 is filled first, so the next open yields 2.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (IsOpen(fd)) {
            continue;
        }
        // open gives the lowest free descriptor, which is this one.
        const int held = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (held != fd) {
            return false;
        }
    }
    return true;
}

// A closed output starts out failed, since writes to the /dev/null now held there would seem to
// succeed.
StandardOutput::StandardOutput(bool closed) : error(closed ? EBADF : 0) {
    buffer.reserve(BUFFER_BYTES);
}

void StandardOutput::Write(std::string_view text) {
    if (error != 0) {
        return;
    }
    // With 60,000 bytes held, 10,000 more would pass 65,536, so the held bytes go out first, which
    // keeps the order.
    if (buffer.size() + text.size() > BUFFER_BYTES) {
        Flush();
        if (text.size() > BUFFER_BYTES) {
            WriteOut(text);
            return;
        }
    }
    buffer += text;
}

// Must be called at the end, as no destructor does it. The buffer is emptied even after a failure.
bool StandardOutput::Flush() {
    WriteOut(buffer);
    buffer.clear();
    return error == 0;
}

void StandardOutput::WriteOut(std::string_view text) {
    while (!text.empty() && error == 0) {
        const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of nothing becomes EIO, or the loop might never end.
        if (written <= 0) {
            error = written < 0 ? errno : EIO;
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}
