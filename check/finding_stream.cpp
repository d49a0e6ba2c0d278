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
// Added to the block at each read, not a limit on a finding: a longer one gathers over several
// reads.
constexpr std::size_t READ_BACK_BYTES = 64 * 1024;

// Written and read back within one run, so its padding and byte order need not suit another
// machine.
struct SpooledHead {
    std::int64_t line;
    FindingKind kind;
    std::uint32_t messageBytes;
};

// These can be made after findings on later lines, so they wait apart and are sorted before they
// are merged.
bool IsLink(FindingKind kind) {
    return kind == FindingKind::Link || kind == FindingKind::NotANumber;
}

bool IsOfWholeFile(FindingKind kind) {
    return kind == FindingKind::OverLimit || kind == FindingKind::DuplicateProduct ||
           kind == FindingKind::Cycle;
}

// Compares lines only; with a stable sort, findings on the same line keep the order in which they
// were made.
bool ByLine(const Finding& left, const Finding& right) {
    return left.line < right.line;
}

// Takes each whole finding spooled in text and leaves text at the first that is not whole.
void TakeSpooled(std::string_view& text, Finding& finding, const std::function<void(const Finding&)>& take) {
    SpooledHead head;
    while (text.size() >= sizeof head) {
        // The message before it can have any length, so a head may start at any address; copying
        // it avoids an unaligned read.
        std::memcpy(&head, text.data(), sizeof head);
        // The head stays in text too, so that the caller can try again once more bytes follow it.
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

// Release closes the file and clears the pointer; this closes it when Release never ran.
FindingStream::~FindingStream() {
    if (scratch != nullptr) {
        std::fclose(scratch);
    }
}

std::string& FindingStream::Begin(std::int64_t line, FindingKind kind) {
    finding.line = line;
    finding.kind = kind;
    finding.message.clear();
    return finding.message;
}

void FindingStream::Emit() {
    // Counted before anything can drop the finding, so the summary is complete for a quiet report
    // and after a failed spill as well.
    ++summary.findingsByKind[static_cast<std::size_t>(finding.kind)];
    if (!keep) {
        return;
    }
    // Tested before released, so that these findings are held back even when the others already go
    // straight to the report.
    if (IsOfWholeFile(finding.kind)) {
        wholeFile.push_back(finding);
    } else if (released != nullptr) {
        released->Add(finding);
    } else if (IsLink(finding.kind)) {
        links.push_back(finding);
    } else {
        Spool();
    }
}

void FindingStream::Spool() {
    // After a failed spill nothing more is spooled, which keeps the first error and stops the
    // memory from growing.
    if (!spillError.empty()) {
        return;
    }
    const SpooledHead head{finding.line, finding.kind, static_cast<std::uint32_t>(finding.message.size())};
    spooled.append(reinterpret_cast<const char*>(&head), sizeof head);
    spooled += finding.message;
    // Tested after the append, so the spool may pass the limit by one finding, and a finding is
    // never split between two spills.
    if (spooled.size() > SPOOL_MEMORY_BYTES) {
        spillError = Spill();
    }
}

std::string FindingStream::Spill() {
    if (scratch == nullptr) {
        scratch = OpenScratchFile();
        if (scratch == nullptr) {
            return std::string("cannot make a scratch file for the findings: ") + std::strerror(errno);
        }
    }
    if (std::fwrite(spooled.data(), 1, spooled.size(), scratch) != spooled.size()) {
        return std::string("cannot keep the findings in a scratch file: ") + std::strerror(errno);
    }
    spooled.clear();
    return "";
}

std::string FindingStream::ReadBackSpilled(const std::function<void(const Finding&)>& take) {
    // The stream was last written to, and C requires a flush or a seek before it is read. The
    // flush also brings out write errors that buffering had hidden.
    if (std::fflush(scratch) != 0 || std::fseek(scratch, 0, SEEK_SET) != 0) {
        return std::string("cannot read the findings back from the scratch file: ") + std::strerror(errno);
    }
    std::string block;
    Finding taken;
    for (;;) {
        // The bytes kept are the start of a finding that the last read cut off; the new bytes go
        // right behind them.
        const std::size_t kept = block.size();
        block.resize(kept + READ_BACK_BYTES);
        const std::size_t got = std::fread(block.data() + kept, 1, READ_BACK_BYTES, scratch);
        block.resize(kept + got);
        if (got == 0) {
            break;
        }
        std::string_view text = block;
        TakeSpooled(text, taken, take);
        // The view points into block, so the erase has to wait until the findings in it are taken.
        block.erase(0, block.size() - text.size());
    }
    // A read of nothing means the end or an error. Bytes left over at the end are a finding whose
    // rest is not there.
    if (std::ferror(scratch) || !block.empty()) {
        return std::string("cannot read the findings back from the scratch file: ") +
               (std::ferror(scratch) ? std::strerror(errno) : "it is cut short");
    }
    return "";
}

std::string FindingStream::Release(Report& report) {
    if (!keep) {
        return "";
    }
    std::stable_sort(links.begin(), links.end(), ByLine);
    auto link = links.begin();
    const auto take = [&](const Finding& taken) {
        for (; link != links.end() && link->line < taken.line; ++link) {
            report.Add(*link);
        }
        report.Add(taken);
    };
    std::string failure;
    // What was spilled is older than what is still in memory, so it goes first. If reading it back
    // fails, the findings in memory and the remaining links are still handed over.
    if (scratch != nullptr) {
        failure = ReadBackSpilled(take);
        std::fclose(scratch);
        scratch = nullptr;
    }
    Finding taken;
    std::string_view text = spooled;
    TakeSpooled(text, taken, take);
    for (; link != links.end(); ++link) {
        report.Add(*link);
    }
    spooled = std::string();
    links = std::vector<Finding>();
    // Set last: from here on Emit passes findings on directly, which would put them out of order
    // before the merge is done.
    released = &report;
    return failure;
}

void FindingStream::ReleaseWholeFile() {
    // Also the case when the report takes no findings, since Release then returns before it sets
    // released.
    if (released == nullptr) {
        return;
    }
    std::stable_sort(wholeFile.begin(), wholeFile.end(), ByLine);
    for (const Finding& found : wholeFile) {
        released->Add(found);
    }
}
