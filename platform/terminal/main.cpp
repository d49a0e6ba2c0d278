// SPDX-License-Identifier: MIT

// The terminal program's entry: its command line, then the program's WinMain in the terminal.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "platform/command_line.h"
#include "platform/program.h"
#include "platform/terminal/signals.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_driver.h"

namespace {

const char* const HELP_TEXT =
    "Usage: quillax-term [OPTION]... [FILE]\n"
    "Edit a recipe file in a terminal. When FILE is given, it is opened at start as\n"
    "File > Open would open it.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status is 0 when the program was exited, 1 when standard input or output\n"
    "is not a terminal, and 2 when the command line is wrong.\n";

const char* const VERSION_TEXT = "quillax-term " QUILLAX_VERSION
                                 "\n"
                                 "Copyright (C) 2026 The Quillax developers\n"
                                 "License: MIT.\n"
                                 "This is free software: you are free to change and redistribute it.\n"
                                 "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace

int main(int argc, char** argv) {
    const platform::CommandLine commandLine = platform::ReadCommandLine(argc, argv);
    if (const std::optional<int> answered =
            platform::AnswerWithoutEditor(commandLine, "quillax-term", HELP_TEXT, VERSION_TEXT)) {
        return *answered;
    }
    if (const std::string why = platform::terminal::Terminal::Unusable(); !why.empty()) {
        std::fprintf(stderr, "quillax-term: %s\n", why.c_str());
        return 1;
    }
    // A write over the file-size limit then fails with EFBIG, which a save reports, instead of
    // ending the program with every unsaved edit in it.
    std::signal(SIGXFSZ, SIG_IGN);

    platform::terminal::Terminal terminal;
    terminal.Open();
    platform::terminal::TerminalDriver driver(terminal);
    platform::InstallDriver(&driver);
    // WinMain reads a Windows command line, where a name with blanks comes in quotes that are not
    // part of it. The name is quoted, so one that begins and ends with a quote itself stays whole.
    std::string quotedFileName = commandLine.fileName ? '"' + std::string(commandLine.fileName) + '"' : "";
    char* arguments[] = {argv[0], commandLine.fileName ? quotedFileName.data() : nullptr, nullptr};
    const int exitCode = platform::RunWinMain(commandLine.fileName ? 2 : 1, arguments);
    platform::InstallDriver(nullptr);
    terminal.Close();

    // Ended by a signal: the terminal is back as it was, and the process ends as the signal ends it.
    if (const int signal = platform::terminal::EndingSignal(); signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return exitCode;
}
