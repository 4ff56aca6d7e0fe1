#include "dos/pruefwert.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

#include "dos/dateihandle.h"

#include <fcntl.h>
#include <sys/mman.h>

namespace {

constexpr std::size_t kElfKopf = 64;
constexpr uint64_t kPtLoad = 1;

// The CRC-32 tables for eight bytes at a time: tabellen[0] is the table of one byte, tabellen[k]
// carries a byte on by k more bytes of zeros.
constexpr std::array<std::array<uint32_t, 256>, 8> crcTabellen = [] {
    std::array<std::array<uint32_t, 256>, 8> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (std::size_t k = 1; k < 8; ++k)
        for (uint32_t i = 0; i < 256; ++i) t[k][i] = t[0][t[k - 1][i] & 0xFF] ^ (t[k - 1][i] >> 8);
    return t;
}();

uint32_t crcSchritt(uint32_t crc, uint8_t byte) { return crcTabellen[0][(crc ^ byte) & 0xFF] ^ (crc >> 8); }

uint32_t crc32(uint32_t crc, std::span<const uint8_t> daten) {
    crc ^= 0xFFFFFFFFu;
    std::size_t i = 0;
    for (; i + 8 <= daten.size(); i += 8) {
        const uint32_t vorn = crc ^ (uint32_t(daten[i]) | uint32_t(daten[i + 1]) << 8 | uint32_t(daten[i + 2]) << 16 |
                                     uint32_t(daten[i + 3]) << 24);
        crc = crcTabellen[7][vorn & 0xFF] ^ crcTabellen[6][(vorn >> 8) & 0xFF] ^ crcTabellen[5][(vorn >> 16) & 0xFF] ^
              crcTabellen[4][vorn >> 24] ^ crcTabellen[3][daten[i + 4]] ^ crcTabellen[2][daten[i + 5]] ^
              crcTabellen[1][daten[i + 6]] ^ crcTabellen[0][daten[i + 7]];
    }
    for (; i < daten.size(); ++i) crc = crcSchritt(crc, daten[i]);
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
    if (kopfGroesse < 56 || kopfStelle > d.size() || anzahl > (d.size() - kopfStelle) / kopfGroesse)
        return std::nullopt;
    uint32_t crc = 0;
    for (uint64_t i = 0; i < anzahl; ++i) {
        const std::size_t kopf = std::size_t(kopfStelle + i * kopfGroesse);
        if (liesLE(d, kopf, 4) != kPtLoad) continue;
        const uint64_t stelle = liesLE(d, kopf + 8, 8);
        const uint64_t groesse = liesLE(d, kopf + 32, 8);
        if (stelle > d.size() || groesse > d.size() - stelle) return std::nullopt;
        const uint64_t anfang = std::max<uint64_t>(stelle, kElfKopf);
        if (anfang < stelle + groesse)
            crc = crc32(crc, d.subspan(std::size_t(anfang), std::size_t(stelle + groesse - anfang)));
    }
    return crc;
}

// The file mapped into memory read-only: the program file is in the page cache already, so
// nothing of it is copied, and only the pages of the loaded segments are touched.
class ty_Abbildung {
public:
    explicit ty_Abbildung(const std::filesystem::path& datei) {
        const ty_Dateihandle d(::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        const std::optional<off_t> groesse = d.offen() ? d.gewoehnlicheGroesse() : std::nullopt;
        if (!groesse) return;
        groesse_ = std::size_t(*groesse);
        gelesen_ = true;
        if (groesse_ == 0) return;
        void* adresse = ::mmap(nullptr, groesse_, PROT_READ, MAP_PRIVATE, d.fd(), 0);
        if (adresse == MAP_FAILED) gelesen_ = false;
        else adresse_ = adresse;
    }
    ~ty_Abbildung() {
        if (adresse_) ::munmap(adresse_, groesse_);
    }
    ty_Abbildung(const ty_Abbildung&) = delete;
    ty_Abbildung& operator=(const ty_Abbildung&) = delete;

    bool gelesen() const { return gelesen_; }
    std::span<const uint8_t> inhalt() const {
        if (!adresse_) return {};
        return {static_cast<const uint8_t*>(adresse_), groesse_};
    }

private:
    void* adresse_ = nullptr;
    std::size_t groesse_ = 0;
    bool gelesen_ = false;
};

}  // namespace

std::optional<uint32_t> berechnePruefwert(const std::filesystem::path& datei) {
    const ty_Abbildung abbildung(datei);
    if (!abbildung.gelesen()) return std::nullopt;
    const auto inhalt = abbildung.inhalt();
    if (!istElf64(inhalt)) return crc32(0, inhalt);
    return pruefwertDerSegmente(inhalt);
}

std::string gibPruefdateiText(uint32_t pruefwert) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X\n", unsigned(pruefwert));
    return text;
}
