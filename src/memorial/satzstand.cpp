#include "memorial/satzstand.h"

#include "memorial/kleinendian.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view standMarke = "TMSTAND1";

constexpr std::array<uint32_t, 256> crcTabelle = [] {
    std::array<uint32_t, 256> tabelle{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tabelle[i] = c;
    }
    return tabelle;
}();

}  // namespace

uint32_t gibPruefsumme(std::span<const uint8_t> bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes) c = crcTabelle[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

ty_Satzstand berechneStand(std::span<const uint8_t> index, std::span<const uint8_t> inhalte,
                           std::span<const uint8_t> verweise) {
    return {gibPruefsumme(index), uint32_t(inhalte.size()), gibPruefsumme(inhalte), uint32_t(verweise.size()),
            gibPruefsumme(verweise)};
}

std::array<uint8_t, standGroesse> gibStandBytes(const ty_Satzstand& stand) {
    std::array<uint8_t, standGroesse> b{};
    std::copy(standMarke.begin(), standMarke.end(), b.begin());
    const std::array<uint32_t, 5> werte = {stand.idxSumme, stand.inhGroesse, stand.inhSumme, stand.vrsGroesse,
                                           stand.vrsSumme};
    for (std::size_t i = 0; i < werte.size(); ++i) setze32(b, standMarke.size() + 4 * i, int32_t(werte[i]));
    return b;
}

ty_Standbefund liesStand(std::span<const uint8_t> rest, ty_Satzstand& stand) {
    const std::size_t vergleich = std::min(rest.size(), standMarke.size());
    if (rest.empty() || !std::equal(rest.begin(), rest.begin() + std::ptrdiff_t(vergleich), standMarke.begin()))
        return ty_Standbefund::keiner;
    if (rest.size() != standGroesse) return ty_Standbefund::beschaedigt;
    auto wert = [&](std::size_t i) { return uint32_t(lies32(rest, standMarke.size() + 4 * i)); };
    stand = {wert(0), wert(1), wert(2), wert(3), wert(4)};
    return ty_Standbefund::gelesen;
}
