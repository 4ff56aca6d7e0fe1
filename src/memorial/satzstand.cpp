#include "memorial/satzstand.h"

#include "memorial/kleinendian.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::string_view standMarke = "TMSTAND2";
// The same state followed by the rule byte and three bytes 0.
constexpr std::string_view standMarkeMitRegel = "TMSTAND3";
constexpr std::size_t stelleRegel = standGroesse;

bool beginntMit(std::span<const uint8_t> rest, std::string_view marke) {
    const std::size_t vergleich = std::min(rest.size(), marke.size());
    return !rest.empty() && std::equal(rest.begin(), rest.begin() + std::ptrdiff_t(vergleich), marke.begin());
}

}  // namespace

// FNV-1a over little-endian 64-bit words (the last, short one filled with zeros) and the length,
// folded to 32 bits: fast enough to check a whole set at every opening. Each step is a bijection
// of the state, so a changed word always changes the state; the 32 bits kept then differ but
// for a chance of one in four billion.
uint32_t gibPruefsumme(std::span<const uint8_t> bytes) {
    constexpr uint64_t primzahl = 0x100000001b3u;
    uint64_t h = 0xcbf29ce484222325u;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t wort = 0;
        for (std::size_t k = 0; k < 8; ++k) wort |= uint64_t(bytes[i + k]) << (8 * k);
        h = (h ^ wort) * primzahl;
    }
    uint64_t rest = 0;
    for (std::size_t k = 0; i + k < bytes.size(); ++k) rest |= uint64_t(bytes[i + k]) << (8 * k);
    h = (h ^ rest) * primzahl;
    h = (h ^ uint64_t(bytes.size())) * primzahl;
    return uint32_t(h ^ (h >> 32));
}

ty_Satzstand berechneStand(std::span<const uint8_t> index, std::span<const uint8_t> inhalte,
                           std::span<const uint8_t> verweise) {
    return {gibPruefsumme(index), uint32_t(inhalte.size()), gibPruefsumme(inhalte), uint32_t(verweise.size()),
            gibPruefsumme(verweise)};
}

std::vector<uint8_t> gibStandBytes(const ty_Satzstand& stand) {
    const bool mitRegel = stand.jahrestagsregel != 0;
    std::vector<uint8_t> b(mitRegel ? standGroesseMitRegel : standGroesse, 0);
    const std::string_view marke = mitRegel ? standMarkeMitRegel : standMarke;
    std::copy(marke.begin(), marke.end(), b.begin());
    const std::array<uint32_t, 5> werte = {stand.idxSumme, stand.inhGroesse, stand.inhSumme, stand.vrsGroesse,
                                           stand.vrsSumme};
    for (std::size_t i = 0; i < werte.size(); ++i) setze32(b, standMarke.size() + 4 * i, int32_t(werte[i]));
    if (mitRegel) b[stelleRegel] = stand.jahrestagsregel;
    return b;
}

ty_Standbefund liesStand(std::span<const uint8_t> rest, ty_Satzstand& stand) {
    const bool mitRegel = beginntMit(rest, standMarkeMitRegel);
    if (!mitRegel && !beginntMit(rest, standMarke)) return ty_Standbefund::keiner;
    if (rest.size() != (mitRegel ? standGroesseMitRegel : standGroesse)) return ty_Standbefund::beschaedigt;
    auto wert = [&](std::size_t i) { return uint32_t(lies32(rest, standMarke.size() + 4 * i)); };
    stand = {wert(0), wert(1), wert(2), wert(3), wert(4), mitRegel ? rest[stelleRegel] : uint8_t(0)};
    return ty_Standbefund::gelesen;
}
