// SPDX-License-Identifier: MIT

// The finding stream of one file.

#include "check/finding_stream.h"

#include "recipe/recipe_limits.h"

std::string& FindingStream::Begin(std::int64_t line, FindingKind kind) {
    Flush();
    finding_.line = line;
    finding_.kind = kind;
    finding_.message.clear();
    return finding_.message;
}

void FindingStream::Emit() {
    ++summary_.findingsByKind[static_cast<std::size_t>(finding_.kind)];
    report_.Add(finding_);
}

void FindingStream::AddRecordOverLimit(std::int64_t recordNumber, std::int64_t line) {
    if (run_.firstRecord == 0) {
        run_ = {recordNumber, recordNumber, line, line};
        return;
    }
    run_.lastRecord = recordNumber;
    run_.lastLine = line;
}

void FindingStream::Flush() {
    if (run_.firstRecord == 0) {
        return;
    }
    const OverLimitRun run = run_;
    run_ = {};
    std::string& message = Begin(run.firstLine, FindingKind::OverLimit);
    const std::string limit = std::to_string(MAX_RECIPES);
    if (run.firstRecord == run.lastRecord) {
        message += "record " + std::to_string(run.firstRecord) + " is beyond the " + limit +
                   " the editor holds and is skipped";
    } else {
        message += "records " + std::to_string(run.firstRecord) + " to " + std::to_string(run.lastRecord);
        if (run.firstLine != run.lastLine) {
            message +=
                ", on lines " + std::to_string(run.firstLine) + " to " + std::to_string(run.lastLine) + ",";
        }
        message += " are beyond the " + limit + " the editor holds and are skipped";
    }
    Emit();
}
