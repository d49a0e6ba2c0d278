// SPDX-License-Identifier: MIT

// Icon images from the core, made into Qt images and icons.

#include "platform/qt/icons.h"

#include <algorithm>
#include <cstddef>

#include <QImage>
#include <QPixmap>

namespace platform::qt {
namespace {

QImage ImageOf(const view::IconImage& image) {
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    const std::size_t width = static_cast<std::size_t>(image.width);
    if (image.pixels.size() < width * static_cast<std::size_t>(image.height)) {
        return result;
    }
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * width;
        std::copy(row, row + width, reinterpret_cast<QRgb*>(result.scanLine(y)));
    }
    return result;
}

}  // namespace

// Where a group holds one size in two colour depths, the deeper image goes in first, which is
// the one Qt picks for that size.
void AddImages(QIcon& icon, const std::vector<view::IconImage>& images) {
    std::vector<const view::IconImage*> ordered;
    for (const view::IconImage& image : images) {
        ordered.push_back(&image);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const view::IconImage* a, const view::IconImage* b) {
        return a->bitsPerPixel > b->bitsPerPixel;
    });
    for (const view::IconImage* image : ordered) {
        icon.addPixmap(QPixmap::fromImage(ImageOf(*image)));
    }
}

}  // namespace platform::qt
