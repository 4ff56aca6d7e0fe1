/*
 * Converts between day numbers and the tabular Islamic date. The year and the day within it come
 * from zyklusIslamisch; month and day of month follow by arithmetic from months of 30 and 29 days
 * by turns. berechneDatum does the full conversion, while schreiteFort renews only day and month
 * from tagImJahr.
 */
#include "calendar/islamisch.h"

#include "calendar/zykluskalender.h"

namespace {

constexpr int16_t ersatzjahr = 2;  // a leap year

}  // namespace

// (monat − 1) × 29.5 + 0.5 and (tag − 1) / 29.5, in whole numbers.
int16_t gibIslamTageVorMonat(int16_t monat) { return ((monat - 1) * 59 + 1) / 2; }

int16_t gibIslamMonat(int16_t tagImJahr) {
    int16_t m = (2 * (tagImJahr - 1)) / 59 + 1;
    // Day 355 of a leap year gives 708 / 59 + 1 = 13, but it is the 30th day of month 12.
    return m == 13 ? 12 : m;
}

int16_t gibIslamTagImMonat(int16_t tagImJahr, int16_t monat) { return tagImJahr - gibIslamTageVorMonat(monat); }

int16_t gibIslamTagImJahr(int16_t tag, int16_t monat) { return tag + gibIslamTageVorMonat(monat); }

int16_t gibIslamMonatslaenge(int16_t monat, int16_t jahr) {
    if (monat == 12 && zyklusIslamisch.istSchaltjahr(jahr)) return 30;
    return monat % 2 == 1 ? 30 : 29;
}

ty_DatumIslamisch::ty_DatumIslamisch(int32_t tageszahl) { initialisiere(tageszahl); }

ty_DatumIslamisch::ty_DatumIslamisch(ty_Tagesangabe& eintrag) { initialisiereMitEintrag(eintrag); }

void ty_DatumIslamisch::verbindeKalender() {}

bool ty_DatumIslamisch::setzeMonatsende(int16_t jahr) {
    // An entry without a year is treated as in a leap year, so month 12 ends on day 30 and the
    // result is true.
    if (jahr == 0) jahr = ersatzjahr;
    eintrag->tag = gibIslamMonatslaenge(monat(), jahr);
    return eintrag->tag == 30 && monat() == 12;
}

void ty_DatumIslamisch::berechneTageszahl() {
    tagImJahr = gibIslamTagImJahr(tag(), monat());
    julianischerTag = zyklusIslamisch.gibTageszahl(tagImJahr, jahr());
}

void ty_DatumIslamisch::berechneJahresdaten() {}

void ty_DatumIslamisch::berechneDatum() {
    int16_t y = zyklusIslamisch.gibJahr(julianischerTag);
    tagImJahr = zyklusIslamisch.gibTagImJahr(julianischerTag, y);
    int16_t m = gibIslamMonat(tagImJahr);
    uebernimmEintrag(gibIslamTagImMonat(tagImJahr, m), m, y, bereichIslamisch);
    // Days before the era are counted anew each time.
    setzeSchrittgrenze(istGueltig() ? zyklusIslamisch.gibTageszahl(1, static_cast<int16_t>(y + 1)) : 0);
}

void ty_DatumIslamisch::schreiteFort() {
    int16_t m = gibIslamMonat(tagImJahr);
    eintrag->tag = gibIslamTagImMonat(tagImJahr, m);
    eintrag->monat = m;
}
