#pragma once
// One picture of the screen saver: a BMP file of 4 bits per pixel read into its pixel rows, drawn
// on the graphics screen and captured from it as an image for fast redrawing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ty_Grafik;

// The sizes that a buffer of the picture may have (the pixel rows of one 64 KB segment).
inline constexpr uint32_t kHoechsteDatengroesse = 65535;
// What must stay free beside a buffer of the picture.
inline constexpr std::size_t kBildReserve = 512;

class ty_Bild {
public:
    // Reads the picture; `ok` tells whether it is usable. A picture that cannot be opened, that is
    // not 4 bits per pixel, that needs more than kHoechsteDatengroesse bytes or does not fit on
    // the screen of `bibliothek`, for which memory is short, or that is shorter than its headers
    // say, is not usable.
    void lade(const std::string& name, const ty_Grafik& bibliothek);
    // Draws the pixel rows with the top left corner at (x, y), captures them into `abbild` and
    // takes (x, y) as the picture's position.
    void zeige(ty_Grafik& bibliothek, int16_t x, int16_t y);
    // Releases both buffers; the picture is no longer usable.
    void gibFrei();

    std::array<uint8_t, 14> dateikopf{};
    std::array<uint8_t, 40> infokopf{};
    std::vector<uint8_t> daten;   // pixel rows, top row first, zeilenBytes each
    std::vector<uint8_t> abbild;  // the drawn picture as an image of the graphics library
    uint32_t datenGroesse = 0;
    uint32_t abbildGroesse = 0;
    int16_t breite = 0;
    int16_t hoehe = 0;
    int16_t zeilenBytes = 0;
    int16_t x = 0;
    int16_t y = 0;
    bool ok = false;

private:
    uint32_t dateikopfWert(std::size_t stelle, std::size_t bytes) const;
    uint32_t infokopfWert(std::size_t stelle, std::size_t bytes) const;
    bool passt(uint16_t weite, uint16_t hoch, uint16_t bitsJePunkt, const ty_Grafik& bibliothek) const;
};
