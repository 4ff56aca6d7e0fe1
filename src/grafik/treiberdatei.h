#pragma once
// The driver file "EGAVGA.BGI" of the graphics layer: a short text of our own that names the
// resolution and the terminal colour (0..15, the ANSI order) of each of the 16 colours.
//
//   TAGMERK Grafiktreiber
//   Aufloesung 640 480
//   Palette 0 4 2 6 1 5 3 7 8 12 10 14 9 13 11 15
//
// Lines beginning with "#" and empty lines are ignored.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr std::string_view kTreiberKennung = "TAGMERK Grafiktreiber";
// Larger files are not driver files of ours.
inline constexpr std::size_t kTreiberHoechstgroesse = 4096;

struct ty_Treiberdaten {
    // The terminal colour shown for each colour number of the frame buffer.
    std::array<uint8_t, 16> palette{};
};

// None for a text that is not a complete, valid driver file.
std::optional<ty_Treiberdaten> leseTreiberdaten(std::string_view inhalt);
