// SPDX-License-Identifier: MIT
#pragma once

// Conversion between the program's single-byte text and Qt's strings. The program's texts are
// bytes of the Western ANSI code page (1252); every byte maps to one character and back, so a name
// passes through a widget unchanged and an edit box's character limit counts bytes.

#include <string>
#include <string_view>

#include <QString>

namespace platform::qt {

QString FromAnsi(std::string_view bytes);
QString FromAnsi(const char* text);  // null gives an empty string

// A character the code page cannot hold becomes '?'.
std::string ToAnsi(const QString& text);
// True when the code page holds every character of the text.
bool FitsAnsi(const QString& text);

// File paths keep the file system's own encoding, so that the chosen file is the one opened.
std::string ToPathBytes(const QString& path);
QString FromPathBytes(std::string_view bytes);

}  // namespace platform::qt
