// SPDX-License-Identifier: MIT
#pragma once

// What the checker says about a recipe file: one finding per fault, each with the line it is on,
// its kind and a message, and the report that receives the findings of each file in turn.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class FindingKind {
    Blank,
    Length,
    Nul,
    LoneCr,
    NoLineEnd,
    AfterEndMark,
    ByteOrderMark,
    LongLine,
    OverLimit,
    Link,
    NotANumber,
    Sellable,
    EndMark,
    DuplicateProduct,
    Cycle,
};

inline constexpr std::size_t FINDING_KIND_COUNT = static_cast<std::size_t>(FindingKind::Cycle) + 1;

// The kind as the output names it: "blank", "lone-cr", "duplicate-product", ...
const char* KindName(FindingKind kind);

struct Finding {
    std::int64_t line;  // 1-based physical line of the file
    FindingKind kind;
    std::string message;
};

// A record the editor loads: its row number and the line it came from.
struct RecordPlace {
    std::int32_t row;
    std::int64_t line;
};

struct FileSummary {
    std::vector<RecordPlace> records;  // in row order, at most MAX_RECIPES
    std::int64_t linesSkipped = 0;     // lines of which something is not read into a record
    std::array<std::int64_t, FINDING_KIND_COUNT> findingsByKind{};

    std::int64_t FindingCount() const;
};

// Receives each file's findings as they are found, then its summary. A file that cannot be read
// to its end gets no summary; what was reported of it before stays reported.
class Report {
public:
    virtual ~Report() = default;
    virtual void BeginFile(const std::string& path) = 0;
    virtual void Add(const Finding& finding) = 0;
    virtual void EndFile(const FileSummary& summary) = 0;
    // After the last file; false when the output could not be written.
    virtual bool Finish() = 0;
};

// Says nothing: for --quiet, where only the exit status tells, and for measuring the check alone.
class QuietReport : public Report {
public:
    void BeginFile(const std::string&) override {}
    void Add(const Finding&) override {}
    void EndFile(const FileSummary&) override {}
    bool Finish() override { return true; }
};
