// SPDX-License-Identifier: MIT
#pragma once

// The desktop program's command line: --help, --version and the one file to open at start, read
// as GNU programs read theirs. Knows nothing of Qt; the arguments are never shown to Qt.

#include <string>

namespace platform::qt {

struct CommandLine {
    enum class Action { RunEditor, ShowHelp, ShowVersion, Refuse };
    Action action = Action::RunEditor;
    char* fileName = nullptr;  // the file to open at start, exactly as given; null when none is
    std::string refusal;       // what is wrong with the command line, for Refuse
};

// Options may stand anywhere, before or after the file, and may be shortened while they stay
// unambiguous; "--" ends them. They count in order, so the first --help or --version wins over
// what follows it, and a wrong option before it refuses the command line. A second file is
// refused only when no option asked for something else.
CommandLine ReadCommandLine(int argc, char** argv);

extern const char* const HELP_TEXT;
extern const char* const VERSION_TEXT;

}  // namespace platform::qt
