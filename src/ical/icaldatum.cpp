#include "ical/icaldatum.h"

#include <libical/ical.h>

#include "calendar/tagesfunktionen.h"

namespace {

// The Gregorian rule for every year: the system's own calendar is Julian before 1582.
bool istSchaltjahr(int32_t jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

}  // namespace

// The day count in 400-year cycles counted from 1 March 4801 BC, so that leap days end a year.
ty_Icaldatum gibIcaldatum(int32_t tageszahl) {
    const int64_t a = int64_t(tageszahl) + 32044;
    const int64_t b = (4 * a + 3) / 146097;
    const int64_t c = a - 146097 * b / 4;
    const int64_t d = (4 * c + 3) / 1461;
    const int64_t e = c - 1461 * d / 4;
    const int64_t m = (5 * e + 2) / 153;
    return {int32_t(100 * b + d - 4800 + m / 10), int32_t(m + 3 - 12 * (m / 10)), int32_t(e - (153 * m + 2) / 5 + 1)};
}

int32_t gibTageszahl(const ty_Icaldatum& datum) {
    const int64_t a = (14 - datum.monat) / 12;
    const int64_t y = int64_t(datum.jahr) + 4800 - a;
    const int64_t m = datum.monat + 12 * a - 3;
    return int32_t(datum.tag + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045);
}

bool istGueltig(const ty_Icaldatum& datum) {
    if (datum.monat < 1 || datum.monat > 12 || datum.tag < 1) return false;
    return datum.tag <= gibMonatslaenge(int16_t(datum.monat), istSchaltjahr(datum.jahr) ? jtSchaltjahr : jtGemeinjahr);
}

icaltimetype alsIcalTag(int32_t tageszahl) {
    const ty_Icaldatum d = gibIcaldatum(tageszahl);
    icaltimetype t = icaltime_null_date();
    t.year = d.jahr;
    t.month = d.monat;
    t.day = d.tag;
    return t;
}
