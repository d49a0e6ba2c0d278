// SPDX-License-Identifier: MIT
#pragma once

// Reads a file in chunks the way a text-mode line read does, built on binary reads so that every
// system sees the same chunks: CR LF counts as one LF, a lone CR is an ordinary character, a byte
// 0x1A ends the file, and a chunk runs up to and including the next LF but never beyond 255
// characters. Only one reader may be in use at a time: they share one block of raw bytes in static
// storage, so that reading a file neither allocates nor puts the block on the stack.

#include <cstddef>
#include <cstring>

#include "recipe/byte_vectors.h"
#include "recipe/recipe_limits.h"

enum class ChunkStatus {
    Chunk,      // a chunk that ended at a line end or at 255 characters
    EndOfFile,  // the file ended during the read; whatever was read is not a chunk
    ReadError,  // a read failed before the end of the file
};

struct TextChunk {
    // The chunk's characters, valid until the next read. Only the first measuredLength are
    // promised; a line end may still show there as the CR LF of the file.
    const char* text;
    std::size_t measuredLength;  // up to the chunk's first NUL, or the whole chunk
};

class TextChunkReader {
public:
    explicit TextChunkReader(int fd) : fd_(fd) {}

    // Hands every record line that follows in the raw block, a line of printable characters ended
    // by LF or CR LF, to take(line) until take declines one, and stops at any other chunk and at
    // the end of the block, which ReadChunk then deals with. A file of records is read almost
    // wholly in this one loop, with its position and end kept in registers.
    template <typename TakeLine>
    void TakeRecordLines(TakeLine&& take) {
        std::size_t next = next_;
        const std::size_t end = end_;
        for (std::size_t bytes; (bytes = RecordLineBytes(rawBlock_ + next, end - next)) != 0; next += bytes) {
            if (!take(rawBlock_ + next)) {
                break;
            }
        }
        next_ = next;
    }

    // The next chunk of any kind.
    ChunkStatus ReadChunk(TextChunk& chunk);

private:
    static constexpr std::size_t RAW_BLOCK_BYTES = 256 * 1024;
    static constexpr std::size_t NOT_SCANNED = static_cast<std::size_t>(-1);

    // The bytes of the record line and its line end at line, of which available lie in the raw
    // block, or 0 when line starts no such record line. Only its line end is looked for, where a
    // record has it; NUL, LF, CR and 0x1A all lie below a blank.
    static std::size_t RecordLineBytes(const char* line, std::size_t available) {
        if (available <= RECORD_LINE_CHARS) {
            return 0;
        }
        // CR LF, as files are written, is looked for first, both characters at once.
        static constexpr char CR_LF[] = {'\r', '\n'};
        std::size_t lineEndBytes;
        if (available > RECORD_LINE_CHARS + 1 && std::memcmp(line + RECORD_LINE_CHARS, CR_LF, 2) == 0) {
            lineEndBytes = 2;
        } else if (line[RECORD_LINE_CHARS] == '\n') {
            lineEndBytes = 1;
        } else {
            return 0;
        }
        return HasByteBelowBlank(line, RECORD_LINE_CHARS) ? 0 : RECORD_LINE_CHARS + lineEndBytes;
    }
    // A record line as a chunk.
    bool TakeRecordLine(TextChunk& chunk) {
        const std::size_t bytes = RecordLineBytes(rawBlock_ + next_, end_ - next_);
        if (bytes == 0) {
            return false;
        }
        chunk.text = rawBlock_ + next_;
        chunk.measuredLength = RECORD_LINE_CHARS + 1;
        next_ += bytes;
        return true;
    }
    // The usual case, a whole line inside the raw block with nothing to translate but its CR LF:
    // the chunk is handed out where it lies.
    bool TakeWholeLine(TextChunk& chunk);
    // Everything else, character by character into the chunk buffer.
    ChunkStatus AssembleChunk(TextChunk& chunk);
    // Makes raw bytes available at next_; false at the end of the file or on an error.
    bool Refill();
    // The position of the first such byte at or after next_ in the block, or end_; cached, so
    // that bytes which rarely occur are looked for once per block.
    std::size_t FirstFrom(char byte, std::size_t& cached);

    int fd_;
    std::size_t next_ = 0;  // first raw byte of the block not yet taken
    std::size_t end_ = 0;   // end of the raw bytes in the block
    std::size_t nextCr_ = NOT_SCANNED;
    std::size_t nextEndOfFile_ = NOT_SCANNED;
    std::size_t nextNul_ = NOT_SCANNED;
    bool ended_ = false;   // the end of the file or a 0x1A was reached
    bool failed_ = false;  // a read failed
    char chunk_[READ_BUFFER_BYTES];
    static char rawBlock_[RAW_BLOCK_BYTES];
};
