// SPDX-License-Identifier: MIT

// The desktop program's entry: its command line, then the program's WinMain in Qt windows.

#include <csignal>
#include <cstdio>

#include "platform/qt/application.h"
#include "platform/qt/command_line.h"

namespace {

// A text asked for on standard output; a failed write is a failure, as for any output.
int PrintAndExit(const char* text) {
    std::fputs(text, stdout);
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    using platform::qt::CommandLine;
    const CommandLine commandLine = platform::qt::ReadCommandLine(argc, argv);
    switch (commandLine.action) {
        case CommandLine::Action::ShowHelp:
            return PrintAndExit(platform::qt::HELP_TEXT);
        case CommandLine::Action::ShowVersion:
            return PrintAndExit(platform::qt::VERSION_TEXT);
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "quillax: %s\nTry 'quillax --help' for more information.\n",
                         commandLine.refusal.c_str());
            return 2;
        case CommandLine::Action::RunEditor:
            break;
    }
    // A write over the file-size limit then fails with EFBIG, which a save reports, instead of
    // ending the program with every unsaved edit in it.
    std::signal(SIGXFSZ, SIG_IGN);
    platform::qt::Application application(argv[0], commandLine.fileName);
    return application.Run();
}
