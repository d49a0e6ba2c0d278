// SPDX-License-Identifier: MIT
#pragma once

// Sixteen bytes as one value, for the scans that look at whole names and record lines at once. The
// compiler maps the type to the machine's vector registers where it has them and to plain words
// elsewhere.

#include <cstddef>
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

// Any byte below a blank, 0x20, among the count bytes at from, count being 16 or more; the last
// vector may overlap the one before it. The bytes are reduced to the lowest at each place, which
// lies below a blank exactly when its three high bits are clear.
inline bool HasByteBelowBlank(const char* from, std::size_t count) {
    Bytes16 lowest = LoadBytes16(from + count - sizeof(Bytes16));
#pragma GCC unroll 16
    for (std::size_t offset = 0; offset + sizeof(Bytes16) <= count; offset += sizeof(Bytes16)) {
        const Bytes16 bytes = LoadBytes16(from + offset);
        lowest = bytes < lowest ? bytes : lowest;
    }
    const Bytes16 highBits = Bytes16{} + 0xE0;
    return !NoByteSet(reinterpret_cast<Bytes16>((lowest & highBits) == Bytes16{}));
}
