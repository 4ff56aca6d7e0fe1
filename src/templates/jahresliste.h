#pragma once
// Years of a range that meet a condition: Easter on a given date (Gregorian or Julian
// reckoning), a given postponement of the Jewish new year, a given type of Jewish year.
#include <cstdint>
#include <ostream>
#include <string>

// Conditions, in the order of the dialog's radio buttons.
enum ty_Bedingung : int16_t {
    bgOsternGregorianisch = 0,
    bgOsternJulianisch = 1,
    bgDechija = 2,
    bgJuedischeJahre = 3,
};
inline constexpr int anzahlBedingungen = 4;

// Entries of the list offered for a condition: 35 Easter dates or 6 texts.
int16_t gibBedingungslistenlaenge(ty_Bedingung art);

// Whether year jahr qualifies for condition art with the 1-based list entry n.
bool erfuelltBedingung(int16_t jahr, ty_Bedingung art, int16_t n);

// The title of the list window (code page 437, at most 80 characters).
std::string gibJahreslistenTitel(ty_Bedingung art, int16_t n);

// Writes the qualifying years from von to bis (none when von > bis), each right-aligned in 7
// columns, a line end after every ten; the last line keeps no line end when it is not full.
void schreibeJahresliste(std::ostream& aus, ty_Bedingung art, int16_t n, int16_t von, int16_t bis);
