// SPDX-License-Identifier: MIT

// The temporary settings folder of a test.

#include "tests/support/config_home.h"

#include <cstdlib>
#include <stdexcept>

namespace quillax_test {

// Makes a unique folder, remembers the variable's earlier value and redirects it; the destructor
// undoes both.
TemporaryConfigHome::TemporaryConfigHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillax-config-XXXXXX").string();
    // Replaces the X characters in place, so the string holds the real path afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a settings folder in " +
                                 std::filesystem::temp_directory_path().string());
    }
    folder = pattern;
    if (const char* value = std::getenv("XDG_CONFIG_HOME")) {
        previous = value;
    }
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

TemporaryConfigHome::~TemporaryConfigHome() {
    // An empty optional means the variable was unset, which differs from set but empty.
    if (previous) {
        setenv("XDG_CONFIG_HOME", previous->c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace quillax_test
