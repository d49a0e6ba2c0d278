// SPDX-License-Identifier: MIT

// The program's text to and from Qt's strings, through the code page's table.

#include "platform/qt/ansi_text.h"

#include <algorithm>

#include <QFile>

#include "platform/code_page.h"

namespace platform::qt {

// Converts the program's single-byte text to Qt's UTF-16 strings and back, one unit at a time
// through the code page's table. File paths use QFile's name encoding instead, so they do not pass
// through that table.
QString FromAnsi(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        text.append(QChar(code_page::CharacterOf(static_cast<unsigned char>(byte))));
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
        // A character the code page lacks becomes '?' without an error; FitsAnsi tells beforehand.
        // One stored as a surrogate pair gives two marks.
        bytes.push_back(code_page::ByteOf(character.unicode()).value_or('?'));
    }
    return bytes;
}

bool FitsAnsi(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar character) { return code_page::ByteOf(character.unicode()).has_value(); });
}

std::string ToPathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromPathBytes(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace platform::qt
