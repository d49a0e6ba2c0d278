// SPDX-License-Identifier: MIT
#pragma once

// Checks one recipe file: listens to the editor's own record walk over it, links its rows as the
// editor links them, and hands the file's summary and findings to the report.

#include <cstdint>
#include <string>

#include "check/finding.h"

struct CheckResult {
    // Empty when the file was read to its end and reported; else why not, such as "read failed:
    // ...", which the report was told after what it had of the file.
    std::string failure;
    std::int64_t findings = 0;
};

// Checks the file open at fd, which the report knows as path.
CheckResult CheckRecipeFile(int fd, const std::string& path, Report& report);
