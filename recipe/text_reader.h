// Quillax. Licensed under the project's licence.
#pragma once

// Reads a file in chunks the way a text-mode line read does, built on binary reads so that every
// system sees the same chunks: CR LF counts as one LF, a lone CR is an ordinary character, a byte
// 0x1A ends the file, and a chunk runs up to and including the next LF but never beyond 255
// characters. Only one reader may be in use at a time: they share one block of raw bytes.

#include <cstddef>

#include "recipe/recipe_limits.h"

enum class ChunkStatus {
    Chunk,      // a chunk that ended at a line end or at 255 characters
    EndOfFile,  // the file ended during the read; whatever was read is not a chunk
    ReadError,  // a read failed before the end of the file
};

class TextChunkReader {
public:
    explicit TextChunkReader(int fd) : fd_(fd) {}

    // Fills chunk with the next chunk, NUL-terminated; length counts its characters, NULs included.
    ChunkStatus ReadChunk(char (&chunk)[READ_BUFFER_BYTES], std::size_t& length);

private:
    // Makes raw bytes available at next_; false at the end of the file or on an error.
    bool Refill();

    int fd_;
    const char* next_ = nullptr;  // first raw byte not yet taken
    const char* end_ = nullptr;   // end of the raw bytes read so far
    bool ended_ = false;          // the end of the file or a 0x1A was reached
    bool failed_ = false;         // a read failed
};
