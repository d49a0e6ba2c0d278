// SPDX-License-Identifier: MIT

// The records the checker lists are the rows the editor loads, and the lines it counts as skipped
// the ones the editor tells of, on generated files full of the lines that the reading rules treat
// apart, and on the fuzzer's seed files.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>

#include "recipe/recipe_load.h"
#include "recipe/recipe_table.h"
#include "tests/check/check_fixture.h"
#include "tests/support/recipe_files.h"

namespace {

using namespace std::string_literals;
using LoadAgreementTest = CheckTest;

// A line of one of the kinds the reader tells apart, names drawn from a few so that rows link.
std::string RandomLine(std::mt19937& random) {
    static const char* const NAMES[] = {"Flour", "Water", "Dough", "Bread", "Salt", " ", "Ice", "Steam"};
    const auto name = [&] { return std::string(NAMES[random() % std::size(NAMES)]); };
    std::string record = quillax_test::RecordLine(name(), random() % 9, name(), 0, name(), random() % 2 == 0);
    switch (random() % 12) {
        case 0:
            return "\r\n";
        case 1:
            return record.substr(0, 142) + "\n";
        case 2:
            return record.substr(0, random() % 142) + "\r\n";
        case 3:
            return std::string(random() % 600, 'x') + record;
        case 4:
            return record.substr(0, random() % 142) + "\r";
        case 5:
            return record.replace(random() % 144, 1, "\0"s);
        case 6:
            return record.replace(140, 1, "t");
        case 7:
            return random() % 20 == 0 ? "\x1A"s : record;
        default:
            return record;
    }
}

std::string RandomFile(std::mt19937& random) {
    std::string bytes = random() % 10 == 0 ? "\xEF\xBB\xBF" : "";
    const std::size_t lines = random() % 4 == 0 ? 1000 + random() % 200 : random() % 60;
    for (std::size_t line = 0; line < lines; ++line) {
        bytes += RandomLine(random);
    }
    if (random() % 3 == 0 && !bytes.empty()) {
        bytes.pop_back();
    }
    return bytes;
}

bool SameRow(const RecipeRow& left, const RecipeRow& right) {
    return std::strcmp(left.useItem, right.useItem) == 0 && std::strcmp(left.onItem, right.onItem) == 0 &&
           std::strcmp(left.toProduce, right.toProduce) == 0 && left.sellable == right.sellable &&
           left.useIndex == right.useIndex && left.onIndex == right.onIndex;
}

// Checks the file, then loads it as the editor does, and compares the two tables.
void ExpectCheckAgreesWithLoad(const CheckOutcome& outcome, const std::string& path) {
    ASSERT_TRUE(outcome.read) << path;
    const std::vector<RecipeRow>& checked = outcome.summary.rows;
    const LoadResult loaded = LoadRecipeFile(path.c_str());
    ASSERT_TRUE(loaded.Loaded()) << path;
    const SkippedLines& skipped = loaded.skipped;
    ASSERT_EQ(checked.size(), static_cast<std::size_t>(rowCount)) << path;
    // The editor stops reading at a record it has no room for, and counts no line after it.
    if (outcome.summary.findingsByKind[static_cast<std::size_t>(FindingKind::OverLimit)] == 0) {
        EXPECT_EQ(outcome.summary.linesSkipped, skipped.lines) << path;
    }
    ASSERT_EQ(outcome.summary.records.size(), static_cast<std::size_t>(rowCount)) << path;
    for (std::int32_t position = 0; position < rowCount; ++position) {
        EXPECT_TRUE(SameRow(checked[position], recipeTable[position])) << path << ", row " << position + 1;
        EXPECT_EQ(outcome.summary.records[position].row, position + 1) << path;
    }
    EXPECT_TRUE(std::is_sorted(
        outcome.summary.records.begin(), outcome.summary.records.end(),
        [](const RecordPlace& left, const RecordPlace& right) { return left.line < right.line; }))
        << path;
}

TEST_F(LoadAgreementTest, GeneratedFiles) {
    std::mt19937 random(13);
    for (int file = 0; file < 200; ++file) {
        const std::string bytes = RandomFile(random);
        // What the last load left in the editor's table, which the check must not touch.
        const std::int32_t editorRows = rowCount;
        const CheckOutcome outcome = CheckBytes(bytes);
        ASSERT_EQ(rowCount, editorRows);
        ExpectCheckAgreesWithLoad(outcome, PathIn("recipes.txt"));
    }
}

TEST_F(LoadAgreementTest, FuzzSeeds) {
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS)) {
        const CheckOutcome outcome = CheckFile(entry.path());
        ExpectCheckAgreesWithLoad(outcome, entry.path());
    }
}

}  // namespace
