/*
 * Derives a 64-bit key from an entry's content, writes it into UIDs and reads it back. The keys of
 * a whole set come from one walk that counts alike entries. Changing the hashed fields, their
 * order or their width changes the keys, so that events exported earlier would no longer be
 * recognised.
 */
#include "ical/kennung.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <unordered_map>

#include "memorial/gedenkdatei.h"

namespace {

constexpr std::size_t kHexStellen = 16;

}  // namespace

// FNV-1a over the fields that make an entry what it is; the advance notice and the display years
// are left out, so that changing them replaces the events rather than adding new ones.
uint64_t gibKennung(const ty_Gedenktag& e, int32_t gleiche) {
    ty_Fnv1a h;
    // Lowest byte first, whatever the byte order of the machine.
    for (int32_t wert : {e.tag, e.monat, int32_t(e.bereich), int32_t(e.bedeutung), gleiche})
        for (int i = 0; i < 4; ++i) h.nimm(uint8_t(uint32_t(wert) >> (8 * i)));
    h.nimm(e.beschreibung);
    return h.wert();
}

std::vector<std::optional<uint64_t>> gibKennungen(ty_Gedenkdatei& datei) {
    std::vector<std::optional<uint64_t>> kennungen(std::size_t(datei.inhalte().satzAnzahl()));
    std::unordered_map<uint64_t, int32_t> gleiche;
    datei.geheZumAnfang();
    for (int32_t i = 0; i < datei.anzahl(); ++i) {
        const ty_Gedenktag& e = datei.aktuell();
        // The key made with 0 stands for the group of alike entries: its first entry is numbered
        // 0, the second 1.
        kennungen.at(std::size_t(datei.inhalte().aktuell())) = gibKennung(e, gleiche[gibKennung(e, 0)]++);
        datei.naechster();
    }
    return kennungen;
}

std::string gibUid(uint64_t kennung, std::string_view zusatz) {
    std::array<char, kHexStellen + 1> hex{};
    std::snprintf(hex.data(), hex.size(), "%016llx", static_cast<unsigned long long>(kennung));
    return std::string(hex.data()) + "-" + std::string(zusatz) + std::string(uidDomaene);
}

std::optional<uint64_t> liesKennung(std::string_view uid) {
    // The length is checked before the hyphen at index 16 is read.
    if (!uid.ends_with(uidDomaene) || uid.size() <= kHexStellen + 1 || uid[kHexStellen] != '-') return std::nullopt;
    uint64_t kennung = 0;
    const char* ende = uid.data() + kHexStellen;
    const auto [stelle, fehler] = std::from_chars(uid.data(), ende, kennung, 16);
    // Fewer than 16 hexadecimal digits stop the reading early and refuse the UID.
    if (fehler != std::errc() || stelle != ende) return std::nullopt;
    return kennung;
}
