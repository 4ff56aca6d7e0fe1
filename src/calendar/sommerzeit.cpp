/*
 * Decides whether a Gregorian day and hour lie in summer time, and moves a clock time by one hour.
 * istSommerzeit finds both changeover Sundays as days of the year and compares the given day with
 * them; uebernimmUhrzeit calls it for a date object. The two shift functions change their
 * arguments in place and carry past midnight into the day and month, backwards also into the year.
 */
#include "calendar/sommerzeit.h"

#include "calendar/tagesfunktionen.h"

namespace {

// The last Sunday on or before a day of the year.
int16_t letzterSonntagBis(int16_t tagImJahr, char s) { return tagImJahr - gibWochentag(tagImJahr, s) + 1; }

}  // namespace

bool istSommerzeit(int16_t tagImJahr, int16_t jahr, int16_t stunde) {
    uint8_t k = kalGregorianisch.gibJahrestyp(jahr);
    char s = kalGregorianisch.gibSonntagsbuchstabe(jahr);
    // For 2024, 31 March is day 91 and a Sunday, so beginn is 91; 31 October is day 305, a
    // Thursday (5), so ende is 305 - 5 + 1 = 301.
    int16_t beginn = letzterSonntagBis(gibTagImJahrVon(31, 3, k), s);
    int16_t ende = letzterSonntagBis(gibTagImJahrVon(31, 10, k), s);
    if (tagImJahr < beginn || tagImJahr > ende) return false;
    if (tagImJahr == beginn) return stunde >= 2;
    if (tagImJahr == ende) return stunde < 3;
    return true;
}

void uebernimmUhrzeit(ty_DatumGregorianisch& d, const ty_Systemzeit& zeit) {
    d.stunde = zeit.stunde;
    d.minute = zeit.minute;
    d.sekunde = zeit.sekunde;
    // This reads the day and year already held by d, so they must be set before the call.
    d.sommerzeit = istSommerzeit(d.tagImJahr, d.jahr(), d.stunde);
}

void stundeVor(int16_t& tag, int16_t& monat, int16_t& stunde) {
    if (stunde < 23) {
        stunde += 1;
        return;
    }
    stunde = 0;
    if (tag < gibMonatslaenge(monat, jtGemeinjahr)) {
        tag += 1;
    } else {
        tag = 1;
        monat += 1;
    }
}

void stundeZurueck(int16_t& tag, int16_t& monat, int16_t& jahr, int16_t& stunde) {
    if (stunde > 0) {
        stunde -= 1;
        return;
    }
    stunde = 23;
    if (tag > 1) {
        tag -= 1;
        return;
    }
    monat -= 1;
    if (monat < 1) {
        monat = 12;
        jahr -= 1;
    }
    // The length is looked up after month and year have been stepped back, so hour 0 of 1 March
    // 2024 becomes hour 23 of 29 February.
    tag = gibMonatslaenge(monat, kalGregorianisch.gibJahrestyp(jahr));
}
