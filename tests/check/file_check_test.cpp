// SPDX-License-Identifier: MIT

// The findings the checker gives on small files, one kind at a time, with their lines, and the
// records and skipped lines it counts.

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <tuple>

#include "check/file_check.h"
#include "recipe/recipe_limits.h"
#include "tests/check/check_fixture.h"
#include "tests/support/recipe_files.h"

namespace {

using namespace std::string_literals;
using FileCheckTest = CheckTest;

// One finding a case must give. The line counts from 1 in the file, and the message is compared to
// the last character.
struct Expected {
    std::int64_t line;
    FindingKind kind;
    std::string message;
};

// One small file and what a check of it must give. The test compares the findings, the record
// lines and the skipped count separately, because a line may bear a finding and still be read as a
// record, as the "end mark" case shows.
struct KindCase {
    const char* name;
    // A std::string, because some cases hold NUL bytes. Their literals need the s suffix, since
    // without it the text would end at the first NUL.
    std::string bytes;
    // In the order the report must receive them, which is not always line order: cycles and
    // duplicate products come after the findings on single lines.
    std::vector<Expected> findings;
    std::vector<std::int64_t> recordLines;
    std::int64_t linesSkipped;
};

// A record without its CR LF.
std::string Bare(const std::string& product) {
    // Record gives 144 bytes, and the last two are CR LF.
    return Record(product).substr(0, 142);
}

// A record of its own names, with the link columns and marks given.
std::string Made(const std::string& useItem, const std::string& useLink, const std::string& onItem,
                 const std::string& onLink, const std::string& toProduce, char sellable = 'F',
                 char endMark = '*') {
    // RecordLine takes numbers and a bool, so it cannot write a link such as "ab  " or a mark such
    // as 't'. The line is built with plain values first, and those columns are then overwritten.
    std::string line = quillax_test::RecordLine(useItem, 0, onItem, 0, toProduce, sellable == 'T');
    // Pads a link on the right to its four columns, so "0" becomes "0" and three blanks. A link
    // must have at most four characters, or the unsigned subtraction wraps round.
    const auto column = [](const std::string& link) { return link + std::string(4 - link.size(), ' '); };
    // Offsets 44 and 92 are columns 45-48 and 93-96 of the messages. Four bytes replace four, so
    // the columns behind them stay where they are, and the marks can be set by index afterwards.
    line.replace(44, 4, column(useLink)).replace(92, 4, column(onLink));
    line[140] = sellable;
    line[141] = endMark;
    return line;
}

// Ends every length message and the lone CR one, so a change to the checker's wording is followed
// here once.
const std::string RECORD_LENGTH = "a record has 142 before its line end";
const std::string UTF8_HINT =
    "the line looks like UTF-8 text; recipe files hold one byte per character (Windows-1252)";

// A record whose product is UTF-8 text padded to its column in characters, not bytes, as a program
// that writes UTF-8 pads it. No line end.
std::string Utf8Record(const std::string& product) {
    // Counts characters by leaving out UTF-8 continuation bytes, whose top two bits are 10.
    // "Cr\xC3\xA8me" has 6 bytes but 5 characters.
    const auto characters = static_cast<std::size_t>(
        std::count_if(product.begin(), product.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
    const std::string line = Bare("X");
    // The first 96 bytes hold both items and links, and the two from offset 140 are the sellable
    // and end marks. With 5 characters in 6 bytes the product gets 39 blanks, so the line has 96 +
    // 6 + 39 + 2 = 143 bytes, one more than a record. The euro sign, 3 bytes for one character,
    // gives 144.
    return line.substr(0, 96) + product + std::string(44 - characters, ' ') + line.substr(140);
}

// Repeats a whole string, where the std::string constructor with a count repeats a single char.
// The cases need this for two-byte characters.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t time = 0; time < times; ++time) {
        repeated += text;
    }
    return repeated;
}
const std::string BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The long-line cases sit on both sides of the 255-byte piece. After 255 filler bytes, record A
// fills the second piece, columns 256-397, and is read. After 254, its first byte falls into the
// first piece and 141 are left, so no piece is a record. A line of exactly 255 bytes with a line
// end is still a plain length finding.
const std::vector<KindCase>& KindCases() {
    // The UTF-8 hint depends on the count of characters being 142. Twenty letters and 122 two-byte
    // characters make 264 bytes and 142 characters, so the hint is given, although the border
    // after byte 255 splits a character. With nineteen letters there are 141 characters and no
    // hint. A byte-order mark is left out of the count: the line of 146 bytes behind one still
    // gets the hint.
    static const std::vector<KindCase> cases = {
        {"blank",
         Record("A") + "\r\n \t\n" + Record("B"),
         {{2, FindingKind::Blank, "blank line"}, {3, FindingKind::Blank, "line holds only blanks"}},
         {1, 4},
         2},
        {"length",
         Bare("A").substr(0, 141) + "\r\n" + Bare("B") + "x\n" + Record("C"),
         {{1, FindingKind::Length, "line has 141 bytes; " + RECORD_LENGTH},
          {2, FindingKind::Length, "line has 143 bytes; " + RECORD_LENGTH}},
         {3},
         2},
        {"nul",
         "abc\0def\r\n"s + Bare("A") + "x\0tail\n"s,
         {{1, FindingKind::Nul, "NUL byte in column 4: the line is read only up to it and is not a record"},
          {2, FindingKind::Nul,
           "NUL byte in column 144: the record in columns 1-142 is read and the rest of the line is lost"}},
         {2},
         2},
        {"lone CR joining two records",
         Bare("A") + "\r" + Record("B"),
         {{1, FindingKind::LoneCr,
           "CR in column 143 is not followed by LF and ends no line, which leaves the line 285 bytes "
           "long; " +
               RECORD_LENGTH}},
         {},
         1},
        {"no line end",
         Record("A") + Bare("B"),
         {{2, FindingKind::NoLineEnd, "last line has no line end, so its 142 bytes are not read"}},
         {1},
         1},
        {"no line end after a full piece",
         std::string(255, 'x'),
         {{1, FindingKind::NoLineEnd, "last line has no line end, so its 255 bytes are not read"}},
         {},
         1},
        {"0x1A at the start of a line",
         Record("A") + "\x1A" + Record("B"),
         {{2, FindingKind::AfterEndMark,
           "0x1A byte in column 1 ends the file: nothing after it is read (1 line)"}},
         {1},
         1},
        {"0x1A with lines after it",
         Record("A") + "\x1A" + Record("B") + "\r\n" + Record("C").substr(0, 9),
         {{2, FindingKind::AfterEndMark,
           "0x1A byte in column 1 ends the file: nothing after it is read (3 lines)"}},
         {1},
         3},
        {"0x1A as the last byte", Record("A") + "\x1A", {}, {1}, 0},
        {"0x1A inside a line",
         Record("A") + "abc\x1A" + Record("B"),
         {{2, FindingKind::NoLineEnd,
           "line has no line end before the 0x1A byte that ends the file, so its 3 bytes are not read"},
          {2, FindingKind::AfterEndMark,
           "0x1A byte in column 4 ends the file: nothing after it is read (1 line)"}},
         {1},
         1},
        {"byte-order mark before a record",
         BYTE_ORDER_MARK + Record("A") + Record("B"),
         {{1, FindingKind::ByteOrderMark,
           "byte-order mark at the start of the file makes the first line 3 bytes too long, so its "
           "record "
           "is skipped"}},
         {2},
         1},
        {"byte-order mark read into a record",
         BYTE_ORDER_MARK + Record("A").substr(3),
         {{1, FindingKind::ByteOrderMark,
           "byte-order mark at the start of the file is read as part of the first record"}},
         {1},
         0},
        {"byte-order mark before a comment",
         BYTE_ORDER_MARK + "# recipes\n" + Record("A"),
         {{1, FindingKind::ByteOrderMark,
           "byte-order mark at the start of the file is read as ordinary characters"},
          {1, FindingKind::Length, "line has 12 bytes; " + RECORD_LENGTH}},
         {2},
         1},
        {"byte-order mark before a record without a line end",
         BYTE_ORDER_MARK + Bare("A") + "x",
         {{1, FindingKind::ByteOrderMark,
           "byte-order mark at the start of the file is read as ordinary characters"},
          {1, FindingKind::NoLineEnd, "last line has no line end, so its 146 bytes are not read"}},
         {},
         1},
        {"long line with a record in its last piece",
         std::string(255, 'x') + Record("A"),
         {{1, FindingKind::LongLine,
           "line has 397 bytes, more than the 255 read at a time: columns 256-397 hold a record and the "
           "rest "
           "of the line is skipped"}},
         {1},
         1},
        {"long line without a record",
         std::string(254, 'x') + Record("A"),
         {{1, FindingKind::LongLine,
           "line has 396 bytes, more than the 255 read at a time, and no piece of it is a record: it is "
           "skipped"}},
         {},
         1},
        {"line of 255 bytes",
         std::string(255, 'x') + "\r\n" + Record("A"),
         {{1, FindingKind::Length, "line has 255 bytes; " + RECORD_LENGTH}},
         {2},
         1},
        {"link",
         Made("Dough", "0   ", "Water", "3   ", "Bread") + Made("Flour", "0", "Water", "0", "Dough"),
         {{1, FindingKind::Link,
           "use link in columns 45-48 is 0; the editor computes 2, the first row that "
           "produces \"Dough\""},
          {1, FindingKind::Link,
           "on link in columns 93-96 is 3; the editor computes 0, since no row produces \"Water\""}},
         {1, 2},
         0},
        {"link numbers written otherwise",
         Made("Dough", "   2", "Water", "0000", "Bread") + Made("Flour", "0", "Water", "0", "Dough"),
         {},
         {1, 2},
         0},
        {"not a number",
         Made("Flour", "ab  ", "Water", "    ", "Dough") + Made("Milk", "-1  ", "Churn", "0", "Butter"),
         {{1, FindingKind::NotANumber,
           "use link in columns 45-48 is \"ab  \", not a number; the editor computes 0, since no row "
           "produces \"Flour\""},
          {1, FindingKind::NotANumber,
           "on link in columns 93-96 is \"    \", not a number; the editor computes 0, since no row produces "
           "\"Water\""},
          {2, FindingKind::NotANumber,
           "use link in columns 45-48 is \"-1  \", not a number; the editor computes 0, since no row "
           "produces \"Milk\""}},
         {1, 2},
         0},
        {"sellable",
         Made("A", "0", "B", "0", "C", 't') + Made("A", "0", "B", "0", "D", ' ') +
             Made("A", "0", "B", "0", "E", 'T'),
         {{1, FindingKind::Sellable,
           "sellable mark in column 141 is \"t\", which is read as not sellable (\"F\")"},
          {2, FindingKind::Sellable,
           "sellable mark in column 141 is \" \", which is read as not sellable (\"F\")"}},
         {1, 2, 3},
         0},
        {"end mark",
         Made("A", "0", "B", "0", "C", 'F', '#') + Bare("D").substr(0, 141) + "\r\r\n",
         {{1, FindingKind::EndMark, "end mark in column 142 is \"#\", not \"*\""},
          {2, FindingKind::EndMark, "end mark in column 142 is \"\\x0D\", not \"*\""}},
         {1, 2},
         0},
        {"duplicate product",
         Record("Dough") + Record("Bread") + "\r\n" + Record("Dough") + Record("Dough"),
         {{3, FindingKind::Blank, "blank line"},
          {4, FindingKind::DuplicateProduct,
           "\"Dough\" is produced by rows 1 (line 1), 3 (line 4) and 4 (line 5); links go to row 1"}},
         {1, 2, 4, 5},
         1},
        {"UTF-8 text of a record's length",
         Utf8Record("Cr\xC3\xA8me") + "\n" + Utf8Record("\xE2\x82\xAC") + "\r\n" + Record("A") +
             BYTE_ORDER_MARK,
         {{1, FindingKind::Length, "line has 143 bytes; " + RECORD_LENGTH + "; " + UTF8_HINT},
          {2, FindingKind::Length, "line has 144 bytes; " + RECORD_LENGTH + "; " + UTF8_HINT},
          {4, FindingKind::NoLineEnd, "last line has no line end, so its 3 bytes are not read"}},
         {3},
         3},
        {"UTF-8 text after a byte-order mark, and over several pieces",
         BYTE_ORDER_MARK + Utf8Record("Cr\xC3\xA8me") + "\n" + std::string(20, 'a') +
             Repeated("\xC3\xA9", 122) + "\n" + std::string(19, 'a') + Repeated("\xC3\xA9", 122) + "\n",
         {{1, FindingKind::ByteOrderMark,
           "byte-order mark at the start of the file is read as ordinary characters"},
          {1, FindingKind::Length, "line has 146 bytes; " + RECORD_LENGTH + "; " + UTF8_HINT},
          {2, FindingKind::LongLine,
           "line has 264 bytes, more than the 255 read at a time, and no piece of it is a record: it is "
           "skipped; " +
               UTF8_HINT},
          {3, FindingKind::LongLine,
           "line has 263 bytes, more than the 255 read at a time, and no piece of it is a record: it is "
           "skipped"}},
         {},
         3},
        {"no UTF-8 hint for Windows-1252 text or too many characters",
         Bare("Cr\xE8me") + "\xE8\n" + Utf8Record("Cr\xC3\xA8me") + "x\n",
         {{1, FindingKind::Length, "line has 143 bytes; " + RECORD_LENGTH},
          {2, FindingKind::Length, "line has 144 bytes; " + RECORD_LENGTH}},
         {},
         2},
        {"findings in line order, the whole table's after them",
         Made("Dough", "0", "Water", "0", "Bread") + "short\r\n" + Made("Bread", "1", "Water", "0", "Dough") +
             Made("X", "0", "Y", "0", "Dough"),
         {{1, FindingKind::Link,
           "use link in columns 45-48 is 0; the editor computes 2, the first row that produces \"Dough\""},
          {2, FindingKind::Length, "line has 5 bytes; " + RECORD_LENGTH},
          {1, FindingKind::Cycle,
           "recipe chain runs into a cycle: rows 1 (\"Bread\") and 2 (\"Dough\") make each other's inputs"},
          {4, FindingKind::DuplicateProduct,
           "\"Dough\" is produced by rows 2 (line 3) and 3 (line 4); links go to row 2"}},
         {1, 3, 4},
         1},
        {"cycle",
         Made("Salt", "1", "Salt", "1", "Salt") + Made("Ice", "3", "Fire", "0", "Steam") +
             Made("Steam", "2", "Cold", "0", "Ice") + Made("Steam", "2", "Ice", "3", "Fog"),
         {{1, FindingKind::Cycle, "recipe chain runs into a cycle: row 1 (\"Salt\") makes its own input"},
          {2, FindingKind::Cycle,
           "recipe chain runs into a cycle: rows 2 (\"Steam\") and 3 (\"Ice\") make each other's inputs"}},
         {1, 2, 3, 4},
         0},
    };
    // Two cases show which rows a cycle names. In "cycle", row 4 uses rows 2 and 3 but nothing
    // uses its product, so it is not named. In "findings in line order", row 1 has the link 0
    // written and the cycle is found all the same, so it follows the links the editor computes and
    // not the written ones.
    return cases;
}

// Turns findings into tuples, which compare with == and which the test library can print. The kind
// becomes its name, so a failed comparison shows a word and not a bare enum value.
std::vector<std::tuple<std::int64_t, std::string, std::string>> Comparable(
    const std::vector<Finding>& findings) {
    std::vector<std::tuple<std::int64_t, std::string, std::string>> comparable;
    for (const Finding& finding : findings) {
        comparable.emplace_back(finding.line, KindName(finding.kind), finding.message);
    }
    return comparable;
}

// Runs all cases through one test. A file that was not read ends the test at once, as its other
// results would mean nothing, while the remaining comparisons only record a failure, so later
// cases still run. The case's name is added to the messages because the line of the failed check
// is the same for every case.
TEST_F(FileCheckTest, FindingsOfEachKind) {
    for (const KindCase& kindCase : KindCases()) {
        const CheckOutcome outcome = CheckBytes(kindCase.bytes);
        ASSERT_TRUE(outcome.read) << kindCase.name;
        std::vector<Finding> expected;
        for (const Expected& finding : kindCase.findings) {
            // Expected findings become the checker's own type so that both sides pass through
            // Comparable.
            expected.push_back({finding.line, finding.kind, finding.message});
        }
        EXPECT_EQ(Comparable(outcome.findings), Comparable(expected)) << kindCase.name;
        std::vector<std::int64_t> recordLines;
        for (const RecordPlace& record : outcome.summary.records) {
            // Rows must count up from 1 without gaps, even where lines between the records were
            // skipped. The size is taken before the line is added, hence the plus 1.
            EXPECT_EQ(record.row, static_cast<std::int32_t>(recordLines.size()) + 1) << kindCase.name;
            recordLines.push_back(record.line);
        }
        EXPECT_EQ(recordLines, kindCase.recordLines) << kindCase.name;
        EXPECT_EQ(outcome.summary.linesSkipped, kindCase.linesSkipped) << kindCase.name;
        // The summary's own count must agree with the findings that reached the report one by one.
        EXPECT_EQ(outcome.summary.FindingCount(), static_cast<std::int64_t>(expected.size()))
            << kindCase.name;
    }
}

TEST_F(FileCheckTest, RecordsBeyondTheTableAreOneFinding) {
    // The first record uses the product of the last one the table holds.
    std::string bytes = Made("1024", "0", "On", "0", "1");
    for (int record = 2; record <= MAX_RECIPES + 1; ++record) {
        bytes += Record(std::to_string(record));
    }
    // Record 1026 stands after a blank line, and 1027 on a long line.
    bytes += "\r\n" + Record("1026") + std::string(255, 'x') + Record("1027") + Record("1028");
    const CheckOutcome outcome = CheckBytes(bytes);
    ASSERT_TRUE(outcome.read);
    EXPECT_EQ(outcome.summary.records.size(), static_cast<std::size_t>(MAX_RECIPES));
    // Holds because nothing but records stands on the first 1024 lines.
    EXPECT_EQ(outcome.summary.records.back().line, MAX_RECIPES);
    // The finding for the records over the limit has the line of the first of them, 1025, but
    // comes last: its range is complete only once the file has been read to its end. The blank and
    // the long line behind the limit still get findings of their own.
    EXPECT_EQ(Comparable(outcome.findings),
              Comparable({
                  {1, FindingKind::Link,
                   "use link in columns 45-48 is 0; the editor computes 1024, the first row that produces "
                   "\"1024\""},
                  {1026, FindingKind::Blank, "blank line"},
                  {1028, FindingKind::LongLine,
                   "line has 397 bytes, more than the 255 read at a time: "
                   "columns 256-397 hold a record and the rest of the line is skipped"},
                  {1025, FindingKind::OverLimit,
                   "records 1025 to 1028, on lines 1025 to 1029, are beyond the 1024 "
                   "the editor holds and are skipped"},
              }));
    EXPECT_EQ(outcome.summary.linesSkipped, 5);

    // Every record has the same size, 144 bytes, so this cuts the file right after record 1025.
    // The first finding is again the link of record 1, and the second has the wording for a single
    // record.
    const CheckOutcome oneOver = CheckBytes(bytes.substr(0, (MAX_RECIPES + 1) * Record("1").size()));
    ASSERT_EQ(oneOver.findings.size(), 2u);
    EXPECT_EQ(oneOver.findings[1].message, "record 1025 is beyond the 1024 the editor holds and is skipped");
}

// More findings than are kept in memory, the one on the first line known only at the end.
TEST_F(FileCheckTest, ManyFindingsKeepTheirLineOrder) {
    const std::string bytes = Made("Dough", "0", "Water", "0", "Bread") + Repeated("short\n", 6000) +
                              Made("Flour", "0", "Water", "0", "Dough");
    const char* tmp = std::getenv("TMPDIR");
    // Copied, because setenv may change or free the text getenv points to.
    const std::string oldTmp = tmp != nullptr ? tmp : "";
    // Sends temporary files to the test's own folder, where the last check can count what is left.
    setenv("TMPDIR", folder.c_str(), 1);
    const CheckOutcome outcome = CheckBytes(bytes);
    // Put back before the first ASSERT, which would leave the function and let later tests run
    // with a TMPDIR that has been removed. A TMPDIR that was empty ends up unset, which SetUp
    // treats alike.
    if (oldTmp.empty()) {
        unsetenv("TMPDIR");
    } else {
        setenv("TMPDIR", oldTmp.c_str(), 1);
    }
    ASSERT_TRUE(outcome.read);
    // One link finding and 6000 length findings.
    ASSERT_EQ(outcome.findings.size(), 6001u);
    EXPECT_EQ(outcome.findings.front().kind, FindingKind::Link);
    for (std::size_t index = 1; index < outcome.findings.size(); ++index) {
        EXPECT_EQ(outcome.findings[index].line, static_cast<std::int64_t>(index) + 1);
        EXPECT_EQ(outcome.findings[index].message, "line has 5 bytes; " + RECORD_LENGTH);
    }
    // The scratch file for the findings left nothing in its folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// Passes the scratch folder as the file. Opening it succeeds and reading it fails, so the failure
// has to come back as text from the check, with no findings, and not pass for an empty file.
TEST_F(FileCheckTest, AReadThatFailsIsNoCheck) {
    const CheckOutcome outcome = CheckFile(folder);
    EXPECT_FALSE(outcome.read);
    EXPECT_EQ(outcome.failure, "read failed: Is a directory");
    EXPECT_TRUE(outcome.findings.empty());
}

}  // namespace
