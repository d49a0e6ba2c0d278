// SPDX-License-Identifier: MIT

// Writing the findings as JSON.

#include "check/json_report.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string_view>

#include "check/message_text.h"

namespace {

void AppendUnicodeEscape(std::string& json, unsigned char byte) {
    static constexpr char HEX_DIGITS[] = "0123456789abcdef";
    json += "\\u00";
    json += HEX_DIGITS[byte >> 4];
    json += HEX_DIGITS[byte & 0xF];
}

}  // namespace

void AppendJsonString(std::string& json, const std::string& text) {
    json += '"';
    for (std::size_t index = 0; index < text.size();) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte == '"' || byte == '\\') {
            json += '\\';
            json += static_cast<char>(byte);
            ++index;
        } else if (byte < 0x20) {
            AppendUnicodeEscape(json, byte);
            ++index;
        } else if (byte < 0x80) {
            json += static_cast<char>(byte);
            ++index;
        } else if (const std::size_t length = Utf8SequenceLength(std::string_view(text).substr(index));
                   length != 0) {
            json.append(text, index, length);
            index += length;
        } else {
            AppendUnicodeEscape(json, byte);
            ++index;
        }
    }
    json += '"';
}

std::FILE* OpenScratchFile() {
    const char* folder = std::getenv("TMPDIR");
    std::string path =
        std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/quillax-check-XXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    unlink(path.c_str());
    std::FILE* scratch = fdopen(fd, "w+");
    if (scratch == nullptr) {
        close(fd);
    }
    return scratch;
}

JsonReport::~JsonReport() {
    std::fclose(scratch_);
}

void JsonReport::BeginFile(const std::string& path) {
    path_ = path;
    firstFinding_ = true;
    std::rewind(scratch_);
}

void JsonReport::Add(const Finding& finding) {
    item_.assign(firstFinding_ ? "\n      " : ",\n      ");
    firstFinding_ = false;
    item_ += "{\"line\": ";
    AppendNumber(item_, finding.line);
    item_ += ", \"kind\": \"";
    item_ += KindName(finding.kind);
    item_ += "\", \"message\": ";
    AppendJsonString(item_, finding.message);
    item_ += '}';
    std::fwrite(item_.data(), 1, item_.size(), scratch_);
}

void JsonReport::EndFile(const FileSummary& summary) {
    std::string head = firstFile_ ? "[\n" : ",\n";
    firstFile_ = false;
    head += "  {\n    \"file\": ";
    AppendJsonString(head, path_);
    head += ",\n    \"records\": [";
    const char* separator = "\n      ";
    for (const RecordPlace& record : summary.records) {
        head += separator;
        head +=
            "{\"row\": " + std::to_string(record.row) + ", \"line\": " + std::to_string(record.line) + "}";
        separator = ",\n      ";
    }
    head += summary.records.empty() ? "],\n    \"findings\": [" : "\n    ],\n    \"findings\": [";
    std::fwrite(head.data(), 1, head.size(), out_);

    // The findings, copied from the scratch file.
    const long spooled = std::ftell(scratch_);
    std::rewind(scratch_);
    char block[64 * 1024];
    for (long left = spooled; left > 0;) {
        const std::size_t wanted =
            left < static_cast<long>(sizeof block) ? static_cast<std::size_t>(left) : sizeof block;
        const std::size_t got = std::fread(block, 1, wanted, scratch_);
        if (got == 0) {
            scratchFailed_ = true;
            break;
        }
        std::fwrite(block, 1, got, out_);
        left -= static_cast<long>(got);
    }
    scratchFailed_ = scratchFailed_ || spooled < 0 || std::ferror(scratch_);
    const char* tail = firstFinding_ ? "]\n  }" : "\n    ]\n  }";
    std::fputs(tail, out_);
}

bool JsonReport::Finish() {
    std::fputs(firstFile_ ? "[]\n" : "\n]\n", out_);
    return std::fflush(out_) == 0 && !std::ferror(out_) && !scratchFailed_;
}
