// SPDX-License-Identifier: MIT

// The names of the finding kinds, and the summary's total.

#include "check/finding.h"

#include <numeric>

// The kind's value is the index, so the names must stand in the enumerators' order. A name missing
// at the end would still compile and leave a null pointer.
const char* KindName(FindingKind kind) {
    static constexpr std::array<const char*, FINDING_KIND_COUNT> NAMES = {
        "blank",          "length",          "nul",       "lone-cr",           "no-line-end",
        "after-end-mark", "byte-order-mark", "long-line", "over-limit",        "link",
        "not-a-number",   "sellable",        "end-mark",  "duplicate-product", "cycle",
    };
    return NAMES[static_cast<std::size_t>(kind)];
}

std::int64_t FileSummary::FindingCount() const {
    // The 64-bit zero sets the type in which the counts are added.
    return std::accumulate(findingsByKind.begin(), findingsByKind.end(), std::int64_t{0});
}
