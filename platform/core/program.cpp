// SPDX-License-Identifier: MIT

// RunWinMain: the one path into a program, for the desktop driver and the headless driver alike.

#include "platform/program.h"

#include <string>

#include "platform/core/resources.h"
#include "platform/core/state.h"

namespace platform {

void ResetCore() {
    core::ResetState();
}

int RunWinMain(int argc, char** argv) {
    ResetCore();
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            commandLine += ' ';
        }
        commandLine += argv[i];
    }
    return WinMain(core::ProgramInstance(), nullptr, commandLine.data(), SW_SHOWDEFAULT);
}

}  // namespace platform
