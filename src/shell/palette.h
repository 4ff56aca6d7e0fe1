#pragma once
// The screen palettes of the program: colour, black and white, monochrome.
#include <cstdint>
#include <string>

// The palette of a screen mode (0 colour, 1 black and white, 2 monochrome) with its shadow and
// markers; colour only when `farbeMoeglich`. False when colour was refused.
bool setzeBildschirmpalette(int16_t modus, bool farbeMoeglich);
// The settings line for a palette and the summer-time switch ("Einstellungen:S-").
std::string gibEinstellungszeile(uint16_t palette, bool sommerzeitAutomatisch);
