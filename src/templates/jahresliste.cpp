/*
 * Tests single years against a condition and builds the list and its title from the same pair of
 * condition and entry number n. What n means depends on the condition: days after 21 March for the
 * Easter dates, a code plus 1 for the two Jewish conditions. schreibeJahresliste asks
 * erfuelltBedingung about each year of its range and keeps the column count itself.
 */
#include "templates/jahresliste.h"

#include <algorithm>
#include <array>
#include <iomanip>

#include "calendar/juedisch.h"
#include "calendar/kalender.h"
#include "calendar/kalendertexte.h"
#include "calendar/tagesfunktionen.h"
#include "dos/codepage.h"
#include "templates/musterdatei.h"

namespace {

constexpr std::size_t kTitelHoechstlaenge = 80;
constexpr int kSpaltenbreite = 7;
constexpr int kZeilenbreite = 70;

bool osternAm(int16_t jahr, const ty_Kalender& kal, int16_t n) {
    const uint8_t t = kal.gibJahrestyp(jahr);
    // Entry 1 is 22 March and entry 35 is 25 April. Both sides are days of the year jahr, so the
    // year type t has to enter the sum or leap years would be off by one.
    return gibOstersonntag(jahr, kal) == gibTagImJahrVon(21, 3, t) + n;
}

// Entry n of a six-entry table, or an empty text outside it.
std::string eintrag(const std::array<std::string, 6>& tabelle, int16_t n) {
    if (n < 1 || n > 6) return {};
    return tabelle[static_cast<std::size_t>(n - 1)];
}

}  // namespace

int16_t gibBedingungslistenlaenge(ty_Bedingung art) {
    return art == bgOsternGregorianisch || art == bgOsternJulianisch ? 35 : 6;
}

bool erfuelltBedingung(int16_t jahr, ty_Bedingung art, int16_t n) {
    switch (art) {
        case bgOsternGregorianisch: return osternAm(jahr, kalGregorianisch, n);
        case bgOsternJulianisch: return osternAm(jahr, kalJulianisch, n);
        case bgDechija: return gibDechija(jahr) == n - 1;
        case bgJuedischeJahre: return gibJuedJahrestyp(gibJuedJahreslaenge(jahr)) == n - 1;
    }
    return false;
}

std::string gibJahreslistenTitel(ty_Bedingung art, int16_t n) {
    std::string titel;
    const std::string osterdatum = n >= 1 && n <= 35 ? osterdaten()[static_cast<std::size_t>(n - 1)] : std::string();
    switch (art) {
        case bgOsternGregorianisch: titel = "Gregorianische Jahre mit Ostern am " + osterdatum; break;
        case bgOsternJulianisch: titel = "Julianische Jahre mit Ostern am " + osterdatum; break;
        case bgDechija:
            titel = n == 6 ? "Jüdische Jahresanfänge ohne Dechija"_cp
                           : "Jüdische Jahresanfänge mit "_cp + eintrag(dechijaTexte(), n);
            break;
        case bgJuedischeJahre: titel = "Jüdische Jahre, die "_cp + eintrag(juedJahrestypTexte(), n) + " sind"; break;
    }
    if (titel.size() > kTitelHoechstlaenge) titel.resize(kTitelHoechstlaenge);
    return titel;
}

void schreibeJahresliste(std::ostream& aus, ty_Bedingung art, int16_t n, int16_t von, int16_t bis) {
    int spalte = 0;
    // The counter is wider than bis: with bis = 32767 an int16_t could never exceed it and the
    // loop would not end.
    for (int32_t jahr = von; jahr <= bis; ++jahr) {
        if (!erfuelltBedingung(static_cast<int16_t>(jahr), art, n)) continue;
        aus << std::setw(kSpaltenbreite) << jahr;
        spalte += kSpaltenbreite;
        if (spalte >= kZeilenbreite) {
            aus << kZeilenende;
            spalte = 0;
        }
    }
}
