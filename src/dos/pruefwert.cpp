#include "dos/pruefwert.h"

#include <algorithm>
#include <array>
#include <span>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr std::size_t kElfKopf = 64;
constexpr uint64_t kPtLoad = 1;

constexpr std::array<uint32_t, 256> crcTabelle = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}();

uint32_t crc32(uint32_t crc, std::span<const uint8_t> daten) {
    crc ^= 0xFFFFFFFFu;
    for (const uint8_t byte : daten) crc = crcTabelle[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

uint64_t liesLE(std::span<const uint8_t> daten, std::size_t stelle, std::size_t breite) {
    uint64_t wert = 0;
    for (std::size_t i = breite; i-- > 0;) wert = (wert << 8) | daten[stelle + i];
    return wert;
}

// A 64-bit little-endian ELF file: the form of the program on this platform.
bool istElf64(std::span<const uint8_t> d) {
    return d.size() >= kElfKopf && d[0] == 0x7F && d[1] == 'E' && d[2] == 'L' && d[3] == 'F' && d[4] == 2 && d[5] == 1;
}

// The bytes that are loaded into memory (the PT_LOAD segments) without the file header, whose
// section fields change when symbols are stripped. Stripping and installing keep these bytes,
// so the value is the same for the built, the installed and the packaged program.
std::optional<uint32_t> pruefwertDerSegmente(std::span<const uint8_t> d) {
    const uint64_t kopfStelle = liesLE(d, 0x20, 8);
    const uint64_t kopfGroesse = liesLE(d, 0x36, 2);
    const uint64_t anzahl = liesLE(d, 0x38, 2);
    if (kopfGroesse < 56 || kopfStelle > d.size() || anzahl > (d.size() - kopfStelle) / kopfGroesse) return std::nullopt;
    uint32_t crc = 0;
    for (uint64_t i = 0; i < anzahl; ++i) {
        const std::size_t kopf = std::size_t(kopfStelle + i * kopfGroesse);
        if (liesLE(d, kopf, 4) != kPtLoad) continue;
        const uint64_t stelle = liesLE(d, kopf + 8, 8);
        const uint64_t groesse = liesLE(d, kopf + 32, 8);
        if (stelle > d.size() || groesse > d.size() - stelle) return std::nullopt;
        const uint64_t anfang = std::max<uint64_t>(stelle, kElfKopf);
        if (anfang < stelle + groesse) crc = crc32(crc, d.subspan(std::size_t(anfang), std::size_t(stelle + groesse - anfang)));
    }
    return crc;
}

}  // namespace

std::optional<uint32_t> berechnePruefwert(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary | std::ios::ate);
    if (!ein) return std::nullopt;
    std::vector<uint8_t> inhalt(std::size_t(std::max<std::streamoff>(ein.tellg(), 0)));
    ein.seekg(0);
    if (!ein.read(reinterpret_cast<char*>(inhalt.data()), std::streamsize(inhalt.size()))) return std::nullopt;
    if (!istElf64(inhalt)) return crc32(0, inhalt);
    return pruefwertDerSegmente(inhalt);
}

std::string gibPruefdateiText(uint32_t pruefwert) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X\n", unsigned(pruefwert));
    return text;
}
