#pragma once
// The frame buffer of the graphics screen: 640 × 480 pixels of 16 colours, one byte per pixel.
#include <cstdint>
#include <vector>

inline constexpr int16_t kBildBreite = 640;
inline constexpr int16_t kBildHoehe = 480;
inline constexpr int16_t kFarbenzahl = 16;

class ty_Bildpuffer {
public:
    ty_Bildpuffer() : pixel_(std::size_t(kBildBreite) * kBildHoehe, 0) {}

    static bool imBild(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < kBildBreite && y < kBildHoehe; }
    // Pixels outside the screen are dropped on writing and read as 0.
    void setze(int32_t x, int32_t y, uint8_t farbe) {
        if (imBild(x, y)) pixel_[index(x, y)] = uint8_t(farbe % kFarbenzahl);
    }
    uint8_t gib(int32_t x, int32_t y) const { return imBild(x, y) ? pixel_[index(x, y)] : 0; }
    // Fills the rectangle (inclusive corners), clipped to the screen.
    void fuelle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t farbe);

private:
    static std::size_t index(int32_t x, int32_t y) { return std::size_t(y) * kBildBreite + std::size_t(x); }
    std::vector<uint8_t> pixel_;
};
