// SPDX-License-Identifier: MIT
#pragma once

// Passes one file's findings to the report as they are found and counts them for the summary.

#include <cstdint>
#include <string>

#include "check/finding.h"

class FindingStream {
public:
    FindingStream(Report& report, FileSummary& summary) : report_(report), summary_(summary) {}

    // Starts a finding and returns its message, empty, to be filled before Emit.
    std::string& Begin(std::int64_t line, FindingKind kind);
    void Emit();

private:
    Report& report_;
    FileSummary& summary_;
    Finding finding_{};  // reused, so that its message keeps its storage from one finding to the next
};
