// SPDX-License-Identifier: MIT
#pragma once

// Running a program's WinMain with the headless driver and a script that plays the user.

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/session.h"

namespace headless {

// Runs the program's WinMain with the headless driver and the given script; returns the exit code.
// When the script returns while the program still runs, no more input comes, so GetMessageA
// answers WM_QUIT and the program ends as a process that is stopped would: nothing is asked and
// nothing is saved. The arguments are the command line's, after the program's name.
int RunProgram(const std::function<void(Session&)>& script, const std::vector<std::string>& arguments = {});

}  // namespace headless
