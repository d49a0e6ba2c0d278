// SPDX-License-Identifier: MIT

// The temporary runtime folder of a test's Qt programs.

#include "tests/support/runtime_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quillax_test {

TemporaryRuntimeFolder::TemporaryRuntimeFolder() {
    const char* session = std::getenv("XDG_RUNTIME_DIR");
    if (session && *session) {
        return;
    }
    // mkdtemp makes the folder open to its owner alone, as Qt wants a runtime folder to be.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillax-runtime-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a runtime folder in " +
                                 std::filesystem::temp_directory_path().string());
    }
    folder = pattern;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

TemporaryRuntimeFolder::~TemporaryRuntimeFolder() {
    if (folder.empty()) {
        return;
    }
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace quillax_test
