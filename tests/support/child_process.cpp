// SPDX-License-Identifier: MIT

// The child's result comes back through a pipe; an alarm turns a hang into a failure.

#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace quillax_test {

// Forks, runs the body in the child and carries its text back through a pipe, turning a failed
// set-up, a signal or a nonzero exit into a text that describes it.
std::string InChild(const std::function<std::string()>& body, unsigned timeLimitSeconds) {
    int channel[2];
    if (pipe(channel) != 0) {
        return "no pipe";
    }
    pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return "no child process";
    }
    if (child == 0) {
        close(channel[0]);
        alarm(timeLimitSeconds);
        std::string result = body();
        ssize_t written = write(channel[1], result.data(), result.size());
        // Leaves without running exit handlers or flushing stdio buffers copied from the parent,
        // which would otherwise take effect twice.
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    // While the parent holds its own write end, the read loop would never see the end of the data.
    close(channel[1]);
    std::string result;
    char buffer[256];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    // Waits after draining the pipe; a child with a long result would otherwise block on a full
    // pipe.
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return std::string("the child process was ended by ") + strsignal(WTERMSIG(status));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child process failed";
    }
    return result;
}

}  // namespace quillax_test
