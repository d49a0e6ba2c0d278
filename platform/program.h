// SPDX-License-Identifier: MIT
#pragma once

// The layer's entry into a program: a driver's main() calls RunWinMain, which starts a clean
// core and calls the program's WinMain with the instance bound to programResources.

namespace platform {

// Clears every window, class, menu and queued message, and registers the built-in classes.
// RunWinMain calls it first; tests of the core call it to start from nothing.
void ResetCore();

// Calls WinMain(instance, no previous instance, the command line, SW_SHOWDEFAULT) and returns
// its result. The command line is the arguments after the program's name, joined by blanks.
int RunWinMain(int argc, char** argv);

}  // namespace platform
