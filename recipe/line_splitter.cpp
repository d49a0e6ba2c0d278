// SPDX-License-Identifier: MIT

// The line splitter over read(2), one block of raw bytes at a time; a piece is assembled in its own
// buffer, so a CR LF or a piece may lie across two blocks.

#include "recipe/line_splitter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "recipe/files/file_calls.h"

namespace {

// Large enough that a read costs little per line, small enough to stay in the processor's nearest
// caches while its lines are split.
constexpr std::size_t BLOCK_BYTES = 64 * 1024;
constexpr char END_MARK = 0x1A;

std::size_t MeasuredLength(const char* text, std::size_t length) {
    const void* nul = std::memchr(text, '\0', length);
    return nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : length;
}

}  // namespace

LineSplitter::LineSplitter(int fd) : fd(fd), block(BLOCK_BYTES) {}

LineSplitter::LineSplitter(std::string_view text) : inMemory(true), memory(text), block(BLOCK_BYTES) {}

ssize_t LineSplitter::ReadBlock() {
    if (inMemory) {
        const std::size_t taken = std::min(memory.size(), block.size());
        std::copy_n(memory.begin(), taken, block.begin());
        memory.remove_prefix(taken);
        blockBytes = taken;
        return static_cast<ssize_t>(taken);
    }
    ssize_t got;
    do {
        got = fileCalls.read(fd, block.data(), block.size());
    } while (got < 0 && errno == EINTR);
    blockBytes = got > 0 ? static_cast<std::size_t>(got) : 0;
    return got;
}

bool LineSplitter::Refill() {
    while (!lastBlock && !failed) {
        const ssize_t got = ReadBlock();
        if (got < 0) {
            failed = true;
        } else if (got == 0) {
            lastBlock = true;
        } else {
            next = 0;
            end = blockBytes;
            if (const void* mark = std::memchr(block.data(), END_MARK, end)) {
                end = static_cast<std::size_t>(static_cast<const char*>(mark) - block.data());
                lastBlock = true;
                cutAtEndMark = true;
            }
            if (end > 0) {
                return true;
            }
        }
    }
    return false;
}

bool LineSplitter::TakeLineFeedAfterCr() {
    if (next == end && !Refill()) {
        return false;
    }
    if (block[next] != '\n') {
        return false;
    }
    ++next;
    return true;
}

bool LineSplitter::TakePlainCharacters(std::size_t& length) {
    const char* from = block.data() + next;
    const std::size_t room = std::min(end - next, PIECE_MAX_CHARS - length);
    const void* lineFeed = std::memchr(from, '\n', room);
    std::size_t plain =
        lineFeed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - from) : room;
    if (const void* cr = std::memchr(from, '\r', plain)) {
        plain = static_cast<std::size_t>(static_cast<const char*>(cr) - from);
    }
    std::memcpy(text + length, from, plain);
    length += plain;
    next += plain;
    return plain < room;
}

bool LineSplitter::TakeWholeLine(LinePiece& piece) {
    char* from = block.data() + next;
    // With a CR LF, a piece of PIECE_MAX_CHARS characters takes one byte more.
    const std::size_t room = std::min(end - next, PIECE_MAX_CHARS + 1);
    const void* lineFeed = std::memchr(from, '\n', room);
    if (lineFeed == nullptr) {
        return false;
    }
    const std::size_t lineFeedAt = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - from);
    const bool crLf = lineFeedAt > 0 && from[lineFeedAt - 1] == '\r';
    const std::size_t lineEndAt = crLf ? lineFeedAt - 1 : lineFeedAt;
    if (lineEndAt + 1 > PIECE_MAX_CHARS || std::memchr(from, '\r', lineEndAt) != nullptr) {
        return false;
    }
    // The CR of a CR LF becomes the piece's LF, as a text-mode read gives it; the block's bytes up
    // to next are never read again.
    from[lineEndAt] = '\n';
    piece = {from, lineEndAt + 1, MeasuredLength(from, lineEndAt + 1), line, true};
    next += lineFeedAt + 1;
    ++line;
    return true;
}

SplitStatus LineSplitter::Next(LinePiece& piece) {
    if (finished) {
        return failed ? SplitStatus::ReadError : SplitStatus::End;
    }
    if (next < end && TakeWholeLine(piece)) {
        return SplitStatus::Piece;
    }
    const std::int64_t startLine = line;
    std::size_t length = 0;
    bool endsLine = false;
    while (length < PIECE_MAX_CHARS && !endsLine) {
        if (next == end && !Refill()) {
            finished = true;
            if (cutAtEndMark) {
                endMarkLine = line;
            }
            tail = {text, length, MeasuredLength(text, length), startLine, false};
            return failed ? SplitStatus::ReadError : SplitStatus::End;
        }
        if (!TakePlainCharacters(length)) {
            continue;
        }
        // At an LF, or at a CR that is a line end only when an LF follows it.
        if (block[next++] == '\r' && !TakeLineFeedAfterCr()) {
            text[length++] = '\r';
            continue;
        }
        text[length++] = '\n';
        ++line;
        endsLine = true;
    }
    piece = {text, length, MeasuredLength(text, length), startLine, endsLine};
    return SplitStatus::Piece;
}

std::int64_t LineSplitter::CountLinesAfterEndMark() {
    if (!EndedAtEndMark()) {
        return 0;
    }
    if (linesAfterEndMark >= 0) {
        return linesAfterEndMark;
    }
    std::int64_t lineEnds = 0;
    bool anyByte = false;
    char lastByte = 0;
    std::size_t from = end + 1;
    do {
        lineEnds += std::count(block.data() + from, block.data() + blockBytes, '\n');
        if (from < blockBytes) {
            anyByte = true;
            lastByte = block[blockBytes - 1];
        }
        from = 0;
    } while (ReadBlock() > 0);
    // The mark is no line end: the first line counted is the rest of the mark's own.
    linesAfterEndMark = !anyByte ? 0 : lineEnds + (lastByte == '\n' ? 0 : 1);
    return linesAfterEndMark;
}

bool IsRecordPiece(const LinePiece& piece) {
    return piece.measuredLength == RECORD_LINE_CHARS + 1;
}
