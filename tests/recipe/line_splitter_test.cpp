// SPDX-License-Identifier: MIT

// The line splitter: each piece's characters, line and line end, what the end cuts off, and the end
// mark and the lines after it, the same whether the bytes come in one read or one at a time.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>

#include "recipe/files/file_calls.h"
#include "recipe/line_splitter.h"
#include "tests/recipe/recipe_fixture.h"

namespace {

using namespace std::string_literals;

using LineSplitterTest = RecipeTest;

// Checks how LineSplitter cuts a file into pieces by writing known bytes, splitting them through a
// file descriptor and comparing against a table. The table test runs twice, once with normal reads
// and once with reads of one byte, so a result that depends on where a read stops shows up as a
// difference. LinePiece results are copied into this comparable, printable form before the next
// call reuses the piece. A second test makes a read fail partway through the file.
struct Piece {
    std::string text;
    std::int64_t line;
    bool endsLine;
    std::size_t measuredLength;

    bool operator==(const Piece&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it in failure messages. Line ends
// and NUL are written as escapes, since a raw CR or NUL would be invisible in the output.
void PrintTo(const Piece& piece, std::ostream* out) {
    *out << "{line " << piece.line << (piece.endsLine ? ", ends the line" : ", cut") << ", measured "
         << piece.measuredLength << ", \"";
    for (char character : piece.text) {
        if (character == '\n') {
            *out << "\\n";
        } else if (character == '\r') {
            *out << "\\r";
        } else if (character == '\0') {
            *out << "\\0";
        } else {
            *out << character;
        }
    }
    *out << "\"}";
}

// The text includes its "\n", and the measured length counts it: "ab\n" measures 3. A piece with a
// NUL inside measures less than its length, so the table spells that one out.
Piece Whole(const std::string& text, std::int64_t line) {
    return {text, line, true, text.size()};
}

Piece Cut(const std::string& text, std::int64_t line) {
    return {text, line, false, text.size()};
}

Piece Observed(const LinePiece& piece) {
    // Built from pointer and length, so a NUL inside the piece does not end the copy. The result
    // owns its characters and stays valid while the splitter goes on.
    return {std::string(piece.text, piece.length), piece.line, piece.endsLine, piece.measuredLength};
}

// The tail is what remains after the last piece when the bytes or the end mark stop the splitting;
// it carries the number of the line it would have belonged to, even when it is empty.
struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<Piece> pieces;
    Piece tail;
    std::int64_t endMarkLine;  // 0: the file ended without one
    std::int64_t linesAfterEndMark = 0;
};

const std::vector<SplitCase>& SplitCases() {
    const std::string x255(255, 'x');
    static const std::vector<SplitCase> cases = {
        {"empty file", "", {}, Cut("", 1), 0},
        {"CR LF and LF line ends",
         "ab\r\ncd\n\n",
         {Whole("ab\n", 1), Whole("cd\n", 2), Whole("\n", 3)},
         Cut("", 4),
         0},
        {"a lone CR is a character and no line end", "a\rb\r\r\n", {Whole("a\rb\r\n", 1)}, Cut("", 2), 0},
        {"last line without a line end", "ab\ncd", {Whole("ab\n", 1)}, Cut("cd", 2), 0},
        {"a CR at the end of the file", "ab\r", {}, Cut("ab\r", 1), 0},
        {"long line", x255 + "yy\r\n", {Cut(x255, 1), Whole("yy\n", 1)}, Cut("", 2), 0},
        {"255 characters, then the line end", x255 + "\r\n", {Cut(x255, 1), Whole("\n", 1)}, Cut("", 2), 0},
        {"CR LF as the 255th character",
         x255.substr(1) + "\r\nz\n",
         {Whole(x255.substr(1) + "\n", 1), Whole("z\n", 2)},
         Cut("", 3),
         0},
        {"a lone CR as the 255th character",
         x255.substr(1) + "\rz\n",
         {Cut(x255.substr(1) + "\r", 1), Whole("z\n", 1)},
         Cut("", 2),
         0},
        {"a file of exactly one cut piece", x255, {Cut(x255, 1)}, Cut("", 1), 0},
        {"NUL ends the measured length", "a\0b\n"s, {{"a\0b\n"s, 1, true, 1}}, Cut("", 2), 0},
        {"0x1A in a line",
         "ab\ncd\x1A"
         "ef\ngh\n",
         {Whole("ab\n", 1)},
         Cut("cd", 2),
         2,
         2},
        {"0x1A at the start of a line", "ab\r\n\x1A\r\n", {Whole("ab\n", 1)}, Cut("", 2), 2, 1},
        {"0x1A as the last byte", "ab\n\x1A", {Whole("ab\n", 1)}, Cut("", 2), 2, 0},
        {"a CR before a 0x1A is a character", "a\r\x1A\n", {}, Cut("a\r", 1), 1, 1},
    };
    return cases;
}

// Ignores the size asked for, so that a CR and its LF, or a full piece and its line end, arrive in
// separate reads.
ssize_t ReadOneByte(int fd, void* buffer, size_t) {
    return ::read(fd, buffer, 1);
}

TEST_F(LineSplitterTest, PiecesTailAndEndMark) {
    const std::string path = PathIn("split.txt");
    for (bool oneByteReads : {false, true}) {
        // The replaced call lives in a global; the fixture puts the system calls back in SetUp and
        // TearDown.
        fileCalls.read = oneByteReads ? ReadOneByte : systemFileCalls.read;
        for (const SplitCase& splitCase : SplitCases()) {
            const std::string what = splitCase.name + std::string(oneByteReads ? ", a byte at a time" : "");
            WriteFileBytes(path, splitCase.bytes);
            int fd = fileCalls.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);  // binary mode on every system
            ASSERT_GE(fd, 0);
            LineSplitter splitter(fd);
            std::vector<Piece> pieces;
            LinePiece piece;
            SplitStatus status;
            while ((status = splitter.Next(piece)) == SplitStatus::Piece) {
                pieces.push_back(Observed(piece));
            }
            EXPECT_EQ(status, SplitStatus::End) << what;
            // Asking again after the end must give the end again, not a stale piece.
            EXPECT_EQ(splitter.Next(piece), SplitStatus::End) << what;
            EXPECT_EQ(pieces, splitCase.pieces) << what;
            EXPECT_EQ(Observed(splitter.Tail()), splitCase.tail) << what;
            EXPECT_EQ(splitter.EndedAtEndMark(), splitCase.endMarkLine != 0) << what;
            EXPECT_EQ(splitter.EndMarkLine(), splitCase.endMarkLine) << what;
            // Comes after the splitting and before close: with one-byte reads, the bytes behind
            // the end mark may still be unread.
            EXPECT_EQ(splitter.CountLinesAfterEndMark(), splitCase.linesAfterEndMark) << what;
            close(fd);
        }
    }
}

TEST_F(LineSplitterTest, AReadErrorEndsTheSplitting) {
    const std::string path = PathIn("split.txt");
    WriteFileBytes(path, "ab\ncd\n");
    fileCalls.read = [](int fd, void* buffer, size_t) -> ssize_t {
        // Uses the file offset to choose the moment. The first read starts at 0 and takes 3 bytes,
        // "ab\n"; the next finds offset 3 and fails, with "cd\n" still in the file.
        if (lseek(fd, 0, SEEK_CUR) == 3) {
            errno = EIO;
            return -1;
        }
        return ::read(fd, buffer, 3);
    };
    int fd = fileCalls.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);  // binary mode on every system
    ASSERT_GE(fd, 0);
    LineSplitter splitter(fd);
    LinePiece piece;
    ASSERT_EQ(splitter.Next(piece), SplitStatus::Piece);
    EXPECT_EQ(Observed(piece), Whole("ab\n", 1));
    EXPECT_EQ(splitter.Next(piece), SplitStatus::ReadError);
    // The error is lasting: a later call neither retries into a piece nor turns into a normal end.
    EXPECT_EQ(splitter.Next(piece), SplitStatus::ReadError);
    close(fd);
}

}  // namespace
