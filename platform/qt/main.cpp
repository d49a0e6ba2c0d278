// SPDX-License-Identifier: MIT

// The desktop program's entry: its command line, then the program's WinMain in Qt windows.

#include <csignal>

#include "platform/command_line.h"
#include "platform/qt/application.h"
#include "platform/qt/command_line.h"

int main(int argc, char** argv) {
    const platform::CommandLine commandLine = platform::ReadCommandLine(argc, argv);
    if (const std::optional<int> answered = platform::AnswerWithoutEditor(
            commandLine, "quillax", platform::qt::HELP_TEXT, platform::qt::VERSION_TEXT)) {
        return *answered;
    }
    // A write over the file-size limit then fails with EFBIG, which a save reports, instead of
    // ending the program with every unsaved edit in it.
    std::signal(SIGXFSZ, SIG_IGN);
    platform::qt::Application application(argv[0], commandLine.fileName);
    return application.Run();
}
