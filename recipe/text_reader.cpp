// Quillax. Licensed under the project's licence.

// The text-mode chunk reader over read(2).

#include "recipe/text_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "recipe/file_calls.h"

namespace {

constexpr std::size_t RAW_BLOCK_BYTES = 64 * 1024;
constexpr std::size_t CHUNK_MAX_CHARS = READ_BUFFER_BYTES - 1;
constexpr char END_OF_FILE_BYTE = 0x1A;

char rawBlock[RAW_BLOCK_BYTES];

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
        ssize_t got = fileCalls.read(fd_, rawBlock, sizeof rawBlock);
        if (got > 0) {
            next_ = rawBlock;
            end_ = rawBlock + got;
            return true;
        }
        if (got == 0) {
            ended_ = true;
        } else if (errno != EINTR) {
            failed_ = true;
        }
    }
    return false;
}

ChunkStatus TextChunkReader::ReadChunk(char (&chunk)[READ_BUFFER_BYTES], std::size_t& length) {
    length = 0;
    while (length < CHUNK_MAX_CHARS) {
        if (!Refill()) {
            break;
        }
        std::size_t room = std::min(static_cast<std::size_t>(end_ - next_), CHUNK_MAX_CHARS - length);
        const char* stop = FindSpecialByte(next_, room);
        std::memcpy(chunk + length, next_, static_cast<std::size_t>(stop - next_));
        length += static_cast<std::size_t>(stop - next_);
        next_ = stop;
        if (stop == end_ || length == CHUNK_MAX_CHARS) {
            continue;
        }
        char special = *next_++;
        if (special == END_OF_FILE_BYTE) {
            ended_ = true;
            next_ = end_;
            break;
        }
        if (special == '\r') {
            // A CR is dropped only when an LF follows it, which may lie in the next raw block.
            if (!Refill() || *next_ != '\n') {
                chunk[length++] = '\r';
                continue;
            }
            ++next_;
        }
        chunk[length++] = '\n';
        chunk[length] = '\0';
        return ChunkStatus::Chunk;
    }
    chunk[length] = '\0';
    if (length == CHUNK_MAX_CHARS) {
        return ChunkStatus::Chunk;
    }
    return failed_ ? ChunkStatus::ReadError : ChunkStatus::EndOfFile;
}
