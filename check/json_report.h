// SPDX-License-Identifier: MIT
#pragma once

// The JSON report: one array with an object per file that was read to its end,
// {"file": PATH, "records": [{"row": N, "line": L}, ...], "findings": [{"line": L, "kind": KIND,
// "message": TEXT}, ...]}. A file's findings wait in a scratch file until its records are known,
// so that a file with many findings does not fill the memory.

#include <cstdio>
#include <string>

#include "check/finding.h"

class JsonReport : public Report {
public:
    // The scratch file is read and written; the report closes it.
    JsonReport(std::FILE* out, std::FILE* scratch) : out_(out), scratch_(scratch) {}
    ~JsonReport() override;

    void BeginFile(const std::string& path) override;
    void Add(const Finding& finding) override;
    void EndFile(const FileSummary& summary) override;
    bool Finish() override;

private:
    std::FILE* out_;
    std::FILE* scratch_;
    std::string path_;
    std::string item_;  // reused for every finding written
    bool firstFinding_ = true;
    bool firstFile_ = true;
    bool scratchFailed_ = false;
};

// Appends text as a JSON string in double quotes. Bytes that are not valid UTF-8 are taken as the
// characters U+0080 to U+00FF.
void AppendJsonString(std::string& json, const std::string& text);

// An empty scratch file that is already removed from its folder ($TMPDIR, else /tmp), or nullptr.
std::FILE* OpenScratchFile();
