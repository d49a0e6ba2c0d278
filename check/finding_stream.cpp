// SPDX-License-Identifier: MIT

// The finding stream of one file, and its spool: each finding as its line, kind and message length
// in the machine's own layout, then the message.

#include "check/finding_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "check/scratch_file.h"

namespace {

// More than the findings of a file kept by hand, little beside the memory a check needs anyway.
constexpr std::size_t SPOOL_MEMORY_BYTES = 256 * 1024;
constexpr std::size_t READ_BACK_BYTES = 64 * 1024;

struct SpooledHead {
    std::int64_t line;
    FindingKind kind;
    std::uint32_t messageBytes;
};

bool IsLink(FindingKind kind) {
    return kind == FindingKind::Link || kind == FindingKind::NotANumber;
}

bool IsOfWholeFile(FindingKind kind) {
    return kind == FindingKind::OverLimit || kind == FindingKind::DuplicateProduct ||
           kind == FindingKind::Cycle;
}

bool ByLine(const Finding& left, const Finding& right) {
    return left.line < right.line;
}

// Takes each whole finding spooled in text and leaves text at the first that is not whole.
void TakeSpooled(std::string_view& text, Finding& finding, const std::function<void(const Finding&)>& take) {
    SpooledHead head;
    while (text.size() >= sizeof head) {
        std::memcpy(&head, text.data(), sizeof head);
        if (text.size() < sizeof head + head.messageBytes) {
            return;
        }
        finding.line = head.line;
        finding.kind = head.kind;
        finding.message.assign(text.substr(sizeof head, head.messageBytes));
        text.remove_prefix(sizeof head + head.messageBytes);
        take(finding);
    }
}

}  // namespace

FindingStream::~FindingStream() {
    if (scratch_ != nullptr) {
        std::fclose(scratch_);
    }
}

std::string& FindingStream::Begin(std::int64_t line, FindingKind kind) {
    finding_.line = line;
    finding_.kind = kind;
    finding_.message.clear();
    return finding_.message;
}

void FindingStream::Emit() {
    ++summary_.findingsByKind[static_cast<std::size_t>(finding_.kind)];
    if (!keep_) {
        return;
    }
    if (IsOfWholeFile(finding_.kind)) {
        wholeFile_.push_back(finding_);
    } else if (released_ != nullptr) {
        released_->Add(finding_);
    } else if (IsLink(finding_.kind)) {
        links_.push_back(finding_);
    } else {
        Spool();
    }
}

void FindingStream::Spool() {
    if (!spillError_.empty()) {
        return;
    }
    const SpooledHead head{finding_.line, finding_.kind, static_cast<std::uint32_t>(finding_.message.size())};
    spooled_.append(reinterpret_cast<const char*>(&head), sizeof head);
    spooled_ += finding_.message;
    if (spooled_.size() > SPOOL_MEMORY_BYTES) {
        spillError_ = Spill();
    }
}

std::string FindingStream::Spill() {
    if (scratch_ == nullptr) {
        scratch_ = OpenScratchFile();
        if (scratch_ == nullptr) {
            return std::string("cannot make a scratch file for the findings: ") + std::strerror(errno);
        }
    }
    if (std::fwrite(spooled_.data(), 1, spooled_.size(), scratch_) != spooled_.size()) {
        return std::string("cannot keep the findings in a scratch file: ") + std::strerror(errno);
    }
    spooled_.clear();
    return "";
}

std::string FindingStream::ReadBackSpilled(const std::function<void(const Finding&)>& take) {
    if (std::fflush(scratch_) != 0 || std::fseek(scratch_, 0, SEEK_SET) != 0) {
        return std::string("cannot read the findings back from the scratch file: ") + std::strerror(errno);
    }
    std::string block;
    Finding spooled;
    for (;;) {
        const std::size_t kept = block.size();
        block.resize(kept + READ_BACK_BYTES);
        const std::size_t got = std::fread(block.data() + kept, 1, READ_BACK_BYTES, scratch_);
        block.resize(kept + got);
        if (got == 0) {
            break;
        }
        std::string_view text = block;
        TakeSpooled(text, spooled, take);
        block.erase(0, block.size() - text.size());
    }
    if (std::ferror(scratch_) || !block.empty()) {
        return std::string("cannot read the findings back from the scratch file: ") +
               (std::ferror(scratch_) ? std::strerror(errno) : "it is cut short");
    }
    return "";
}

std::string FindingStream::Release(Report& report) {
    if (!keep_) {
        return "";
    }
    std::stable_sort(links_.begin(), links_.end(), ByLine);
    auto link = links_.begin();
    const auto take = [&](const Finding& spooled) {
        for (; link != links_.end() && link->line < spooled.line; ++link) {
            report.Add(*link);
        }
        report.Add(spooled);
    };
    std::string failure;
    if (scratch_ != nullptr) {
        failure = ReadBackSpilled(take);
        std::fclose(scratch_);
        scratch_ = nullptr;
    }
    Finding spooled;
    std::string_view text = spooled_;
    TakeSpooled(text, spooled, take);
    for (; link != links_.end(); ++link) {
        report.Add(*link);
    }
    spooled_ = std::string();
    links_ = std::vector<Finding>();
    released_ = &report;
    return failure;
}

void FindingStream::ReleaseWholeFile() {
    if (released_ == nullptr) {
        return;
    }
    std::stable_sort(wholeFile_.begin(), wholeFile_.end(), ByLine);
    for (const Finding& finding : wholeFile_) {
        released_->Add(finding);
    }
}
