// SPDX-License-Identifier: MIT

// The text-mode chunk reader over read(2).

#include "recipe/text_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "recipe/file_calls.h"

// Turns raw blocks into text-mode chunks. ReadChunk first tries the two paths that point straight
// into the block, and falls back to copying into chunk_ when a line crosses blocks, is too long,
// or holds a stray CR or a 0x1A. All paths advance next_ towards end_, and Refill overwrites the
// block only once the two meet.
char TextChunkReader::rawBlock_[RAW_BLOCK_BYTES];

namespace {

constexpr std::size_t CHUNK_MAX_CHARS = READ_BUFFER_BYTES - 1;
constexpr char END_OF_FILE_BYTE = 0x1A;

// The first LF, CR or 0x1A among the count bytes at from, or from + count.
const char* FindSpecialByte(const char* from, std::size_t count) {
    const char* stop = static_cast<const char*>(std::memchr(from, '\n', count));
    std::size_t span = stop != nullptr ? static_cast<std::size_t>(stop - from) : count;
    for (char special : {'\r', END_OF_FILE_BYTE}) {
        const char* found = static_cast<const char*>(std::memchr(from, special, span));
        if (found != nullptr) {
            span = static_cast<std::size_t>(found - from);
        }
    }
    return from + span;
}

}  // namespace

bool TextChunkReader::Refill() {
    if (next_ != end_) {
        return true;
    }
    while (!ended_ && !failed_) {
        ssize_t got = fileCalls.read(fd_, rawBlock_, sizeof rawBlock_);
        if (got > 0) {
            next_ = 0;
            end_ = static_cast<std::size_t>(got);
            // These are offsets into the block just overwritten, so they must not outlive it.
            nextCr_ = nextEndOfFile_ = nextNul_ = NOT_SCANNED;
            return true;
        }
        // An interrupted read sets neither flag, so the loop tries again.
        if (got == 0) {
            ended_ = true;
        } else if (errno != EINTR) {
            failed_ = true;
        }
    }
    return false;
}

std::size_t TextChunkReader::FirstFrom(char byte, std::size_t& cached) {
    // A cached position not yet passed is still the first one; end_ means the rest of the block
    // has none.
    if (cached == NOT_SCANNED || cached < next_) {
        const void* found = std::memchr(rawBlock_ + next_, byte, end_ - next_);
        cached =
            found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - rawBlock_) : end_;
    }
    return cached;
}

bool TextChunkReader::TakeWholeLine(TextChunk& chunk) {
    std::size_t window = std::min(end_ - next_, CHUNK_MAX_CHARS);
    const void* lineEnd = std::memchr(rawBlock_ + next_, '\n', window);
    if (lineEnd == nullptr) {
        return false;
    }
    std::size_t lf = static_cast<std::size_t>(static_cast<const char*>(lineEnd) - rawBlock_);
    std::size_t cr = FirstFrom('\r', nextCr_);
    if (cr + 1 < lf || FirstFrom(END_OF_FILE_BYTE, nextEndOfFile_) < lf) {
        return false;
    }
    // CR LF counts as one character: for "ab" CR LF at 0, cr is 2 and lf is 3, giving 3.
    std::size_t length = lf + 1 - next_ - (cr + 1 == lf ? 1 : 0);
    std::size_t nul = FirstFrom('\0', nextNul_);
    chunk.text = rawBlock_ + next_;
    chunk.measuredLength = nul < lf ? nul - next_ : length;
    next_ = lf + 1;
    return true;
}

ChunkStatus TextChunkReader::AssembleChunk(TextChunk& chunk) {
    std::size_t length = 0;
    chunk.text = chunk_;
    while (length < CHUNK_MAX_CHARS && Refill()) {
        std::size_t room = std::min(end_ - next_, CHUNK_MAX_CHARS - length);
        const char* from = rawBlock_ + next_;
        std::size_t plain = static_cast<std::size_t>(FindSpecialByte(from, room) - from);
        std::memcpy(chunk_ + length, from, plain);
        length += plain;
        next_ += plain;
        if (plain == room) {
            continue;
        }
        char special = rawBlock_[next_++];
        if (special == END_OF_FILE_BYTE) {
            ended_ = true;
            // Dropping the rest of the block makes every later Refill return false.
            next_ = end_;
            break;
        }
        if (special == '\r') {
            // A CR is dropped only when an LF follows it, which may lie in the next raw block.
            if (!Refill() || rawBlock_[next_] != '\n') {
                chunk_[length++] = '\r';
                continue;
            }
            ++next_;
        }
        // The loop condition keeps length below the maximum, so there is room for this LF.
        chunk_[length++] = '\n';
        chunk.measuredLength = strnlen(chunk_, length);
        return ChunkStatus::Chunk;
    }
    chunk.measuredLength = strnlen(chunk_, length);
    // A chunk filled exactly at the end of the file still counts; the next call reports the end.
    if (length == CHUNK_MAX_CHARS) {
        return ChunkStatus::Chunk;
    }
    return failed_ ? ChunkStatus::ReadError : ChunkStatus::EndOfFile;
}

ChunkStatus TextChunkReader::ReadChunk(TextChunk& chunk) {
    // When Refill fails, AssembleChunk gets no bytes either and returns the end or the error.
    if (Refill() && (TakeRecordLine(chunk) || TakeWholeLine(chunk))) {
        return ChunkStatus::Chunk;
    }
    return AssembleChunk(chunk);
}
