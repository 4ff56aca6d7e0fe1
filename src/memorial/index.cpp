/*
 * Converts the index between memory and its stored image. liesAus and gibBytes use the same
 * offsets, so a change to one must be made in the other.
 */
#include "memorial/index.h"

#include "memorial/kleinendian.h"

namespace {

// The 403 cells of 8 bytes end at 3224; the three 4-byte fields from there fill the image to 3236.
constexpr std::size_t stelleFrei = anzahlZellen * 8;

}  // namespace

void ty_Index::leere() {
    zelle.fill(ty_Zelle{});
    inhaltFrei = -1;
    verweisFrei = -1;
    anzahl = 0;
}

void ty_Index::liesAus(std::span<const uint8_t, indexGroesse> b) {
    for (std::size_t i = 0; i < anzahlZellen; ++i) {
        zelle[i].inhaltKopf = lies32(b, i * 8);
        zelle[i].verweisKopf = lies32(b, i * 8 + 4);
    }
    inhaltFrei = lies32(b, stelleFrei);
    verweisFrei = lies32(b, stelleFrei + 4);
    anzahl = lies32(b, stelleFrei + 8);
}

std::array<uint8_t, indexGroesse> ty_Index::gibBytes() const {
    std::array<uint8_t, indexGroesse> b{};
    for (std::size_t i = 0; i < anzahlZellen; ++i) {
        setze32(b, i * 8, zelle[i].inhaltKopf);
        setze32(b, i * 8 + 4, zelle[i].verweisKopf);
    }
    setze32(b, stelleFrei, inhaltFrei);
    setze32(b, stelleFrei + 4, verweisFrei);
    setze32(b, stelleFrei + 8, anzahl);
    return b;
}
