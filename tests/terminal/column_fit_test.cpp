// SPDX-License-Identifier: MIT

// The list's columns narrowed to the terminal's width.

#include "platform/terminal/column_fit.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using platform::terminal::FitColumns;

// Runs a table of wanted widths and terminal widths through FitColumns and compares the exact
// result. Columns that fit keep their widths; otherwise the widest give way first.
struct FitCase {
    const char* name;
    std::vector<int> wanted;
    int available;
    std::vector<int> fitted;
};

// The editor's seven columns are 10, 25, 11, 25, 10, 25 and 11 cells wide.
const FitCase CASES[] = {
    {"room for all", {10, 25, 11}, 60, {10, 25, 11}},
    {"exactly the width", {10, 25, 11}, 46, {10, 25, 11}},
    {"the wide ones share what is left", {10, 25, 11, 25, 10, 25, 11}, 80, {10, 13, 11, 13, 10, 12, 11}},
    {"at 100 columns", {10, 25, 11, 25, 10, 25, 11}, 100, {10, 20, 11, 19, 10, 19, 11}},
    {"narrower than every column", {4, 6}, 4, {2, 2}},
    {"no room at all", {4, 6}, 0, {0, 0}},
    {"no columns", {}, 80, {}},
};

// At 80 cells the four narrow columns take 10 + 11 + 10 + 11 = 42, leaving 38 for three wide ones:
// 13, 13 and 12, with the spare cells going to the leftmost.
TEST(ColumnFitTest, NarrowsTheWidestFirstAndUsesTheWholeWidth) {
    for (const FitCase& fit : CASES) {
        const std::vector<int> fitted = FitColumns(fit.wanted, fit.available);
        EXPECT_EQ(fitted, fit.fitted) << fit.name;
        const int total = std::accumulate(fitted.begin(), fitted.end(), 0);
        // An upper bound, since columns wanting 46 cells stay at 46 when 60 are free.
        EXPECT_LE(total, std::max(fit.available, 0)) << fit.name;
    }
}

}  // namespace
