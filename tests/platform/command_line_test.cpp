// SPDX-License-Identifier: MIT

// A program's command line: which action it asks for, and the file name handed on.

#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::CommandLine;
using Action = CommandLine::Action;

// Runs ReadCommandLine over a table of argument lists and compares the action and the text that
// goes with it. Each row is turned into an argv like the one main receives, with the program's
// name in front and a null pointer at the end. All rows run in one process, so a call must not
// depend on where an earlier one stopped reading.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;  // after the program's name
    Action action;
    const char* fileNameOrRefusal;  // the file for RunEditor, the refusal for Refuse
};

// Options are read in order and the first one that decides wins, so a wrong option before --help
// refuses, while a surplus file before --help still shows the help. With several surplus files the
// refusal names the first, 'b c.txt'.
const CommandLineCase CASES[] = {
    {"nothing", {}, Action::RunEditor, nullptr},
    {"a file with blanks", {"my recipes.txt"}, Action::RunEditor, "my recipes.txt"},
    {"a lone dash is a file", {"-"}, Action::RunEditor, "-"},
    {"after -- an option is a file", {"--", "--help"}, Action::RunEditor, "--help"},
    {"help after the file", {"recipes.txt", "--help"}, Action::ShowHelp, nullptr},
    {"help shortened", {"--he"}, Action::ShowHelp, nullptr},
    {"version shortened", {"--v"}, Action::ShowVersion, nullptr},
    {"the first option wins", {"--version", "--help"}, Action::ShowVersion, nullptr},
    {"help wins over a second file", {"a.txt", "b.txt", "--help"}, Action::ShowHelp, nullptr},
    {"a wrong option before help", {"--bogus", "--help"}, Action::Refuse, "unrecognized option '--bogus'"},
    {"a short option", {"-h"}, Action::Refuse, "invalid option -- 'h'"},
    {"an argument to help", {"--help=all"}, Action::Refuse, "option '--help' doesn't allow an argument"},
    {"a second file", {"a.txt", "b c.txt", "d.txt"}, Action::Refuse, "extra operand 'b c.txt'"},
    {"a bare double dash with a value", {"--=x"}, Action::Refuse, "unrecognized option '--=x'"},
};

TEST(CommandLineTest, ActionAndFileName) {
    for (const CommandLineCase& commandLineCase : CASES) {
        // A copy, because argv needs writable characters and the table is const.
        std::vector<std::string> texts = commandLineCase.arguments;
        texts.insert(texts.begin(), "quillax");
        std::vector<char*> argv;
        for (std::string& text : texts) {
            // These pointers hold as long as texts is not changed, so the program's name is
            // inserted before the loop.
            argv.push_back(text.data());
        }
        // Not counted in argc: one file name gives a count of 2 and an argv of 3 entries.
        argv.push_back(nullptr);

        const CommandLine read = platform::ReadCommandLine(static_cast<int>(texts.size()), argv.data());
        EXPECT_EQ(read.action, commandLineCase.action) << commandLineCase.name;
        const std::string expected =
            commandLineCase.fileNameOrRefusal ? commandLineCase.fileNameOrRefusal : "";
        // For help and version just the action is compared, as they carry no text.
        if (commandLineCase.action == Action::Refuse) {
            EXPECT_EQ(read.refusal, expected) << commandLineCase.name;
        } else if (commandLineCase.action == Action::RunEditor) {
            // A null file name is compared as an empty one, since a std::string cannot be made
            // from null.
            EXPECT_EQ(read.fileName ? std::string(read.fileName) : "", expected) << commandLineCase.name;
        }
    }
}

}  // namespace
