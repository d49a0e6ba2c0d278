// SPDX-License-Identifier: MIT
#pragma once

// Recipe files as the tests and benchmarks write and read them: record lines, and a file's bytes.

#include <filesystem>
#include <string>

namespace quillax_test {

// One record line as the editor writes it, CR LF included: each name padded to 44 characters,
// each of the first two followed by its index padded to 4, then T or F and the closing '*'.
std::string RecordLine(const std::string& useItem, int useIndex, const std::string& onItem, int onIndex,
                       const std::string& toProduce, bool sellable);

std::string ReadFileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace quillax_test
