// SPDX-License-Identifier: MIT
#pragma once

// A program's command line: --help, --version and the one file to open at start, read as GNU
// programs read theirs. Every program of the layer reads it the same way; each has its own texts.

#include <optional>
#include <string>

namespace platform {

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

// What a command line that does not run the editor asks for: the help or version text on standard
// output, or the refusal on standard error with a pointer to --help. Returns the exit status (a
// failed write of the text fails), or nullopt when the editor is to run.
std::optional<int> AnswerWithoutEditor(const CommandLine& commandLine, const char* programName,
                                       const char* helpText, const char* versionText);

}  // namespace platform
