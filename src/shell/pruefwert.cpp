/*
 * Computes the CRC-32 of a file and formats it as check file text, eight upper-case hexadecimal
 * digits and a newline.
 */
#include "shell/pruefwert.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr std::array<uint32_t, 256> crcTabelle = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        // For i = 128 seven shifts bring c down to 1, and the eighth step makes the entry
        // 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}();

}  // namespace

std::optional<uint32_t> berechnePruefwert(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    std::vector<char> puffer(1 << 16);
    uint32_t crc = 0xFFFFFFFFu;
    while (ein) {
        ein.read(puffer.data(), std::streamsize(puffer.size()));
        // The last read usually comes up short and ends the loop, but its bytes still count.
        const auto gelesen = std::size_t(ein.gcount());
        for (std::size_t i = 0; i < gelesen; ++i)
            crc = crcTabelle[(crc ^ uint8_t(puffer[i])) & 0xFF] ^ (crc >> 8);
    }
    // End of file stops the loop as well; only bad() tells a read error from it.
    if (ein.bad()) return std::nullopt;
    return crc ^ 0xFFFFFFFFu;
}

std::string gibPruefdateiText(uint32_t pruefwert) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X\n", unsigned(pruefwert));
    return text;
}
