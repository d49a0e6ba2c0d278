// SPDX-License-Identifier: MIT

// Writing findings and summaries as text lines.

#include "check/text_report.h"

#include "check/message_text.h"

std::string SummaryText(const FileSummary& summary) {
    std::string text;
    AppendCount(text, static_cast<std::int64_t>(summary.records.size()), "record");
    text += " read, ";
    AppendCount(text, summary.linesSkipped, "line");
    text += " skipped, ";
    const std::int64_t findings = summary.FindingCount();
    if (findings == 0) {
        return text + "no findings";
    }
    AppendCount(text, findings, "finding");
    text += " (";
    const char* separator = "";
    for (std::size_t kind = 0; kind < FINDING_KIND_COUNT; ++kind) {
        if (summary.findingsByKind[kind] != 0) {
            text += separator;
            AppendNumber(text, summary.findingsByKind[kind]);
            text += ' ';
            text += KindName(static_cast<FindingKind>(kind));
            separator = ", ";
        }
    }
    return text + ")";
}

void TextReport::BeginFile(const std::string& path, const std::vector<RecordPlace>&) {
    name_.clear();
    AppendFileName(name_, path);
}

void TextReport::Add(const Finding& finding) {
    line_.assign(name_);
    line_ += ':';
    AppendNumber(line_, finding.line);
    line_ += ": ";
    line_ += finding.message;
    line_ += '\n';
    out_.Write(line_);
}

void TextReport::EndFile(const FileSummary& summary) {
    out_.Write(name_ + ": " + SummaryText(summary) + "\n");
}

bool TextReport::Finish() {
    return out_.Flush();
}
