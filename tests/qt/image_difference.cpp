// SPDX-License-Identifier: MIT

// Pictures compared pixel for pixel.

#include "tests/qt/image_difference.h"

#include <QImage>
#include <QString>

namespace quillax_test {

// Walks two pictures row by row, counting every unequal pixel but describing just the first, so
// the text stays one line however much differs.
std::string ImageDifference(const QImage& painted, const QImage& expected) {
    // The loops use painted's bounds for both pictures, so the sizes must match.
    if (painted.size() != expected.size()) {
        return "the sizes differ";
    }
    int count = 0;
    std::string first;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (painted.pixel(x, y) != expected.pixel(x, y)) {
                // The count is still 0 only at the first difference.
                if (count++ == 0) {
                    first = " first at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                            QString::number(painted.pixel(x, y), 16).toStdString() + " instead of " +
                            QString::number(expected.pixel(x, y), 16).toStdString();
                }
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

}  // namespace quillax_test
