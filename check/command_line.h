// SPDX-License-Identifier: MIT
#pragma once

// The checker's command line: its options, the files to check, and the help and version texts.

#include <string>
#include <vector>

struct Options {
    bool json = false;
    bool quiet = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> files;  // "-" for standard input
};

// Reads argv into options. Empty, or what is wrong with the command line, to be shown after the
// program's name.
std::string ReadOptions(int argc, char** argv, Options& options);

extern const char* const HELP_TEXT;
extern const char* const VERSION_TEXT;
