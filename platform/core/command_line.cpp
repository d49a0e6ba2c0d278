// SPDX-License-Identifier: MIT

// Reading a program's command line.

#include "platform/command_line.h"

#include <cstdio>
#include <string_view>

namespace platform {

namespace {

// True when the argument is the long option or an abbreviation of it, such as "--vers".
bool NamesOption(std::string_view argument, std::string_view option) {
    // The length test keeps a bare "--", a prefix of both options, from matching: "--=x" is cut to
    // the name "--" and must end up as unrecognized.
    return argument.size() > 2 && option.starts_with(argument);
}

int PrintAndExit(const char* text) {
    std::fputs(text, stdout);
    // The text may still sit in the stream's buffer, so only the flush brings out an error such as
    // a full disk; ferror also catches a write that failed earlier.
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}

CommandLine Refusal(std::string text) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.refusal = std::move(text);
    return refused;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
    CommandLine commandLine;
    const char* extraOperand = nullptr;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A lone "-" and an empty argument count as files; the size test also keeps front() off an
        // empty view.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!isOption) {
            if (commandLine.fileName == nullptr) {
                commandLine.fileName = argv[i];
            } else if (extraOperand == nullptr) {
                // Kept for later, since an option further on may still win: "a b --help" shows the
                // help. With "a b c" the refusal names b.
                extraOperand = argv[i];
            }
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (NamesOption(argument, "--help")) {
            commandLine.action = CommandLine::Action::ShowHelp;
            return commandLine;
        } else if (NamesOption(argument, "--version")) {
            commandLine.action = CommandLine::Action::ShowVersion;
            return commandLine;
        } else if (argument.starts_with("--")) {
            // Without '=' find gives npos and the name is the whole argument. "--vers=1" gives
            // "--vers", which is refused for its value, not as unknown.
            const std::string_view name = argument.substr(0, argument.find('='));
            if (name != argument && (NamesOption(name, "--help") || NamesOption(name, "--version"))) {
                return Refusal("option '" + std::string(name) + "' doesn't allow an argument");
            }
            return Refusal("unrecognized option '" + std::string(argument) + "'");
        } else {
            // Only the first letter is named: "-xyz" reports 'x'.
            return Refusal("invalid option -- '" + std::string(argument.substr(1, 1)) + "'");
        }
    }
    if (extraOperand != nullptr) {
        return Refusal("extra operand '" + std::string(extraOperand) + "'");
    }
    return commandLine;
}

std::optional<int> AnswerWithoutEditor(const CommandLine& commandLine, const char* programName,
                                       const char* helpText, const char* versionText) {
    switch (commandLine.action) {
        case CommandLine::Action::ShowHelp:
            return PrintAndExit(helpText);
        case CommandLine::Action::ShowVersion:
            return PrintAndExit(versionText);
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", programName,
                         commandLine.refusal.c_str(), programName);
            // Differs from the 1 that a failed write of the help or version text returns.
            return 2;
        case CommandLine::Action::RunEditor:
            break;
    }
    return std::nullopt;
}

}  // namespace platform
