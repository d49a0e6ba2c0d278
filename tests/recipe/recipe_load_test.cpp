// SPDX-License-Identifier: MIT

// Reading: which pieces become records, the text-mode rules, field parsing, capacity and errors.

#include <unistd.h>

#include <cerrno>
#include <random>

#include "recipe/files/file_calls.h"
#include "recipe/recipe_record.h"
#include "tests/recipe/recipe_fixture.h"

namespace {

using namespace std::string_literals;

using RecipeLoadTest = RecipeTest;

// Feeds chosen bytes to the loader and compares recipeTable, rowCount and the load result with
// what those bytes must give. Several tests replace fileCalls.read before loading, so the same
// bytes also arrive one at a time or break off with an error, and the rows must not depend on how
// the reads are cut. Link checks hold the stored indices against FindProducer as a second answer.
// A record is 142 characters plus a line end, and text is taken in pieces of at most 255
// characters, with CR LF counting as one.
std::string Record(const std::string& product) {
    return RecordLine("Use " + product, "On", product);
}

std::vector<std::string> LoadedProducts() {
    std::vector<std::string> products;
    for (std::int32_t position = 0; position < rowCount; ++position) {
        products.emplace_back(recipeTable[position].toProduce);
    }
    return products;
}

// Ignores the requested count and asks for one byte, passing on the real call's 0 at the end of
// the file and -1 on an error. CR and LF then arrive in different reads, as do the two bytes of a
// UTF-8 letter.
ssize_t ReadOneByte(int fd, void* buffer, size_t) {
    return ::read(fd, buffer, 1);
}

// Pairs raw file bytes with the products expected in table order; an empty list means that the
// load succeeds but gives no rows.
struct PieceCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> products;
};

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The s suffix on the literals with \0 keeps the bytes behind the NUL, which a plain C string
// would drop.
const std::vector<PieceCase>& PieceCases() {
    // The length that counts includes the line end and stops at a NUL. 255 x's fill one piece, so
    // record A starts the next; 254 x's take the first letter of A into their piece and leave 141
    // characters, too few. CR LF behind 254 x's is the 255th character, so A again starts a piece
    // of its own.
    static const std::vector<PieceCase> cases = {
        {"empty file", "", {}},
        {"LF line ends", Record("A") + "\n" + Record("B") + "\n", {"A", "B"}},
        {"CR LF line ends", Record("A") + "\r\n" + Record("B") + "\r\n", {"A", "B"}},
        {"141 and 143 characters",
         Record("A").substr(0, 141) + "\r\n" + Record("B") + "x\r\n" + Record("C") + "\r\n",
         {"C"}},
        {"blank, header and comment lines",
         "\r\n\n" + RecordLine("Use Item", "On Item", "To Produce") + "s\r\n# recipes\n" + Record("A") + "\n",
         {"A"}},
        {"last record without a line end", Record("A") + "\n" + Record("B"), {"A"}},
        {"last piece of 143 characters without a line end", Record("A") + "x", {}},
        {"line of 255 + 142 characters", std::string(255, 'x') + Record("A") + "\r\n", {"A"}},
        {"line of 254 + 142 characters", std::string(254, 'x') + Record("A") + "\r\n", {}},
        {"CR LF as the 255th character", std::string(254, 'x') + "\r\n" + Record("A") + "\r\n", {"A"}},
        {"lone CR is a character", Record("A").substr(0, 141) + "\r\r\n" + Record("B") + "\r\r\n", {"A"}},
        {"NUL shortens the piece",
         Record("A") + "x\0tail\n"s + Record("B").replace(7, 1, "\0"s) + "\n",
         {"A"}},
        {"byte-order mark before the first record",
         "\xEF\xBB\xBF" + Record("A") + "\r\n" + Record("B") + "\r\n",
         {"B"}},
        {"0x1A ends the file", Record("A") + "\r\n\x1A" + Record("B") + "\r\n", {"A"}},
        {"0x1A inside a record", Record("A").replace(100, 1, "\x1A") + "\r\n" + Record("B") + "\r\n", {}},
    };
    return cases;
}

TEST_F(RecipeLoadTest, PiecesThatAreRecords) {
    for (bool oneByteReads : {false, true}) {
        for (const PieceCase& pieceCase : PieceCases()) {
            fileCalls.read = oneByteReads ? ReadOneByte : systemFileCalls.read;
            EXPECT_TRUE(LoadBytes(pieceCase.bytes)) << pieceCase.name;
            EXPECT_EQ(LoadedProducts(), pieceCase.products)
                << pieceCase.name << (oneByteReads ? ", read a byte at a time" : "");
        }
    }
}

// The lines of which a save writes back less than the file holds, each counted once, and those of
// them that are records but for their UTF-8 text.
TEST_F(RecipeLoadTest, CountsTheLinesASaveWillNotWriteBack) {
    // A record with one character written as the two bytes of UTF-8.
    const std::string utf8Record = Record("A").replace(0, 1, "\xC3\xA9");
    // utf8Lines is a part of lines, not an addition to it. In the case with three UTF-8 and plain
    // records, the first line has 142 characters in 143 bytes and counts in both, the second
    // loads, and the third has 143 characters and counts in lines alone: 2 and 1.
    const struct {
        const char* name;
        std::string bytes;
        std::int64_t lines;
        std::int64_t utf8Lines;
    } cases[] = {
        {"records only", Record("A") + "\r\n" + Record("B") + "\n", 0, 0},
        {"blank, header and comment lines",
         "\r\n\n" + RecordLine("Use Item", "On Item", "To Produce") + "s\r\n# recipes\n" + Record("A") + "\n",
         4, 0},
        {"141 and 143 characters", Record("A").substr(0, 141) + "\r\n" + Record("B") + "x\r\n", 2, 0},
        {"last record without a line end", Record("A") + "\n" + Record("B"), 1, 0},
        {"a long line holding a record counts once", std::string(600, 'x') + Record("A") + "\r\n", 1, 0},
        {"characters after a NUL behind a record", Record("A") + "x\0tail\n"s + Record("B") + "\n", 1, 0},
        {"0x1A as the last byte", Record("A") + "\r\n\x1A", 0, 0},
        {"what stands before and after a 0x1A",
         Record("A") + "\r\nhead\x1A" + Record("B") + "\r\n" + Record("C") + "\r\nend", 3, 0},
        {"records written as UTF-8", utf8Record + "\r\n" + Record("B") + "\n" + utf8Record + "x\n", 2, 1},
        {"a record written as UTF-8 over several pieces",
         std::string(20, 'a') +
             [] {
                 // 122 letters of two bytes behind 20 plain ones make 142 characters in 264 bytes.
                 // That is more than one piece holds, so the count of characters has to carry over
                 // from piece to piece.
                 std::string twoByteLetters;
                 for (int letter = 0; letter < 122; ++letter) {
                     twoByteLetters += "\xC3\xA9";
                 }
                 return twoByteLetters;
             }() +
             "\n",
         1, 1},
    };
    for (bool oneByteReads : {false, true}) {
        fileCalls.read = oneByteReads ? ReadOneByte : systemFileCalls.read;
        for (const auto& lineCase : cases) {
            WriteFileBytes(PathIn("load.txt"), lineCase.bytes);
            const LoadResult loaded = LoadRecipeFile(PathIn("load.txt").c_str());
            EXPECT_TRUE(loaded.Loaded()) << lineCase.name;
            const SkippedLines& skipped = loaded.skipped;
            const auto how = std::string(lineCase.name) + (oneByteReads ? ", read a byte at a time" : "");
            // A line counts once however many pieces it fills: 600 x's take two pieces of 255 and
            // leave 90 for a third, yet lines is 1.
            EXPECT_EQ(skipped.lines, lineCase.lines) << how;
            EXPECT_EQ(skipped.utf8Lines, lineCase.utf8Lines) << how;
        }
    }
}

// A CR that ends one block of raw bytes and the LF that starts the next are still one line end.
TEST_F(RecipeLoadTest, LineEndAcrossRawBlocks) {
    std::string bytes;
    for (int record = 0; record < 2000; ++record) {
        bytes += Record('R' + std::to_string(record)) + (record % 3 == 0 ? "\n" : "\r\n");
        // 37 and 254 share no factor, so the filler length runs through 0 to 253 in scattered
        // order and keeps shifting where line ends fall in the raw blocks. Record 1 gets 37,
        // record 7 gets 259 % 254 = 5.
        std::size_t filler = static_cast<std::size_t>(record * 37 % 254);
        // A filler of exactly RECORD_LINE_CHARS dashes would itself be a record and take up a row,
        // so that length is left out.
        if (filler != RECORD_LINE_CHARS) {
            bytes += std::string(filler, '-') + "\r\n";
        }
    }
    ASSERT_TRUE(LoadBytes(bytes));
    // 2000 records are offered, so the table must be full and end with the 1024th, R1023. A split
    // line end read wrongly among the earlier records would drop or add a row and change that
    // name.
    EXPECT_EQ(rowCount, MAX_RECIPES);
    EXPECT_STREQ(recipeTable[MAX_RECIPES - 1].toProduce, "R1023");
}

TEST_F(RecipeLoadTest, FieldsAreTrimmedAndIndicesRecomputed) {
    std::string longName(NAME_MAX_CHARS, 'L');
    ASSERT_TRUE(LoadBytes(RecordLine("  Milk", std::string(44, ' '), "Butter", 'T', "9x?-") + "\r\n" +
                          RecordLine("Butter\t", longName, "Toast", 't', "1   ") + "\r\n" +
                          RecordLine("Toast", "Butter", longName, ' ', "0001") + "\r\n"));
    ASSERT_EQ(rowCount, 3);
    // Leading blanks stay, and a column of 44 blanks shrinks to one blank, not to an empty name.
    // The index text "9x?-" has no effect: the index is worked out from the products, and no row
    // produces "  Milk".
    const RecipeRow& first = recipeTable[0];
    EXPECT_STREQ(first.useItem, "  Milk");
    EXPECT_STREQ(first.onItem, " ");
    EXPECT_STREQ(first.toProduce, "Butter");
    EXPECT_EQ(first.sellable, 1);
    EXPECT_EQ(first.useIndex, 0);
    // A tab is not trimmed, so "Butter\t" differs from the Butter of row 1 and links to 0. The
    // row's second name is the product of row 3, hence 3.
    EXPECT_STREQ(recipeTable[1].useItem, "Butter\t");
    EXPECT_EQ(recipeTable[1].useIndex, 0);
    EXPECT_STREQ(recipeTable[1].onItem, longName.c_str());
    EXPECT_EQ(recipeTable[1].onIndex, 3);
    // A capital T makes a row sellable; the small t here and the blank in row 3 both read as 0.
    EXPECT_EQ(recipeTable[1].sellable, 0);
    EXPECT_EQ(recipeTable[2].useIndex, 2);
    EXPECT_EQ(recipeTable[2].onIndex, 1);
    EXPECT_EQ(recipeTable[2].sellable, 0);
}

// The links after a load are the straight scan's, for names as columns give them: few distinct
// names sharing long prefixes, names of a whole column, names that end in a tab or differ from
// another only by it, and columns of blanks alone.
TEST_F(RecipeLoadTest, LinksAgreeWithTheStraightScan) {
    // The fixed seed repeats the same numbers on each run, so a mismatch can be reproduced.
    std::mt19937 random(7);
    const std::string fullColumn(NAME_MAX_CHARS - 2, 'W');
    auto name = [&] {
        switch (random() % 6) {
            case 0:
                return std::string(NAME_MAX_CHARS, ' ');
            case 1:
                // NAME_MAX_CHARS - 2 letters, a digit and the Z fill the column exactly, giving
                // ten names that differ just in the last character but one.
                return fullColumn + std::to_string(random() % 10) + "Z";
            case 2:
                return "Long shared prefix of names " + std::to_string(random() % 5) + "\t";
            default:
                // The prefix is cut to 0, 14 or all 28 characters before a number from 0 to 39, so
                // names begin alike but differ in length.
                return std::string("Long shared prefix of names ").substr(0, random() % 3 * 14) +
                       std::to_string(random() % 40);
        }
    };
    std::string bytes;
    for (int record = 0; record < MAX_RECIPES; ++record) {
        bytes += RecordLine(name(), name(), name(), 'F') + (record % 2 == 0 ? "\n" : "\r\n");
    }
    for (bool oneByteReads : {false, true}) {
        fileCalls.read = oneByteReads ? ReadOneByte : systemFileCalls.read;
        ASSERT_TRUE(LoadBytes(bytes));
        ASSERT_EQ(rowCount, MAX_RECIPES);
        for (std::int32_t position = 0; position < rowCount; ++position) {
            const RecipeRow& row = recipeTable[position];
            ASSERT_EQ(row.useIndex, FindProducer(row.useItem)) << "row " << position + 1;
            ASSERT_EQ(row.onIndex, FindProducer(row.onItem)) << "row " << position + 1;
        }
    }
}

TEST_F(RecipeLoadTest, TrimTrailingBlanks) {
    const struct {
        std::string name;
        std::string trimmed;
    } cases[] = {{"", ""},
                 {" ", " "},
                 {"    ", " "},
                 {"Dough  ", "Dough"},
                 {"  Dough", "  Dough"},
                 {"Dough\t ", "Dough\t"},
                 {"Hot Dough ", "Hot Dough"}};
    for (const auto& trimCase : cases) {
        // string::copy writes no terminator, so the zeroed buffer has to supply it.
        char name[NAME_FIELD_BYTES] = {};
        trimCase.name.copy(name, trimCase.name.size());
        TrimTrailingBlanks(name);
        EXPECT_EQ(std::string(name), trimCase.trimmed) << '"' << trimCase.name << '"';
    }
}

TEST_F(RecipeLoadTest, KeepsTheFirst1024RecordsAndSaysSo) {
    for (int records : {MAX_RECIPES, MAX_RECIPES + 7}) {
        // Clears the last row, so that R1023 left there by the first pass cannot satisfy the
        // second.
        std::memset(&recipeTable[MAX_RECIPES - 1], 0, sizeof(RecipeRow));
        std::string bytes;
        for (int record = 0; record < records; ++record) {
            bytes += Record('R' + std::to_string(record)) + "\r\n";
        }
        ASSERT_TRUE(LoadBytes(bytes));
        EXPECT_EQ(rowCount, MAX_RECIPES);
        EXPECT_STREQ(recipeTable[MAX_RECIPES - 1].toProduce, "R1023");
        // A table filled exactly is still a plain load; the other outcome needs at least one
        // record beyond the limit.
        EXPECT_EQ(lastLoad.outcome,
                  records > MAX_RECIPES ? LoadOutcome::FirstRecipesLoaded : LoadOutcome::Loaded)
            << records << " records";
    }
}

int readsBeforeFailure;

// The counter is tested before it drops: set to 1, the first call reads and the second fails. The
// cap of 300 bytes makes even a short file need that second read.
ssize_t FailLaterRead(int fd, void* buffer, size_t count) {
    if (readsBeforeFailure-- == 0) {
        errno = EIO;
        return -1;
    }
    return ::read(fd, buffer, count < 300 ? count : 300);
}

TEST_F(RecipeLoadTest, FailuresLeaveTheTableAsItWas) {
    SetTable({{"A", "B", "C"}, {"C", "D", "E"}});
    auto expectTableKept = [](const char* what) {
        ASSERT_EQ(rowCount, 2) << what;
        EXPECT_STREQ(recipeTable[0].toProduce, "C") << what;
        EXPECT_STREQ(recipeTable[1].useItem, "C") << what;
        EXPECT_EQ(recipeTable[1].useIndex, 1) << what;
    };
    EXPECT_EQ(LoadRecipeFile(PathIn("missing.txt").c_str()).error, ENOENT);
    expectTableKept("missing file");

    // The read fails after two records were read.
    std::string bytes = Record("X") + "\r\n" + Record("Y") + "\r\n" + Record("Z") + "\r\n";
    // The first read gives 300 of the 432 bytes: two whole records of 144 and 12 bytes of the
    // third. Rows stored straight into recipeTable would by then have replaced the two old ones.
    readsBeforeFailure = 1;
    fileCalls.read = FailLaterRead;
    EXPECT_FALSE(LoadBytes(bytes));
    expectTableKept("read error");

    // Puts the real read back, so that the refusal comes from the path being a folder.
    fileCalls = systemFileCalls;
    EXPECT_FALSE(LoadRecipeFile(folder.c_str()).Loaded());
    expectTableKept("folder");
}

}  // namespace
