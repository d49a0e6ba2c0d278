// SPDX-License-Identifier: MIT

// Writing the findings as JSON.

#include "check/json_report.h"

#include "check/message_text.h"
#include "recipe/utf8_text.h"

namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& json, unsigned char code) {
    json += "\\u00";
    json += HEX_DIGITS[code >> 4];
    json += HEX_DIGITS[code & 0xF];
}

}  // namespace

void AppendJsonString(std::string& json, std::string_view text) {
    json += '"';
    for (std::size_t index = 0; index < text.size();) {
        const auto byte = static_cast<unsigned char>(text[index]);
        // A length of 0 marks a byte that starts no valid sequence; it is written as text below.
        const std::size_t length = byte < 0x80 ? 1 : Utf8SequenceLength(text.substr(index));
        // Read only when the sequence has two bytes, so the index stays within the text.
        const auto second = length == 2 ? static_cast<unsigned char>(text[index + 1]) : 0;
        if (byte == '"' || byte == '\\') {
            json += '\\';
            json += static_cast<char>(byte);
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendUnicodeEscape(json, byte);
        } else if (byte == 0xC2 && second < 0xA0 && length == 2) {
            AppendUnicodeEscape(json, second);
        } else if (length != 0) {
            json.append(text.substr(index, length));
        } else {
            // The backslash is itself escaped: byte FF is written \\xff, which a JSON parser gives
            // back as the four characters \xff.
            json += "\\\\x";
            json += HEX_DIGITS[byte >> 4];
            json += HEX_DIGITS[byte & 0xF];
        }
        // An invalid byte is passed over alone, so the loop always advances and a valid character
        // right after it is kept.
        index += length != 0 ? length : 1;
    }
    json += '"';
}

// Doubling comes before the JSON escaping, which doubles again: the name a\b is written a\\\\b and
// parsed as a\\b. A single backslash in the parsed name therefore always starts a \xHH.
void AppendJsonFileName(std::string& json, std::string_view name) {
    std::string doubled;
    for (const char byte : name) {
        doubled += byte;
        if (byte == '\\') {
            doubled += byte;
        }
    }
    AppendJsonString(json, doubled);
}

// Leaves the object open after the name, with no comma, so each caller starts its next member with
// one.
void JsonReport::BeginObject(const std::string& path) {
    std::string head = firstFile ? "[\n" : ",\n";
    firstFile = false;
    head += "  {\n    \"file\": ";
    AppendJsonFileName(head, path);
    out.Write(head);
}

void JsonReport::BeginFile(const std::string& path, const std::vector<RecordPlace>& records) {
    BeginObject(path);
    std::string head = ",\n    \"records\": [";
    const char* separator = "\n      ";
    for (const RecordPlace& record : records) {
        head += separator;
        head += "{\"row\": ";
        AppendNumber(head, record.row);
        head += ", \"line\": ";
        AppendNumber(head, record.line);
        head += '}';
        separator = ",\n      ";
    }
    // Closes the records and leaves the findings array open for Add; EndFindings closes it.
    head += records.empty() ? "],\n    \"findings\": [" : "\n    ],\n    \"findings\": [";
    out.Write(head);
    firstFinding = true;
    inFile = true;
}

void JsonReport::Add(const Finding& finding) {
    item.assign(firstFinding ? "\n      " : ",\n      ");
    firstFinding = false;
    item += "{\"line\": ";
    AppendNumber(item, finding.line);
    item += ", \"kind\": \"";
    // The kind names are fixed words of letters and hyphens and need no escaping.
    item += KindName(finding.kind);
    item += "\", \"message\": ";
    AppendJsonString(item, finding.message);
    item += '}';
    out.Write(item);
}

void JsonReport::EndFindings() {
    // With no finding added, the bracket follows the opening one directly and gives [].
    out.Write(firstFinding ? "]" : "\n    ]");
    inFile = false;
}

void JsonReport::EndFile(const FileSummary&) {
    EndFindings();
    out.Write("\n  }");
}

void JsonReport::FileFailed(const std::string& path, const std::string& reason) {
    // A file that failed on the way has an object already, so its findings are closed and the
    // error joins them. Otherwise the object is begun here and holds only the name and the error.
    if (inFile) {
        EndFindings();
    } else {
        BeginObject(path);
    }
    std::string tail = ",\n    \"error\": ";
    AppendJsonString(tail, reason);
    tail += "\n  }";
    out.Write(tail);
}

bool JsonReport::Finish() {
    // If no file was begun, the opening bracket is not written yet, so the whole empty array is.
    out.Write(firstFile ? "[]\n" : "\n]\n");
    return out.Flush();
}
