// SPDX-License-Identifier: MIT

// The two report formats: quoting of file bytes and file names in messages, JSON strings, the
// summary line, and the JSON document over several files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "check/json_report.h"
#include "check/message_text.h"
#include "check/text_report.h"

namespace {

using namespace std::string_literals;

// Compares what the report code writes, byte for byte, with strings spelled out here. Raw bytes
// and file names go through the appending functions in tables of cases, and the summary text comes
// from a FileSummary filled by hand. The JSON report writes to standard output, so JsonOf points
// that descriptor at a temporary file while a callback plays the report calls, then puts it back
// and reads the file. A change in indentation, in the case of hex digits or in the order of fields
// fails here.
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
         "\"tab\\u0009CR\\u000dNUL\\u0000DEL\\u007f\""},
        {"Cr\xC3\xA8me \xE2\x82\xAC \xF0\x9F\x8D\x9E", "\"Cr\xC3\xA8me \xE2\x82\xAC \xF0\x9F\x8D\x9E\"",
         "\"Cr\xC3\xA8me \xE2\x82\xAC \xF0\x9F\x8D\x9E\""},
        // A C1 control character, which a terminal may take as the start of a control sequence.
        {"csi\xC2\x9B"
         "31m",
         "\"csi\\xC2\\x9B31m\"", "\"csi\\u009b31m\""},
        // A Windows-1252 e-grave, a cut sequence, an overlong NUL and a surrogate are no UTF-8.
        {"Cr\xE8me \xE2\x82 \xC0\x80 \xED\xA0\x80", "\"Cr\\xE8me \\xE2\\x82 \\xC0\\x80 \\xED\\xA0\\x80\"",
         "\"Cr\\\\xe8me \\\\xe2\\\\x82 \\\\xc0\\\\x80 \\\\xed\\\\xa0\\\\x80\""},
    };
    for (const TextCase& textCase : cases) {
        // Both strings start empty in each round because the functions append to what they are
        // given.
        std::string quoted;
        AppendQuoted(quoted, textCase.bytes);
        EXPECT_EQ(quoted, textCase.quoted);
        std::string json;
        AppendJsonString(json, textCase.bytes);
        EXPECT_EQ(json, textCase.json);
    }
}

// A name is written as it stands unless it holds what would not print as itself; in JSON, a byte
// that is not UTF-8 never reads as the character of the same number.
TEST(ReportTest, FileNames) {
    // The empty name is quoted so that it can be seen in a message. In JSON the byte E8 decodes to
    // \xe8, while a name that really holds those four characters decodes to \\xe8, its backslash
    // doubled before the JSON escaping, so the two names stay apart.
    const struct {
        std::string name;
        std::string text;
        std::string json;
    } cases[] = {
        {"recipes/bread 2.txt", "recipes/bread 2.txt", "\"recipes/bread 2.txt\""},
        {"cr\xC3\xA8me.txt", "cr\xC3\xA8me.txt", "\"cr\xC3\xA8me.txt\""},
        {"", "\"\"", "\"\""},
        {"a\x1B]0;title\x07\nb.txt:1: blank line", "\"a\\x1B]0;title\\x07\\x0Ab.txt:1: blank line\"",
         "\"a\\u001b]0;title\\u0007\\u000ab.txt:1: blank line\""},
        {"cr\xE8me.txt", "\"cr\\xE8me.txt\"", "\"cr\\\\xe8me.txt\""},
        {"cr\\xe8me \"x\".txt", "\"cr\\\\xe8me \\\"x\\\".txt\"", "\"cr\\\\\\\\xe8me \\\"x\\\".txt\""},
    };
    for (const auto& nameCase : cases) {
        std::string text;
        AppendFileName(text, nameCase.name);
        EXPECT_EQ(text, nameCase.text);
        std::string json;
        AppendJsonFileName(json, nameCase.name);
        EXPECT_EQ(json, nameCase.json);
    }
}

TEST(ReportTest, SummaryLine) {
    FileSummary summary;
    EXPECT_EQ(SummaryText(summary), "0 records read, 0 lines skipped, no findings");
    // One record and one skipped line ask for the singular words. The total is 3 + 1 = 4, kinds
    // without findings are left out, and blank comes before link although it is set later here.
    summary.records = {{1, 1}};
    summary.linesSkipped = 1;
    summary.findingsByKind[static_cast<std::size_t>(FindingKind::Link)] = 3;
    summary.findingsByKind[static_cast<std::size_t>(FindingKind::Blank)] = 1;
    EXPECT_EQ(SummaryText(summary), "1 record read, 1 line skipped, 4 findings (1 blank, 3 link)");
}

// Writes through standard output, which the test takes over for the time of the report.
std::string JsonOf(const std::function<void(Report&)>& write) {
    std::FILE* captured = std::tmpfile();
    EXPECT_NE(captured, nullptr);
    // Text that stdio still holds for the real output must leave now, or it would end up in the
    // captured file.
    std::fflush(stdout);
    // A second descriptor for the real output, the means of putting it back below.
    const int kept = dup(STDOUT_FILENO);
    dup2(fileno(captured), STDOUT_FILENO);
    {
        // The block ends the report and its writer before the descriptor is switched back, so
        // nothing of theirs outlives the capture.
        StandardOutput out(false);
        JsonReport report(out);
        write(report);
        EXPECT_TRUE(report.Finish());
    }
    dup2(kept, STDOUT_FILENO);
    close(kept);
    // The duplicated descriptor shares its file offset with the captured stream, so the position
    // here is the number of bytes the report wrote: 3 for "[]\n".
    std::string json(static_cast<std::size_t>(std::ftell(captured)), '\0');
    // Without this the read would start at the end and get nothing.
    std::rewind(captured);
    EXPECT_EQ(std::fread(json.data(), 1, json.size(), captured), json.size());
    std::fclose(captured);
    return json;
}

TEST(ReportTest, JsonHasAnObjectPerFile) {
    const std::string json = JsonOf([](Report& report) {
        report.BeginFile("a.txt", {{1, 1}, {2, 4}});
        report.Add({3, FindingKind::Blank, "blank line"});
        report.Add({5, FindingKind::Sellable, "mark \"t\""});
        report.EndFile(FileSummary{});
        // A failure with no BeginFile before it gives an object with the name and the error, and
        // no lists.
        report.FileFailed("missing.txt", "No such file or directory");
        report.BeginFile("b\xE8.txt", {});
        report.EndFile(FileSummary{});
        report.BeginFile("cut.txt", {{1, 1}});
        report.Add({2, FindingKind::Blank, "blank line"});
        // A failure after BeginFile keeps the records and findings already reported and adds the
        // error as the last field of the same object.
        report.FileFailed("cut.txt", "read failed: Input/output error");
    });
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
              "    \"file\": \"missing.txt\",\n"
              "    \"error\": \"No such file or directory\"\n"
              "  },\n"
              "  {\n"
              "    \"file\": \"b\\\\xe8.txt\",\n"
              "    \"records\": [],\n"
              "    \"findings\": []\n"
              "  },\n"
              "  {\n"
              "    \"file\": \"cut.txt\",\n"
              "    \"records\": [\n"
              "      {\"row\": 1, \"line\": 1}\n"
              "    ],\n"
              "    \"findings\": [\n"
              "      {\"line\": 2, \"kind\": \"blank\", \"message\": \"blank line\"}\n"
              "    ],\n"
              "    \"error\": \"read failed: Input/output error\"\n"
              "  }\n"
              "]\n");
    // Finish alone must still leave a valid document, so no files give an empty array.
    EXPECT_EQ(JsonOf([](Report&) {}), "[]\n");
}

}  // namespace
