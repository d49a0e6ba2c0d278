// SPDX-License-Identifier: MIT

// The .ico layout: a six-byte header, one sixteen-byte entry per image, then each image as a
// device-independent bitmap of twice its height (colour rows, then mask rows, both bottom up).

#include "resources/writer/icon_file.h"

#include <cstdint>

namespace resources::writer {

namespace {

constexpr std::size_t HEADER_BYTES = 6;
constexpr std::size_t ENTRY_BYTES = 16;
constexpr std::size_t BITMAP_HEADER_BYTES = 40;

void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Bitmap rows are padded to a whole number of 32-bit words.
std::size_t RowBytes(int width, int bitsPerPixel) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

// Packs one row of values of the given width in bits, most significant bits first.
std::string PackedRow(const std::uint8_t* values, int width, int bits) {
    std::string row(RowBytes(width, bits), '\0');
    for (int x = 0; x < width; ++x) {
        const int bit = x * bits;
        const int shift = 8 - bits - bit % 8;
        row[static_cast<std::size_t>(bit / 8)] |= static_cast<char>(values[x] << shift);
    }
    return row;
}

std::string ImageBytes(const platform::res::IconImage& image) {
    std::string out;
    Put32(out, BITMAP_HEADER_BYTES);
    Put32(out, static_cast<std::uint32_t>(image.width));
    Put32(out, static_cast<std::uint32_t>(image.height * 2));
    Put16(out, 1);  // planes
    Put16(out, static_cast<unsigned>(image.bitsPerPixel));
    for (int unused = 0; unused < 6; ++unused) {
        Put32(out, 0);  // no compression; sizes, resolutions and colour counts left to the reader
    }
    for (std::uint32_t colour : image.palette) {
        out += static_cast<char>(colour & 0xFF);
        out += static_cast<char>((colour >> 8) & 0xFF);
        out += static_cast<char>((colour >> 16) & 0xFF);
        out += '\0';
    }
    const auto width = static_cast<std::size_t>(image.width);
    for (int y = image.height - 1; y >= 0; --y) {
        out += PackedRow(&image.pixels[static_cast<std::size_t>(y) * width], image.width, image.bitsPerPixel);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        out += PackedRow(&image.mask[static_cast<std::size_t>(y) * width], image.width, 1);
    }
    return out;
}

}  // namespace

std::string IconFileBytes(const platform::res::IconGroup& group) {
    std::string header;
    Put16(header, 0);
    Put16(header, 1);  // an icon, not a cursor
    Put16(header, static_cast<unsigned>(group.images.size()));
    std::string images;
    std::size_t offset = HEADER_BYTES + ENTRY_BYTES * group.images.size();
    for (const auto& image : group.images) {
        const std::string bytes = ImageBytes(image);
        // Sizes of 256 and more are written as 0; so is the colour count of a 256-colour image.
        header += static_cast<char>(image.width & 0xFF);
        header += static_cast<char>(image.height & 0xFF);
        header += static_cast<char>(image.bitsPerPixel < 8 ? 1 << image.bitsPerPixel : 0);
        header += '\0';
        Put16(header, 1);
        Put16(header, static_cast<unsigned>(image.bitsPerPixel));
        Put32(header, static_cast<std::uint32_t>(bytes.size()));
        Put32(header, static_cast<std::uint32_t>(offset));
        offset += bytes.size();
        images += bytes;
    }
    return header + images;
}

}  // namespace resources::writer
