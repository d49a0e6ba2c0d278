// SPDX-License-Identifier: MIT
#pragma once

// One file's findings, counted for the summary as they are found and handed to the report in the
// order of their lines. The findings on links are known only once the table is full or the file
// read; until then the findings made while reading wait in a spool, in memory and beyond a few
// hundred kilobytes in a scratch file, so that a file with a finding on every line does not fill
// the memory. Release puts the two together by their lines, and from then on each finding goes to
// the report as it is made. The findings on the file as a whole (records beyond the table,
// duplicate products, cycles) come last, by their first lines.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "check/finding.h"

class FindingStream {
public:
    // keep: false when the report takes no findings, which are then only counted.
    FindingStream(FileSummary& summary, bool keep) : summary(summary), keep(keep) {}
    ~FindingStream();
    FindingStream(const FindingStream&) = delete;
    FindingStream& operator=(const FindingStream&) = delete;

    // Starts a finding and returns its message, empty, to be filled before Emit.
    std::string& Begin(std::int64_t line, FindingKind kind);
    // The message of the finding begun last, to be added to before Emit.
    std::string& Message() { return finding.message; }
    void Emit();

    // What went wrong while the findings were spooled, or empty; then Release would give none.
    const std::string& SpoolFailure() const { return spillError; }
    // Hands the findings so far to the report, in order, and every later one as it comes. Empty,
    // or what went wrong in reading them back.
    std::string Release(Report& report);
    // Hands the findings on the file as a whole to the report.
    void ReleaseWholeFile();

private:
    void Spool();
    std::string Spill();
    std::string ReadBackSpilled(const std::function<void(const Finding&)>& take);

    FileSummary& summary;
    bool keep;
    Report* released = nullptr;    // the report that takes each finding from now on
    Finding finding{};             // reused, so that its message keeps its storage
    std::string spooled;           // findings made while reading, in line order, not yet spilled
    std::FILE* scratch = nullptr;  // the findings spilled from spooled, before those still in it
    std::string spillError;
    std::vector<Finding> links;      // known once the table is full or the file read
    std::vector<Finding> wholeFile;  // records beyond the table, duplicate products and cycles
};
