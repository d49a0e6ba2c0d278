// SPDX-License-Identifier: MIT

// Writing findings and summaries as text lines.

#include "check/text_report.h"

#include "check/message_text.h"

// Kinds without findings are left out, and the others follow in the order of their enum values, as
// in "3 findings (2 KIND, 1 KIND)".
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
    // Empty until the first kind is written, so that the list never opens with a comma.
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
    // AppendFileName only appends, so the previous file's name must go first. Add and EndFile both
    // rely on the name set here.
    name.clear();
    AppendFileName(name, path);
}

void TextReport::Add(const Finding& finding) {
    // Assigning replaces the last finding's text but can reuse its storage, which helps when
    // findings are many.
    line.assign(name);
    line += ':';
    AppendNumber(line, finding.line);
    line += ": ";
    line += finding.message;
    line += '\n';
    out.Write(line);
}

void TextReport::EndFile(const FileSummary& summary) {
    out.Write(name + ": " + SummaryText(summary) + "\n");
}

// Lines may still be waiting in the buffer until this call, so success is known only here.
bool TextReport::Finish() {
    return out.Flush();
}
