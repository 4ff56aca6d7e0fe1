/*
 * Converts 16- and 32-bit values at a byte offset, whatever the byte order of the machine; the
 * caller ensures that the field lies inside the span.
 */
#pragma once
// Little-endian fields of the stored records, read and written byte by byte.
#include <cstddef>
#include <cstdint>
#include <span>

inline int32_t lies32(std::span<const uint8_t> b, std::size_t stelle) {
    // Bytes are widened unsigned before shifting, so FF FF FF FF gives -1.
    return int32_t(uint32_t(b[stelle]) | uint32_t(b[stelle + 1]) << 8 | uint32_t(b[stelle + 2]) << 16 |
                   uint32_t(b[stelle + 3]) << 24);
}

inline uint16_t lies16(std::span<const uint8_t> b, std::size_t stelle) {
    return uint16_t(b[stelle] | b[stelle + 1] << 8);
}

inline void setze32(std::span<uint8_t> b, std::size_t stelle, int32_t wert) {
    for (std::size_t i = 0; i < 4; ++i) b[stelle + i] = uint8_t(uint32_t(wert) >> (8 * i));
}

inline void setze16(std::span<uint8_t> b, std::size_t stelle, uint16_t wert) {
    b[stelle] = uint8_t(wert);
    b[stelle + 1] = uint8_t(wert >> 8);
}
