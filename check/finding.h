// SPDX-License-Identifier: MIT
#pragma once

// What the checker says about a recipe file: one finding per fault, each with the line it is on,
// its kind and a message, and the report that receives the findings of each file in turn.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "recipe/recipe_table.h"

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
    std::vector<RecipeRow> rows;       // the rows the editor loads, linked as it links them
    std::int64_t linesSkipped = 0;     // lines of which something is not read into a record
    std::array<std::int64_t, FINDING_KIND_COUNT> findingsByKind{};

    std::int64_t FindingCount() const;
};

// Receives the files in turn. A file read to its end: BeginFile with the records the editor loads,
// once they are known, its findings in the order of their lines, then EndFile with its summary. A
// file that cannot be read, or not to its end: FileFailed, after what was reported of it before.
class Report {
public:
    virtual ~Report() = default;
    virtual void BeginFile(const std::string& path, const std::vector<RecordPlace>& records) = 0;
    virtual void Add(const Finding& finding) = 0;
    virtual void EndFile(const FileSummary& summary) = 0;
    virtual void FileFailed(const std::string& path, const std::string& reason) = 0;
    // After the last file; false when the output could not be written.
    virtual bool Finish() = 0;
    // False for a report that shows no findings, which are then only counted.
    virtual bool TakesFindings() const { return true; }
};

// Says nothing: for --quiet, where only the exit status tells, and for measuring the check alone.
class QuietReport : public Report {
public:
    void BeginFile(const std::string&, const std::vector<RecordPlace>&) override {}
    void Add(const Finding&) override {}
    void EndFile(const FileSummary&) override {}
    void FileFailed(const std::string&, const std::string&) override {}
    bool Finish() override { return true; }
    bool TakesFindings() const override { return false; }
};
