// Quillax. Licensed under the project's licence.
#pragma once

// Sixteen bytes as one value, for the scans that look at whole names and record lines at once. The
// compiler maps the type to the machine's vector registers where it has them and to plain words
// elsewhere.

#include <cstdint>
#include <cstring>

using Bytes16 = unsigned char __attribute__((vector_size(16)));
using Words2 = std::uint64_t __attribute__((vector_size(16)));

inline Bytes16 LoadBytes16(const char* from) {
    Bytes16 bytes;
    std::memcpy(&bytes, from, sizeof bytes);
    return bytes;
}

inline bool NoByteSet(Bytes16 bytes) {
    std::uint64_t halves[2];
    std::memcpy(halves, &bytes, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}
