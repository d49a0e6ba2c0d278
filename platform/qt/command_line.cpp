// SPDX-License-Identifier: MIT

// Reading the desktop program's command line, and the texts of --help and --version.

#include "platform/qt/command_line.h"

#include <string_view>

namespace platform::qt {

namespace {

// True when the argument is the long option or an abbreviation of it, such as "--vers".
bool NamesOption(std::string_view argument, std::string_view option) {
    return argument.size() > 2 && option.starts_with(argument);
}

CommandLine Refusal(std::string text) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.refusal = std::move(text);
    return refused;
}

}  // namespace

const char* const HELP_TEXT =
    "Usage: quillax [OPTION]... [FILE]\n"
    "Edit a recipe file in a window. When FILE is given, it is opened at start as\n"
    "File > Open would open it.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status is 0 when the window was closed, 1 when no display could be opened,\n"
    "and 2 when the command line is wrong.\n";

const char* const VERSION_TEXT = "quillax " QUILLAX_VERSION
                                 "\n"
                                 "Copyright (C) 2026 The Quillax developers\n"
                                 "License: MIT.\n"
                                 "This is free software: you are free to change and redistribute it.\n"
                                 "There is NO WARRANTY, to the extent permitted by law.\n";

CommandLine ReadCommandLine(int argc, char** argv) {
    CommandLine commandLine;
    const char* extraOperand = nullptr;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!isOption) {
            if (commandLine.fileName == nullptr) {
                commandLine.fileName = argv[i];
            } else if (extraOperand == nullptr) {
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
            const std::string_view name = argument.substr(0, argument.find('='));
            if (name != argument && (NamesOption(name, "--help") || NamesOption(name, "--version"))) {
                return Refusal("option '" + std::string(name) + "' doesn't allow an argument");
            }
            return Refusal("unrecognized option '" + std::string(argument) + "'");
        } else {
            return Refusal("invalid option -- '" + std::string(argument.substr(1, 1)) + "'");
        }
    }
    if (extraOperand != nullptr) {
        return Refusal("extra operand '" + std::string(extraOperand) + "'");
    }
    return commandLine;
}

}  // namespace platform::qt
