// SPDX-License-Identifier: MIT

// Palette images with a transparency mask, made into Qt images and icons.

#include "platform/qt/icons.h"

#include <algorithm>
#include <vector>

#include <QImage>
#include <QPixmap>

namespace platform::qt {
namespace {

QImage ImageOf(const res::IconImage& image) {
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    const size_t pixelCount = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    if (image.pixels.size() < pixelCount || image.mask.size() < pixelCount) {
        result.fill(Qt::transparent);
        return result;
    }
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const size_t at =
                static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x);
            const size_t colour = image.pixels[at];
            const bool transparent = image.mask[at] != 0 || colour >= image.palette.size();
            line[x] = transparent ? qRgba(0, 0, 0, 0) : (0xFF000000u | image.palette[colour]);
        }
    }
    return result;
}

}  // namespace

// Where a group holds one size in two colour depths, the deeper image goes in first, which is
// the one Qt picks for that size.
void AddImages(QIcon& icon, std::span<const res::IconImage> images) {
    std::vector<const res::IconImage*> ordered;
    for (const res::IconImage& image : images) {
        ordered.push_back(&image);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const res::IconImage* a, const res::IconImage* b) {
        return a->bitsPerPixel > b->bitsPerPixel;
    });
    for (const res::IconImage* image : ordered) {
        icon.addPixmap(QPixmap::fromImage(ImageOf(*image)));
    }
}

}  // namespace platform::qt
