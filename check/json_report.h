// SPDX-License-Identifier: MIT
#pragma once

// The JSON report: one array with an object per file, {"file": NAME, "records": [{"row": N,
// "line": L}, ...], "findings": [{"line": L, "kind": KIND, "message": TEXT}, ...]}, or
// {"file": NAME, "error": TEXT} for a file that cannot be read; a file whose reading fails on the
// way has its "error" after what was found of it.

#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"
#include "check/standard_output.h"

class JsonReport : public Report {
public:
    explicit JsonReport(StandardOutput& out) : out(out) {}

    void BeginFile(const std::string& path, const std::vector<RecordPlace>& records) override;
    void Add(const Finding& finding) override;
    void EndFile(const FileSummary& summary) override;
    void FileFailed(const std::string& path, const std::string& reason) override;
    bool Finish() override;

private:
    // Begins the object of the next file with its name.
    void BeginObject(const std::string& path);
    // Ends the findings of the file begun.
    void EndFindings();

    StandardOutput& out;
    std::string item;  // reused for every finding written
    bool firstFinding = true;
    bool firstFile = true;
    bool inFile = false;  // a file's object is begun and not yet ended
};

// Appends text as a JSON string. Control characters (C0 and C1) and DEL are written as \u00HH
// escapes; a byte that is not part of valid UTF-8, which messages never hold, as the text \xHH.
void AppendJsonString(std::string& json, std::string_view text);

// Appends a file name as a JSON string in which its bytes stay apart from real characters: a byte
// that is not part of valid UTF-8 becomes the text \xHH, and for that to stay unambiguous, each
// backslash of the name becomes two.
void AppendJsonFileName(std::string& json, std::string_view name);
