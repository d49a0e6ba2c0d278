// SPDX-License-Identifier: MIT
#pragma once

// The text report: one line "FILE:LINE: message" per finding, as editors and build tools read
// them, and a summary line "FILE: ..." per file.

#include <cstdio>
#include <string>

#include "check/finding.h"

class TextReport : public Report {
public:
    explicit TextReport(std::FILE* out) : out_(out) {}

    void BeginFile(const std::string& path) override;
    void Add(const Finding& finding) override;
    void EndFile(const FileSummary& summary) override;
    bool Finish() override;

private:
    void Write(const std::string& text);

    std::FILE* out_;
    std::string path_;
    std::string line_;  // reused for every line written
};

// The summary line of a file, without the file name: "12 records read, 1 line skipped, ...".
std::string SummaryText(const FileSummary& summary);
