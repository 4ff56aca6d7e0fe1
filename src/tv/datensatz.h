/*
 * Assembles 16- and 32-bit values from single bytes, so neither the host's byte order nor
 * alignment matters; the caller ensures that two or four bytes exist from `stelle` on.
 */
#pragma once
// Little-endian fields of a dialog's data record (setData/getData), read and written byte by byte.
#include <cstddef>
#include <cstdint>
#include <span>

inline uint16_t liesSatzwort(std::span<const std::byte> satz, std::size_t stelle) {
    return uint16_t(uint16_t(satz[stelle]) | uint16_t(satz[stelle + 1]) << 8);
}

inline void setzeSatzwort(std::span<std::byte> satz, std::size_t stelle, uint16_t wert) {
    satz[stelle] = std::byte(wert & 0xFF);
    satz[stelle + 1] = std::byte(wert >> 8);
}

// Gathered unsigned, then converted: FE FF FF FF gives 0xFFFFFFFE, returned as -2.
inline int32_t liesSatzlang(std::span<const std::byte> satz, std::size_t stelle) {
    uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i) u |= uint32_t(satz[stelle + i]) << (8 * i);
    return int32_t(u);
}

inline void setzeSatzlang(std::span<std::byte> satz, std::size_t stelle, int32_t wert) {
    for (std::size_t i = 0; i < 4; ++i) satz[stelle + i] = std::byte(uint32_t(wert) >> (8 * i) & 0xFF);
}
