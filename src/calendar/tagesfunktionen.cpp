/*
 * Converts between day of the year and day and month, and derives weekdays and week numbers.
 * gibTageVorMonat is the base: gibMonat, gibTagImMonat and gibTagImJahrVon build on it and must be
 * given the same leap kind to invert one another. Weekdays within a year come from its Sunday
 * letter, those of a running day count from the remainder by seven.
 */
#include "calendar/tagesfunktionen.h"

#include "calendar/kalender.h"

namespace {

// Month lengths of a common year; February and the reform October are adjusted by leap kind.
constexpr std::array<int16_t, 13> monatslaengen{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Remainder that is never negative, so that days before the year still get a weekday 1..7.
int32_t modulo7(int32_t x) {
    int32_t r = x % 7;
    return r < 0 ? r + 7 : r;
}

}  // namespace

int16_t gibTageVorMonat(int16_t monat, uint8_t t) {
    // Starts from 30 days a month and corrects. August in a common year: 210 + (8 - 3) / 2 = 212.
    int16_t c = 30 * monat - 30;
    if (monat > 2 && t == jtSchaltjahr) c += 1;
    if (monat > 10 && t == jtReformjahr) c -= 10;
    if (monat == 3) c -= 1;
    // February and July both need one extra day, which 6 yields: (6 - 3) / 2 = 1.
    int16_t m = (monat == 2 || monat == 7) ? 6 : monat;
    if (m > 5) c += (m - 3) / 2;
    return c;
}

int16_t gibMonatslaenge(int16_t monat, uint8_t t) {
    if (monat < 1 || monat > 12) return 0;
    if (monat == 2 && t == jtSchaltjahr) return 29;
    if (monat == 10 && t == jtReformjahr) return 21;
    return monatslaengen[monat];
}

int16_t gibMonat(int16_t tagImJahr, uint8_t t) {
    // The estimate can be one too high but not too low. Day 59 of a common year gives 3, yet 59
    // days precede March, so it drops to 2.
    int16_t m = tagImJahr / 29 + 1;
    if (gibTageVorMonat(m, t) >= tagImJahr) m -= 1;
    return m;
}

int16_t gibTagImMonat(int16_t tagImJahr, uint8_t t) {
    int16_t m = gibMonat(tagImJahr, t);
    int16_t d = tagImJahr - gibTageVorMonat(m, t);
    // In the reform October the 4th is followed by the 15th, so its fifth day is numbered 15.
    // gibTagImJahrVon takes the ten off again.
    if (t == jtReformjahr && m == 10 && d > 4) d += 10;
    return d;
}

int16_t gibTagImJahrVon(int16_t tag, int16_t monat, uint8_t t) {
    int16_t n = tag + gibTageVorMonat(monat, t);
    if (t == jtReformjahr && monat == 10 && tag > 4) n -= 10;
    return n;
}

int16_t gibWochentag(int16_t tagImJahr, char sonntagsbuchstabe) {
    // For letter A, day 1 gives 1 - 65 + 71 = 7, remainder 0, weekday 1: Sunday.
    return static_cast<int16_t>(modulo7(tagImJahr - sonntagsbuchstabe + 71) + 1);
}

int16_t gibSonntagNach(int16_t tagImJahr, char sonntagsbuchstabe) {
    int16_t f = sonntagsbuchstabe - 64;
    if (f > tagImJahr) return f;
    return ((tagImJahr - f) / 7 + 1) * 7 + f;
}

int16_t gibKalenderwoche(int16_t tagImJahr, int16_t jahr) {
    char s = kalGregorianisch.gibSonntagsbuchstabe(jahr);
    // The Monday after the first Sunday, moved into -2..4, is the Monday of week 1, the week
    // holding 4 January.
    int16_t w0 = s - 63;
    if (w0 > 4) w0 -= 7;
    if (tagImJahr < w0) {
        int16_t vorjahr = jahr - 1;
        return gibKalenderwoche(kalGregorianisch.gibJahreslaenge(vorjahr), vorjahr);
    }
    int16_t k = (tagImJahr - w0) / 7 + 1;
    // If the following Monday lies after 4 January of the next year, this week is already its week
    // 1. Day 365 of 2024: w0 = 1, k = 53, and 372 > 370.
    if (k * 7 + w0 > kalGregorianisch.gibJahreslaenge(jahr) + 4) return 1;
    return k;
}

int16_t gibWochentagVon(int32_t tageszahl) { return static_cast<int16_t>(((tageszahl + 1) % 7 + 7) % 7 + 1); }

int16_t gibZweiwochenzyklus(int32_t tageszahl) { return (tageszahl + 1) % 14 < 7 ? 1 : 2; }
