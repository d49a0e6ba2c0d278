// SPDX-License-Identifier: MIT

#include "platform/terminal/column_fit.h"

#include <algorithm>
#include <numeric>

namespace platform::terminal {
namespace {

// Narrows columns to an available width by lowering a common cap until the sum of the capped
// widths fits, then hands out the cells left over.
int TotalUnder(const std::vector<int>& wanted, int cap) {
    return std::accumulate(wanted.begin(), wanted.end(), 0,
                           [cap](int total, int width) { return total + std::min(width, cap); });
}

}  // namespace

std::vector<int> FitColumns(const std::vector<int>& wanted, int available) {
    if (wanted.empty() || TotalUnder(wanted, *std::max_element(wanted.begin(), wanted.end())) <= available) {
        return wanted;
    }
    int cap = *std::max_element(wanted.begin(), wanted.end());
    while (cap > 0 && TotalUnder(wanted, cap) > available) {
        --cap;
    }
    std::vector<int> fitted;
    // The spare cells go to capped columns from the left. For 4, 20 and 30 in 41 cells the cap is
    // 18, one cell is spare, and the result is 4, 19 and 18.
    int spare = std::max(available, 0) - TotalUnder(wanted, cap);
    for (int width : wanted) {
        int given = std::min(width, cap);
        if (width > cap && spare > 0) {
            ++given;
            --spare;
        }
        fitted.push_back(given);
    }
    return fitted;
}

}  // namespace platform::terminal
