#pragma once
// The frame buffer as terminal cells of half blocks (two pixels each).
#include <array>
#include <cstdint>

#include "grafik/bildpuffer.h"
#include "tv/display/zellbild.h"

// Scales the frame buffer to spalten × (2 × zeilen) points: each point takes the colour that
// most of the pixels it covers have (the lower colour number on a tie). Colour 0 shows as the
// background colour; `palette` turns colour numbers into terminal colours. The size is cut to
// what the frame buffer can fill (at most 640 columns and 240 rows, at least 1 × 1).
ty_Zellbild rastereHalbbloecke(const ty_Bildpuffer& puffer, int16_t spalten, int16_t zeilen, uint8_t hintergrund,
                               const std::array<uint8_t, 16>& palette);
