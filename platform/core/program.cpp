// SPDX-License-Identifier: MIT

// RunWinMain: the one path into a program, for the desktop driver and the headless driver alike.

#include "platform/program.h"

#include <string>

#include "platform/core/builtin_classes.h"
#include "platform/core/core_state.h"
#include "platform/core/resources.h"

namespace platform {

void ResetCore() {
    core::ResetState();
    core::RegisterBuiltinClasses();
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
