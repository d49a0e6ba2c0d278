// SPDX-License-Identifier: MIT
#pragma once

// The signals that concern a program holding the terminal. A crash signal puts the terminal back
// as it was found and ends the process as the signal would. SIGTERM and SIGHUP are noted and wake
// the driver's wait, so the program's loops end the way they end when no more input comes:
// nothing is asked and nothing is saved, and a save in progress finishes first. SIGWINCH wakes the
// wait to follow the new size.

#include <string>

#include <termios.h>

namespace platform::terminal {

// The terminal's settings before the program changed them, and the bytes that undo what ncurses
// sent (the alternate screen, the hidden cursor, mouse reports), for a crash handler to restore.
void InstallSignalHandlers(const termios& saved, std::string restoreBytes);
void RemoveSignalHandlers();

// Readable when a signal arrived since the last DrainSignalWakes.
int SignalWakeDescriptor();
void DrainSignalWakes();

int EndingSignal();  // SIGTERM or SIGHUP once one arrived; 0 before
bool TakeResize();   // true once after each SIGWINCH

}  // namespace platform::terminal
