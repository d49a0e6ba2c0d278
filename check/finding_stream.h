// SPDX-License-Identifier: MIT
#pragma once

// Passes one file's findings to the report as they are found and counts them for the summary.
// Records skipped over the table's capacity are held back while they follow each other, so that
// a long run of them is one finding.

#include <cstdint>
#include <string>

#include "check/finding.h"

class FindingStream {
public:
    FindingStream(Report& report, FileSummary& summary) : report_(report), summary_(summary) {}

    // Starts a finding and returns its message, empty, to be filled before Emit.
    std::string& Begin(std::int64_t line, FindingKind kind);
    void Emit();

    // A record that is not loaded since the table is full; recordNumber counts every record of the
    // file, loaded or not.
    void AddRecordOverLimit(std::int64_t recordNumber, std::int64_t line);
    // Reports the run of records over the limit that is held back, if any.
    void Flush();

private:
    struct OverLimitRun {
        std::int64_t firstRecord = 0;  // 0: no run held back
        std::int64_t lastRecord = 0;
        std::int64_t firstLine = 0;
        std::int64_t lastLine = 0;
    };

    Report& report_;
    FileSummary& summary_;
    Finding finding_{};  // reused, so that its message keeps its storage from one finding to the next
    OverLimitRun run_;
};
