/*
 * Scales the frame buffer to terminal cells: each cell half counts the colours of the pixels it
 * covers, takes the most frequent and turns it into a terminal colour.
 */
#include "grafik/halbbloecke.h"

#include <algorithm>

namespace {

// The most frequent colour of the pixels [x1, x2) × [y1, y2).
uint8_t haeufigsteFarbe(const ty_Bildpuffer& puffer, int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
    std::array<int32_t, kFarbenzahl> anzahl{};
    for (int32_t y = y1; y < y2; ++y)
        for (int32_t x = x1; x < x2; ++x) ++anzahl[puffer.gib(x, y)];
    // max_element returns the first of equal counts, hence the lower colour.
    return uint8_t(std::max_element(anzahl.begin(), anzahl.end()) - anzahl.begin());
}

}  // namespace

ty_Zellbild rastereHalbbloecke(const ty_Bildpuffer& puffer, int16_t spalten, int16_t zeilen, uint8_t hintergrund,
                               const std::array<uint8_t, 16>& palette) {
    ty_Zellbild bild;
    bild.spalten = std::clamp<int16_t>(spalten, 1, kBildBreite);
    // At 240 rows a cell still covers two pixel rows, so no half is ever empty.
    bild.zeilen = std::clamp<int16_t>(zeilen, 1, kBildHoehe / 2);
    bild.zellen.resize(std::size_t(bild.spalten) * std::size_t(bild.zeilen));
    const int32_t punktzeilen = 2 * bild.zeilen;
    // The background replaces colour 0 before the palette is applied: background 1 shows as
    // palette[1].
    auto terminalfarbe = [&](uint8_t farbe) { return palette[farbe == 0 ? hintergrund % kFarbenzahl : farbe]; };
    for (int32_t zeile = 0; zeile < bild.zeilen; ++zeile) {
        for (int32_t spalte = 0; spalte < bild.spalten; ++spalte) {
            // Multiplying before dividing lets neighbours share their borders without gaps or
            // overlaps. With 80 columns, column 1 covers pixels 8 to 15; with 25 rows, the first
            // cell splits at 9 and ends at 19, so its halves are 9 and 10 pixel rows high.
            const int32_t x1 = spalte * kBildBreite / bild.spalten;
            const int32_t x2 = (spalte + 1) * kBildBreite / bild.spalten;
            const int32_t y0 = 2 * zeile * kBildHoehe / punktzeilen;
            const int32_t y1 = (2 * zeile + 1) * kBildHoehe / punktzeilen;
            const int32_t y2 = (2 * zeile + 2) * kBildHoehe / punktzeilen;
            ty_Halbblock& zelle = bild.zellen[std::size_t(zeile) * std::size_t(bild.spalten) + std::size_t(spalte)];
            zelle.oben = terminalfarbe(haeufigsteFarbe(puffer, x1, x2, y0, y1));
            zelle.unten = terminalfarbe(haeufigsteFarbe(puffer, x1, x2, y1, y2));
        }
    }
    return bild;
}
