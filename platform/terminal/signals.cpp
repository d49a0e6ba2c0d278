// SPDX-License-Identifier: MIT

// The handlers. A handler may only touch what is async-signal-safe, so what they need is kept
// here, set up before they are installed and never changed while they are.

#include "platform/terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace platform::terminal {
namespace {

constexpr int CRASH_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int ENDING_SIGNALS[] = {SIGTERM, SIGHUP};

// Process-wide because a signal handler can reach nothing else.
termios savedSettings{};
std::string restoreSequence;
int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t endingSignal = 0;
volatile std::sig_atomic_t resizePending = 0;

// The write call is async-signal-safe, so both handlers may use it. A full pipe can refuse the
// byte without harm, because the bytes already waiting keep the read end readable.
void Wake() {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
}

void OnCrash(int signal) {
    // The bytes go out through write because stdio and ncurses calls may not run inside a signal
    // handler.
    [[maybe_unused]] const ssize_t written =
        write(STDOUT_FILENO, restoreSequence.data(), restoreSequence.size());
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedSettings);
    // With the default action back, the raised signal ends the process under its own number. It
    // stays blocked while this handler runs, so it is delivered on return.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void OnEnding(int signal) {
    // The flag is set before the wake, so a loop woken by the byte finds it.
    endingSignal = signal;
    Wake();
}

void OnResize(int) {
    resizePending = 1;
    Wake();
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallSignalHandlers(const termios& saved, std::string restoreBytes) {
    savedSettings = saved;
    restoreSequence = std::move(restoreBytes);
    // The pipe outlives RemoveSignalHandlers, so a second installation reuses it.
    if (wakePipe[0] == -1 && pipe(wakePipe) == 0) {
        for (int end : wakePipe) {
            // Non-blocking ends keep a handler from stalling on a full pipe and let
            // DrainSignalWakes stop at an empty one.
            fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
            fcntl(end, F_SETFD, FD_CLOEXEC);
        }
    }
    for (int signal : CRASH_SIGNALS) {
        Handle(signal, OnCrash);
    }
    for (int signal : ENDING_SIGNALS) {
        Handle(signal, OnEnding);
    }
    Handle(SIGWINCH, OnResize);
}

void RemoveSignalHandlers() {
    for (int signal : CRASH_SIGNALS) {
        Handle(signal, SIG_DFL);
    }
    for (int signal : ENDING_SIGNALS) {
        Handle(signal, SIG_DFL);
    }
    Handle(SIGWINCH, SIG_DFL);
}

int SignalWakeDescriptor() {
    return wakePipe[0];
}

void DrainSignalWakes() {
    char bytes[64];
    while (read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

int EndingSignal() {
    return endingSignal;
}

bool TakeResize() {
    const bool pending = resizePending != 0;
    resizePending = 0;
    return pending;
}

}  // namespace platform::terminal
