// SPDX-License-Identifier: MIT
#pragma once

// The file the checker reads for a name of the command line. "-" and /dev/stdin are standard
// input, whatever it is; any other name is opened as the editor opens a recipe file, except that a
// FIFO is read too, as scripts expect, waiting for a writer as any reader does.

#include <string>

struct InputFile {
    int fd = -1;                 // -1 when the name cannot be read
    bool standardInput = false;  // fd is standard input, which is not closed
    std::string failure;         // why the name cannot be read
};

// inputClosed: the program was started without standard input.
InputFile OpenInputFile(const std::string& name, bool inputClosed);
void CloseInputFile(const InputFile& file);
