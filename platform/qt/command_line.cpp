// SPDX-License-Identifier: MIT

// The desktop program's texts for --help and --version.

#include "platform/qt/command_line.h"

namespace platform::qt {

// Each line carries its own line break, the last one included, so it is printed without adding
// another. Status 1 is the value DisplayOpening exits with.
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

// QUILLAX_VERSION has to be a macro for a string literal, because the compiler joins neighbouring
// literals: "1.2" would give "quillax 1.2" on the first line.
const char* const VERSION_TEXT = "quillax " QUILLAX_VERSION
                                 "\n"
                                 "Copyright (C) 2026 The Quillax developers\n"
                                 "License: MIT.\n"
                                 "This is free software: you are free to change and redistribute it.\n"
                                 "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace platform::qt
