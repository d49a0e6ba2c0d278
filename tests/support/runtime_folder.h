// SPDX-License-Identifier: MIT
#pragma once

// Gives the Qt programs that a test runs a runtime folder of their own for as long as it lives,
// when the session has none (XDG_RUNTIME_DIR is not set, as on a machine without a desktop
// session): Qt would otherwise make one in TMPDIR and leave it there. The folder is removed and
// the variable unset afterwards; a session's own folder is left as it is.

#include <filesystem>

namespace quillax_test {

class TemporaryRuntimeFolder {
public:
    TemporaryRuntimeFolder();
    ~TemporaryRuntimeFolder();
    TemporaryRuntimeFolder(const TemporaryRuntimeFolder&) = delete;
    TemporaryRuntimeFolder& operator=(const TemporaryRuntimeFolder&) = delete;

private:
    std::filesystem::path folder;  // empty while the session's own folder is used
};

}  // namespace quillax_test
