// SPDX-License-Identifier: MIT

// The record line's layout, and whole files read and written as bytes.

#include "tests/support/recipe_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace quillax_test {

std::string RecordLine(const std::string& useItem, int useIndex, const std::string& onItem, int onIndex,
                       const std::string& toProduce, bool sellable) {
    constexpr const char* LAYOUT = "%-44s%-4d%-44s%-4d%-44s%c*\r\n";
    const auto format = [&](char* buffer, std::size_t size) {
        return std::snprintf(buffer, size, LAYOUT, useItem.c_str(), useIndex, onItem.c_str(), onIndex,
                             toProduce.c_str(), sellable ? 'T' : 'F');
    };
    // Sized to the line, so a name longer than its field is written whole.
    std::string line(static_cast<std::size_t>(format(nullptr, 0)), '\0');
    format(line.data(), line.size() + 1);
    return line;
}

std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace quillax_test
