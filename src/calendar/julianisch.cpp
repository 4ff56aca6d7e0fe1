/*
 * Keeps a date and its church-year data in step from either side: berechneTageszahl starts from
 * day, month and year, berechneDatum from the day count, and both go through berechneJahresdaten.
 * Sunday letter, Easter and church year are kept under calendar and year and found again only when
 * one of these changes. schreiteFort moves on within the year using the kept values, while
 * setzeSonntag and setzeRoemisch turn a rule or a Roman code into a date.
 */
#include <string>

#include "calendar/datum.h"
#include "calendar/liturgisch.h"
#include "calendar/roemisch.h"
#include "calendar/tagesfunktionen.h"

ty_DatumJulianisch::ty_DatumJulianisch(int32_t tageszahl) { initialisiere(tageszahl); }

ty_DatumJulianisch::ty_DatumJulianisch(ty_Tagesangabe& eintrag) { initialisiereMitEintrag(eintrag); }

void ty_DatumJulianisch::verbindeKalender() { kalender = &kalJulianisch; }

bool ty_DatumJulianisch::setzeMonatsende(int16_t jahr) {
    // Year 4 is a leap year, so February without a year ends on the 29th, the one month end that
    // returns true.
    if (jahr == 0) jahr = 4;
    eintrag->tag = gibMonatslaenge(monat(), kalender->gibJahrestyp(jahr));
    // October of the reform year has 21 days, but the last of them is numbered 31.
    if (eintrag->tag == 21) eintrag->tag = 31;
    return eintrag->tag == 29;
}

void ty_DatumJulianisch::berechneTageszahl() {
    // Must come first: berechneJahresdaten reads jahrestyp without setting it.
    jahrestyp = kalender->gibJahrestyp(jahr());
    tagImJahr = gibTagImJahrVon(tag(), monat(), jahrestyp);
    julianischerTag = kalender->gibTageszahl(tagImJahr, jahr());
    berechneJahresdaten();
}

void ty_DatumJulianisch::berechneJahresdaten() {
    if (jahresdaten_.kalender != kalender || jahresdaten_.jahr != jahr()) {
        jahresdaten_.kalender = kalender;
        jahresdaten_.jahr = jahr();
        jahresdaten_.sonntagsbuchstabe = kalender->gibSonntagsbuchstabe(jahr());
        jahresdaten_.ostergrenze = kalender->gibOstergrenze(jahr());
        jahresdaten_.ostern = gibSonntagNach(jahresdaten_.ostergrenze + 13, jahresdaten_.sonntagsbuchstabe);
        jahresdaten_.kirchenjahr =
            gibKirchenjahr(jahresdaten_.sonntagsbuchstabe, kalender->gibJahrestyp(jahr()), jahresdaten_.ostern);
    }
    sonntagsbuchstabe = jahresdaten_.sonntagsbuchstabe;
    ostergrenze = jahresdaten_.ostergrenze;
    ostern = jahresdaten_.ostern;
    tagImJahr = gibTagImJahrVon(tag(), monat(), jahrestyp);
    // An end of 0 makes the next call look the span up again; one kept from another year could
    // otherwise seem to hold this day.
    kirchenzeitBis_ = 0;
    setzeKirchenjahrWoche();
    wochentag = gibWochentag(tagImJahr, sonntagsbuchstabe);
    julianischerTag = kalender->gibTageszahl(tagImJahr, jahr());
}

void ty_DatumJulianisch::setzeKirchenjahrWoche() {
    if (tagImJahr < kirchenzeitVon_ || tagImJahr >= kirchenzeitBis_) {
        const ty_Kirchenzeitspanne spanne = gibKirchenzeitspanne(tagImJahr, jahresdaten_.kirchenjahr);
        kirchenzeit_ = spanne.zeit;
        // The span is kept from the current day rather than from its real start, so an earlier day
        // is looked up anew. The end is exclusive.
        kirchenzeitVon_ = tagImJahr;
        kirchenzeitBis_ = spanne.ende;
    }
    kirchenjahrWoche = gibKirchenjahrWocheIn(tagImJahr, kirchenzeit_, jahresdaten_.kirchenjahr);
}

void ty_DatumJulianisch::berechneDatum() {
    int16_t y = kalender->gibJahr(julianischerTag);
    tagImJahr = kalender->gibTagImJahr(julianischerTag);
    jahrestyp = kalender->gibJahrestyp(y);
    // The entry has to be taken over before berechneJahresdaten, which reads day, month and year
    // from it.
    uebernimmEintrag(gibTagImMonat(tagImJahr, jahrestyp), gibMonat(tagImJahr, jahrestyp), y, 0);
    berechneJahresdaten();
    // The day count of the next 1 January: that of this year's first day plus the length of the
    // year.
    setzeSchrittgrenze(julianischerTag - tagImJahr + 1 + jahreslaenge[jahrestyp]);
}

void ty_DatumJulianisch::schreiteFort() {
    // Every month has at least 28 days (October of the reform year jumps from the 4th to the
    // 15th): before the 28th the next day is in the same month.
    if (eintrag->tag < 28 && !(jahrestyp == jtReformjahr && eintrag->monat == 10)) {
        ++eintrag->tag;
    } else {
        eintrag->tag = gibTagImMonat(tagImJahr, jahrestyp);
        eintrag->monat = gibMonat(tagImJahr, jahrestyp);
    }
    setzeKirchenjahrWoche();
    wochentag = gibWochentag(tagImJahr, sonntagsbuchstabe);
}

// A day of the year outside the year (only for inputs the checks reject) is carried into the
// neighbouring year through the day count instead of becoming a month 0 or 13.
void ty_DatumJulianisch::setzeSonntag(int16_t regel, int16_t x) {
    std::string meldung;
    setzeSchrittgrenze(0);
    // Works with the year type, Sunday letter and Easter of the current year, so the date must
    // have been computed before.
    int16_t n = gibFesttag(regel, x, jahrestyp, sonntagsbuchstabe, ostern, meldung);
    if (n < 1 || n > jahreslaenge[jahrestyp]) {
        setzeTageszahl(kalender->gibTageszahl(n, jahr()));
        return;
    }
    eintrag->tag = gibTagImMonat(n, jahrestyp);
    eintrag->monat = gibMonat(n, jahrestyp);
    berechneTageszahl();
}

void ty_DatumJulianisch::setzeRoemisch(int16_t n, int16_t code, int16_t jahr) {
    // The type of the year being set, not of the current date, since the day a code stands for can
    // depend on it.
    uint8_t t = kalender->gibJahrestyp(jahr);
    setzeDatum(gibRoemTagAusCode(n, code, t), gibRoemMonatAusCode(n, code), jahr);
}
