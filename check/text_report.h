// SPDX-License-Identifier: MIT
#pragma once

// The text report: one line "FILE:LINE: message" per finding, as editors and build tools read
// them, and a summary line "FILE: ..." per file. A file that cannot be read is told of on standard
// error alone.

#include <string>
#include <vector>

#include "check/finding.h"
#include "check/standard_output.h"

class TextReport : public Report {
public:
    explicit TextReport(StandardOutput& out) : out(out) {}

    void BeginFile(const std::string& path, const std::vector<RecordPlace>& records) override;
    void Add(const Finding& finding) override;
    void EndFile(const FileSummary& summary) override;
    void FileFailed(const std::string&, const std::string&) override {}
    bool Finish() override;

private:
    StandardOutput& out;
    std::string name;  // the file's name as the lines show it
    std::string line;  // reused for every line written
};

// The summary line of a file, without the file name: "12 records read, 1 line skipped, ...".
std::string SummaryText(const FileSummary& summary);
