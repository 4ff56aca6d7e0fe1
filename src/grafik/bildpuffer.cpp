/*
 * Fills rectangles in the frame buffer row by row, first cutting the corners to the screen.
 */
#include "grafik/bildpuffer.h"

#include <algorithm>

void ty_Bildpuffer::fuelle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t farbe) {
    x1 = std::max<int32_t>(x1, 0);
    y1 = std::max<int32_t>(y1, 0);
    x2 = std::min<int32_t>(x2, kBildBreite - 1);
    y2 = std::min<int32_t>(y2, kBildHoehe - 1);
    // Corners in reverse order or a rectangle wholly off screen leave nothing to fill.
    if (x1 > x2 || y1 > y2) return;
    for (int32_t y = y1; y <= y2; ++y)
        std::fill(pixel_.begin() + std::ptrdiff_t(index(x1, y)), pixel_.begin() + std::ptrdiff_t(index(x2, y)) + 1,
                  uint8_t(farbe % kFarbenzahl));
}
