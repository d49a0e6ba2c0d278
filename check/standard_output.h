// SPDX-License-Identifier: MIT
#pragma once

// Standard output as the checker writes it: buffered, with write(2) on descriptor 1, the errno of
// the first failed write kept, and nothing written after it. Descriptors 0 to 2 that the program
// was started without are held on /dev/null, so that no file the checker opens takes their place
// and a report can never go into one of them.

#include <string>
#include <string_view>

// What HoldStandardDescriptors found closed.
struct ClosedAtStart {
    bool input = false;
    bool output = false;
};

// Opens /dev/null on each of descriptors 0 to 2 that is closed. False when that fails.
bool HoldStandardDescriptors(ClosedAtStart& closed);

class StandardOutput {
public:
    // closed: standard output was closed at start, so that every write fails with EBADF.
    explicit StandardOutput(bool closed);
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    void Write(std::string_view text);
    // Writes what is buffered; false when this or any earlier write failed.
    bool Flush();
    // The errno of the first failed write, or 0.
    int Error() const { return error; }

private:
    void WriteOut(std::string_view text);

    std::string buffer;
    int error = 0;
};
