// SPDX-License-Identifier: MIT
#pragma once

// A list's columns in the terminal's width. Columns that fit keep their widths; when they do not,
// the widest are narrowed to one common width, so that the narrow ones (numbers, flags) keep
// their headings whole and the text columns share what is left.

#include <vector>

namespace platform::terminal {

std::vector<int> FitColumns(const std::vector<int>& wanted, int available);

}  // namespace platform::terminal
