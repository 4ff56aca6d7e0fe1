#pragma once
// The frame buffer as terminal cells: each cell shows two pixels of the scaled-down picture as
// an upper half block, the upper one in the foreground colour, the lower one in the background.
#include <array>
#include <cstdint>
#include <vector>

#include "grafik/bildpuffer.h"

struct ty_Halbblock {
    uint8_t oben = 0;   // terminal colour 0..15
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

// Scales the frame buffer to spalten × (2 × zeilen) points: each point takes the colour that
// most of the pixels it covers have (the lower colour number on a tie). Colour 0 shows as the
// background colour; `palette` turns colour numbers into terminal colours. The size is cut to
// what the frame buffer can fill (at most 640 columns and 240 rows, at least 1 × 1).
ty_Zellbild rastereHalbbloecke(const ty_Bildpuffer& puffer, int16_t spalten, int16_t zeilen,
                               uint8_t hintergrund, const std::array<uint8_t, 16>& palette);
