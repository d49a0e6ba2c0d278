// SPDX-License-Identifier: MIT

// The finding stream of one file.

#include "check/finding_stream.h"

std::string& FindingStream::Begin(std::int64_t line, FindingKind kind) {
    finding_.line = line;
    finding_.kind = kind;
    finding_.message.clear();
    return finding_.message;
}

void FindingStream::Emit() {
    ++summary_.findingsByKind[static_cast<std::size_t>(finding_.kind)];
    report_.Add(finding_);
}
