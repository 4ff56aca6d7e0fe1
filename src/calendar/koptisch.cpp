/*
 * Converts between day numbers and Coptic dates. The day of the year links both ways:
 * zyklusKoptisch relates it to the day number and year, and the free functions split it into
 * months of 30 days. Stepping through a year needs this split alone, so berechneDatum sets the
 * next 1 Tut as the limit.
 */
#include "calendar/koptisch.h"

#include "calendar/zykluskalender.h"

namespace {

constexpr int16_t monatEpagomen = 13;

}  // namespace

// Day 360 gives 359 / 30 + 1 = 12, day 361 gives 13.
int16_t gibKoptMonat(int16_t tagImJahr) { return (tagImJahr - 1) / 30 + 1; }

int16_t gibKoptTagImMonat(int16_t tagImJahr, int16_t monat) { return tagImJahr - (monat - 1) * 30; }

int16_t gibKoptTagImJahr(int16_t tag, int16_t monat) { return (monat - 1) * 30 + tag; }

int16_t gibKoptMonatslaenge(int16_t monat, int16_t jahr) {
    if (monat < monatEpagomen) return 30;
    return zyklusKoptisch.istSchaltjahr(jahr) ? 6 : 5;
}

ty_DatumKoptisch::ty_DatumKoptisch(int32_t tageszahl) { initialisiere(tageszahl); }

ty_DatumKoptisch::ty_DatumKoptisch(ty_Tagesangabe& eintrag) { initialisiereMitEintrag(eintrag); }

void ty_DatumKoptisch::verbindeKalender() {}

// Going back from 1 Tut the common step has just set month 12; the year ends with the Epagomen.
bool ty_DatumKoptisch::setzeMonatsende(int16_t jahr) {
    if (tagImJahr == 1) eintrag->monat = monatEpagomen;
    eintrag->tag = gibKoptMonatslaenge(monat(), jahr);
    // True just for the Epagomen of a leap year, since other lengths are 30 and 5.
    return eintrag->tag == 6;
}

void ty_DatumKoptisch::berechneTageszahl() {
    tagImJahr = gibKoptTagImJahr(tag(), monat());
    julianischerTag = zyklusKoptisch.gibTageszahl(tagImJahr, jahr());
}

void ty_DatumKoptisch::berechneJahresdaten() {}

void ty_DatumKoptisch::berechneDatum() {
    int16_t y = zyklusKoptisch.gibJahr(julianischerTag);
    tagImJahr = zyklusKoptisch.gibTagImJahr(julianischerTag, y);
    int16_t m = gibKoptMonat(tagImJahr);
    uebernimmEintrag(gibKoptTagImMonat(tagImJahr, m), m, y, 0);
    // Days before the era are counted anew each time.
    setzeSchrittgrenze(istGueltig() ? zyklusKoptisch.gibTageszahl(1, static_cast<int16_t>(y + 1)) : 0);
}

// Expects tagImJahr already moved on; the year stays untouched.
void ty_DatumKoptisch::schreiteFort() {
    int16_t m = gibKoptMonat(tagImJahr);
    eintrag->tag = gibKoptTagImMonat(tagImJahr, m);
    eintrag->monat = m;
}
