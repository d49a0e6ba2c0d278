// SPDX-License-Identifier: MIT
#pragma once

// Two pictures compared pixel for pixel, for tests of what is drawn.

#include <string>

class QImage;

namespace quillax_test {

// Empty when the pictures are equal; otherwise how many pixels differ, and the first of them.
std::string ImageDifference(const QImage& painted, const QImage& expected);

}  // namespace quillax_test
