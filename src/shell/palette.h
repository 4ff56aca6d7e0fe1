#pragma once
// The screen palettes of the program: colour, black and white, monochrome.
#include <cstdint>
#include <string>
#include <string_view>

// The palette of a screen mode (0 colour, 1 black and white, 2 monochrome) with its shadow and
// markers; colour only when `farbeMoeglich`. False when colour was refused.
bool setzeBildschirmpalette(int16_t modus, bool farbeMoeglich);
// The seconds of rest before the screen saver starts when the settings line names none.
inline constexpr int32_t kStandardSchonerWartezeit = 300;
inline constexpr int32_t kGroessteSchonerWartezeit = 9999;

// The settings line for a palette, the summer-time switch and the saver's delay
// ("Einstellungen:S-", "Einstellungen:F+60"); the default delay is not written, 0 turns the saver
// off.
std::string gibEinstellungszeile(uint16_t palette, bool sommerzeitAutomatisch,
                                 int32_t schonerWartezeit = kStandardSchonerWartezeit);
// The saver's delay of a settings line: the digits behind mode letter and switch, else the
// default.
int32_t gibSchonerWartezeit(std::string_view einstellungen);
