// SPDX-License-Identifier: MIT

// The 1252 table for the bytes 0x80 to 0x9F; the five bytes the code page leaves undefined map to
// the control characters of the same number, so that every byte survives a round trip.

#include "platform/qt/ansi_text.h"

#include <algorithm>
#include <optional>

#include <QFile>

namespace platform::qt {
namespace {

constexpr char16_t HIGH_CONTROLS[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t CharacterOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return HIGH_CONTROLS[byte - 0x80];
    }
    return byte;
}

// The byte of a character, or nothing when the code page cannot hold it.
std::optional<char> ByteOf(char16_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    for (int index = 0; index < 32; ++index) {
        if (HIGH_CONTROLS[index] == character) {
            return static_cast<char>(0x80 + index);
        }
    }
    return std::nullopt;
}

}  // namespace

QString FromAnsi(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        text.append(QChar(CharacterOf(static_cast<unsigned char>(byte))));
    }
    return text;
}

QString FromAnsi(const char* text) {
    return text ? FromAnsi(std::string_view(text)) : QString();
}

std::string ToAnsi(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (QChar character : text) {
        bytes.push_back(ByteOf(character.unicode()).value_or('?'));
    }
    return bytes;
}

bool FitsAnsi(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar character) { return ByteOf(character.unicode()).has_value(); });
}

std::string ToPathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromPathBytes(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace platform::qt
