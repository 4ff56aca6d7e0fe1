#pragma once
// A picture of the graphics screen as terminal cells: each cell shows two pixels as an upper
// half block, the upper one in the foreground colour, the lower one in the background.
#include <cstdint>
#include <vector>

struct ty_Halbblock {
    uint8_t oben = 0;  // terminal colour 0..15
    uint8_t unten = 0;
    bool operator==(const ty_Halbblock&) const = default;
};

struct ty_Zellbild {
    int16_t spalten = 0;
    int16_t zeilen = 0;
    std::vector<ty_Halbblock> zellen;  // row by row
    const ty_Halbblock& zelle(int16_t spalte, int16_t zeile) const {
        return zellen[std::size_t(zeile) * std::size_t(spalten) + std::size_t(spalte)];
    }
};
