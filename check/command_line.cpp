// SPDX-License-Identifier: MIT

// Reading the options with getopt_long, which is told to stay silent: it would name the program by
// its full path and print what the user typed as it stands.

#include "check/command_line.h"

#include <getopt.h>

#include <cstring>

#include "check/message_text.h"

// Turns the words of argv into Options, or into one message about the first thing wrong with them.
// ReadOptions takes the options from getopt_long one at a time, and whatever is left over becomes
// the list of files. Words quoted from the command line pass through Quoted before they enter a
// message. RefusedOption depends on getopt's global optopt, so it has to run before getopt_long is
// called again. Nothing is printed here: the messages go back to the caller, and the two texts are
// plain data.
const char* const HELP_TEXT =
    "Usage: quillax-check [--format=text|json] [-q|--quiet] FILE...\n"
    "  or:  quillax-check -h|--help|--version\n"
    "Check recipe files as the Quillax editor reads them: report every line that is\n"
    "not read as a record and why, records beyond the 1024 the editor holds, link\n"
    "numbers the editor would change, sellable and end marks it does not expect,\n"
    "names produced by more than one row, and recipe chains that run into a cycle.\n"
    "The files are only read, never written. With FILE -, read standard input.\n"
    "\n"
    "      --format=text  one line FILE:LINE: MESSAGE per finding and a summary line\n"
    "                     per file (the default)\n"
    "      --format=json  a JSON array with one object per file\n"
    "  -q, --quiet        print nothing; only the exit status tells the result\n"
    "  -h, --help         display this help and exit\n"
    "      --version      output version information and exit\n"
    "\n"
    "Exit status is 0 when no file has findings, 1 when any file has findings, and 2\n"
    "when a file cannot be read, the report cannot be written, or the command line\n"
    "is wrong.\n";

// QUILLAX_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
// The extern declarations in the header give both constants external linkage, which a const at
// namespace scope lacks by itself.
const char* const VERSION_TEXT = "quillax-check " QUILLAX_VERSION
                                 "\n"
                                 "Copyright (C) 2026 The Quillax developers\n"
                                 "License: MIT.\n"
                                 "This is free software: you are free to change and redistribute it.\n"
                                 "There is NO WARRANTY, to the extent permitted by law.\n";

namespace {

// The values 1 and 2 stand for options without a short letter, and must differ from the letters,
// ':' and '?' that getopt_long also returns.
enum LongOnly { FORMAT = 1, VERSION };

std::string Quoted(const char* text) {
    std::string quoted;
    AppendQuoted(quoted, text);
    return quoted;
}

// What is wrong with the option getopt_long refused; argument: the word of argv it was in.
std::string RefusedOption(const char* argument) {
    const bool longForm = std::strncmp(argument, "--", 2) == 0;
    // For a long option, optopt is 0 when the name is unknown and the option's own value when a
    // known one was given an argument it does not take: --quiet=1 leaves 'q', and the name is cut
    // at '=' to give --quiet.
    if (longForm && optopt != 0) {
        const std::string name(argument, std::strcspn(argument, "="));
        return "option " + Quoted(name.c_str()) + " takes no argument";
    }
    if (longForm) {
        return "unrecognized option " + Quoted(argument);
    }
    const char option[] = {static_cast<char>(optopt), '\0'};
    return "invalid option -- " + Quoted(option);
}

}  // namespace

// On an error, options keeps what was read before it. The scan position is getopt's global optind,
// which is not reset here, so this is meant for one call per process.
std::string ReadOptions(int argc, char** argv, Options& options) {
    static const option LONG_OPTIONS[] = {
        {"format", required_argument, nullptr, FORMAT},
        {"quiet", no_argument, nullptr, 'q'},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, VERSION},
        {nullptr, 0, nullptr, 0},
    };
    opterr = 0;
    // The leading ':' makes a missing argument come back as ':' instead of '?', so the two errors
    // get different messages.
    for (int choice; (choice = getopt_long(argc, argv, ":qh", LONG_OPTIONS, nullptr)) != -1;) {
        switch (choice) {
            case FORMAT:
                if (std::strcmp(optarg, "text") != 0 && std::strcmp(optarg, "json") != 0) {
                    return "unknown format " + Quoted(optarg) + ": use text or json";
                }
                // A later --format overrides an earlier one.
                options.json = std::strcmp(optarg, "json") == 0;
                break;
            case 'q':
                options.quiet = true;
                break;
            case 'h':
                options.help = true;
                // Returning here leaves the remaining words unread and files empty, so help needs
                // no file; an error in an earlier word has already been returned.
                return "";
            case VERSION:
                options.version = true;
                return "";
            case ':':
                return "option " + Quoted(argv[optind - 1]) + " needs an argument";
            default:
                return RefusedOption(argv[optind - 1]);
        }
    }
    // GNU getopt_long moves the words that are not options to the end of argv, so "a.txt -q b.txt"
    // yields both files. A lone "-" counts as such a word.
    options.files.assign(argv + optind, argv + argc);
    if (options.files.empty()) {
        return "no file given";
    }
    return "";
}
