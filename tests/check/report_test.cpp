// SPDX-License-Identifier: MIT

// The two report formats: quoting of file bytes in messages, JSON strings, the summary line, and
// the JSON document over several files.

#include <stdio.h>
#include <stdlib.h>

#include <filesystem>

#include "check/json_report.h"
#include "check/message_text.h"
#include "check/text_report.h"
#include "tests/check/check_fixture.h"

namespace {

using namespace std::string_literals;

struct TextCase {
    std::string bytes;
    std::string quoted;
    std::string json;
};

TEST(ReportTest, FileBytesInMessagesAndJson) {
    const std::vector<TextCase> cases = {
        {"Dough", "\"Dough\"", "\"Dough\""},
        {"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\"", "\"say \\\"hi\\\" \\\\\""},
        {"tab\tCR\rNUL\0DEL\x7F"s, "\"tab\\x09CR\\x0DNUL\\x00DEL\\x7F\"",
         "\"tab\\u0009CR\\u000dNUL\\u0000DEL\x7F\""},
        {"Cr\xC3\xA8me \xE2\x82\xAC \xF0\x9F\x8D\x9E", "\"Cr\xC3\xA8me \xE2\x82\xAC \xF0\x9F\x8D\x9E\"",
         "\"Cr\xC3\xA8me \xE2\x82\xAC \xF0\x9F\x8D\x9E\""},
        // A Windows-1252 e-grave, a cut sequence, an overlong NUL and a surrogate are no UTF-8.
        {"Cr\xE8me \xE2\x82 \xC0\x80 \xED\xA0\x80", "\"Cr\\xE8me \\xE2\\x82 \\xC0\\x80 \\xED\\xA0\\x80\"",
         "\"Cr\\u00e8me \\u00e2\\u0082 \\u00c0\\u0080 \\u00ed\\u00a0\\u0080\""},
    };
    for (const TextCase& textCase : cases) {
        std::string quoted;
        AppendQuoted(quoted, textCase.bytes);
        EXPECT_EQ(quoted, textCase.quoted);
        std::string json;
        AppendJsonString(json, textCase.bytes);
        EXPECT_EQ(json, textCase.json);
    }
}

TEST(ReportTest, SummaryLine) {
    FileSummary summary;
    EXPECT_EQ(SummaryText(summary), "0 records read, 0 lines skipped, no findings");
    summary.records = {{1, 1}};
    summary.linesSkipped = 1;
    summary.findingsByKind[static_cast<std::size_t>(FindingKind::Link)] = 3;
    summary.findingsByKind[static_cast<std::size_t>(FindingKind::Blank)] = 1;
    EXPECT_EQ(SummaryText(summary), "1 record read, 1 line skipped, 4 findings (1 blank, 3 link)");
}

class JsonReportTest : public CheckTest {};

TEST_F(JsonReportTest, OneObjectPerFileInAnArray) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string oldTmp = tmp != nullptr ? tmp : "";
    setenv("TMPDIR", folder.c_str(), 1);
    std::FILE* scratch = OpenScratchFile();
    if (oldTmp.empty()) {
        unsetenv("TMPDIR");
    } else {
        setenv("TMPDIR", oldTmp.c_str(), 1);
    }
    ASSERT_NE(scratch, nullptr);
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    {
        JsonReport report(out, scratch);
        report.BeginFile("a.txt");
        report.Add({3, FindingKind::Blank, "blank line"});
        report.Add({5, FindingKind::Sellable, "mark \"t\""});
        FileSummary first;
        first.records = {{1, 1}, {2, 4}};
        report.EndFile(first);
        report.BeginFile("b\xE8.txt");
        report.EndFile(FileSummary{});
        EXPECT_TRUE(report.Finish());
    }
    std::fclose(out);
    const std::string json(text, size);
    std::free(text);
    EXPECT_EQ(json,
              "[\n"
              "  {\n"
              "    \"file\": \"a.txt\",\n"
              "    \"records\": [\n"
              "      {\"row\": 1, \"line\": 1},\n"
              "      {\"row\": 2, \"line\": 4}\n"
              "    ],\n"
              "    \"findings\": [\n"
              "      {\"line\": 3, \"kind\": \"blank\", \"message\": \"blank line\"},\n"
              "      {\"line\": 5, \"kind\": \"sellable\", \"message\": \"mark \\\"t\\\"\"}\n"
              "    ]\n"
              "  },\n"
              "  {\n"
              "    \"file\": \"b\\u00e8.txt\",\n"
              "    \"records\": [],\n"
              "    \"findings\": []\n"
              "  }\n"
              "]\n");
    // The scratch file was removed from the folder as soon as it was made.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
