/*
 * Converts between a day count and the day, month and year of the Jewish calendar by arithmetic on
 * the molad of Tischri. A year number gives the months before it and from them the molad;
 * gibDechija postpones it to 1 Tischri, and the distance between two such days is the year length
 * on which the month arithmetic rests. findeJahr goes the other way, stepping forward until a year
 * holds the day. ty_DatumJuedisch keeps the year last found, so that berechneDatum searches only
 * when the day lies outside it.
 */
#include "calendar/juedisch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int32_t moladJahrEins = 51840 + 5400 + 204;  // day 2, 5 hours, 204 parts
// The remainder after whole weeks: 12 months last 354 days 8 hours 876 parts, and 354 days leave
// 4, so 4 * 25920 + 8 * 1080 + 876 = 113196.
constexpr int32_t ueberschussGemeinjahr = 113196;      // 12 months beyond whole weeks, in parts
constexpr int32_t ueberschussSchaltjahr = 152869;      // 13 months
constexpr int32_t ueberschussZyklus = 69715;           // 235 months

// Days added to the molad day by each postponement code.
constexpr std::array<int16_t, 6> dechijaTage{1, 1, 2, 2, 1, 0};

constexpr int16_t ersatzjahr = 3765;  // a leap year of 385 days: every month at its longest

// Leap years before year c of its cycle.
int32_t schaltjahreVorher(int16_t c) { return (7 * (c - 1) + 1) / 19; }

bool istVoll(int16_t laenge) { return laenge == 355 || laenge == 385; }
bool istMangelhaft(int16_t laenge) { return laenge == 353 || laenge == 383; }
bool istSchaltjahreslaenge(int16_t laenge) { return laenge >= 383; }

// The month arithmetic for a year of known length.
int16_t tageVorMonat(int16_t monat, int16_t laenge) {
    int16_t zusatz = 0;
    if (monat == 13) {
        monat = 6;
        zusatz = 30;
    }
    // Months alternate between 30 and 29 days, so the truncated product gives 0, 30, 59, 89 and so
    // on; the lines below add what the year length changes. Nisan in a year of 385 days: 177 + 1 +
    // 30 = 208.
    int16_t v = static_cast<int16_t>(std::trunc((monat - 1) * 29.5 + 0.5)) + zusatz;
    if (monat > 2 && istVoll(laenge)) v += 1;
    if (monat > 3 && istMangelhaft(laenge)) v -= 1;
    if (monat > 6 && istSchaltjahreslaenge(laenge)) v += 30;
    return v;
}

int16_t monatslaenge(int16_t monat, int16_t laenge) {
    switch (monat) {
        case 1:
        case 5:
        case 7:
        case 9:
        case 11: return 30;
        case 4:
        case 8:
        case 10:
        case 12:
        case 13: return 29;
        case 2: return istVoll(laenge) ? 30 : 29;
        case 3: return istMangelhaft(laenge) ? 29 : 30;
        case 6: return istSchaltjahreslaenge(laenge) ? 30 : 29;
        default: return 0;
    }
}

int16_t monatImJahr(int16_t t, int16_t laenge) {
    // No month is shorter than 29 days, so the estimate is never too low and the loop need only go
    // down. It is capped at 12 because 13 means WeAdar, which lies before Nisan.
    int16_t m = t / 29 + 1;
    if (m > 12) m = 12;
    while (tageVorMonat(m, laenge) >= t) m -= 1;
    // The loop stops at Adar for days of WeAdar: day 179 of a year of 384 days is 31 days past the
    // 148 before Adar, hence 1 WeAdar.
    if (m == 6 && t - tageVorMonat(6, laenge) > 30) return 13;
    return m;
}

int16_t tagImMonat(int16_t t, int16_t monat, int16_t laenge) {
    int16_t d = t - tageVorMonat(monat, laenge);
    return d > 30 ? d - 30 : d;
}

// The year holding a JDN, searched forward from y0, with its day of the year and length.
struct ty_Jahresfund {
    int16_t jahr;
    int16_t tagImJahr;
    int16_t laenge;
    int32_t neujahr;
};

// y0 must not lie after the year sought: r would then be below 1, pass the test at once and be
// returned as the day of the year.
ty_Jahresfund findeJahr(int32_t tageszahl, int16_t y0) {
    int16_t y = y0;
    int32_t neujahr = gibRoschHaschanah(y);
    for (;;) {
        int32_t naechstes = gibRoschHaschanah(y + 1);
        int32_t r = tageszahl - neujahr + 1;
        if (naechstes - neujahr >= r) {
            return {y, static_cast<int16_t>(r), static_cast<int16_t>(naechstes - neujahr), neujahr};
        }
        y += 1;
        neujahr = naechstes;
    }
}

}  // namespace

int16_t gibJuedJahr(int16_t gregJahr) { return gregJahr + 3760; }

int32_t gibZyklenVorher(int16_t y) { return (y - 1) / 19; }

int16_t gibJahrImZyklus(int16_t y) {
    int16_t c = y % 19;
    return c == 0 ? 19 : c;
}

int32_t gibMonateVorher(int16_t y) {
    int16_t c = gibJahrImZyklus(y);
    return 235 * gibZyklenVorher(y) + 12 * (c - 1) + schaltjahreVorher(c);
}

bool istJuedSchaltjahr(int16_t y) { return gibMonateVorher(y + 1) - gibMonateVorher(y) != 12; }

int32_t gibMoladCirca(int16_t y) {
    return static_cast<int32_t>(
               std::trunc(gibMonateVorher(y) * 29.530594135809 + 2.0 + 0.208333333333 + 0.00787037037037)) +
           347996;
}

// The sum leaves out whole weeks, so only the weekday and the time of day can be read from it; the
// day count itself comes from gibMoladCirca.
int32_t gibMoladTeile(int16_t y) {
    int16_t c = gibJahrImZyklus(y);
    int32_t k = schaltjahreVorher(c);
    int32_t n = c - k - 1;
    return moladJahrEins + n * ueberschussGemeinjahr + k * ueberschussSchaltjahr +
           gibZyklenVorher(y) * ueberschussZyklus;
}

int16_t gibDechija(int16_t y) {
    int32_t x = gibMoladTeile(y);
    int32_t w = (x / teileProTag) % 7;
    int32_t r = x % teileProTag;
    int32_t h = r / teileProStunde;
    // w counts from Saturday = 0, so 1, 4 and 6 are Sunday, Wednesday and Friday, on which 1
    // Tischri may not fall. From 18 hours the day moves on by one; from 0, 3 or 5 that would land
    // on a barred day, so it moves by two.
    if (w == 1 || w == 4 || w == 6) return dechijaAdu;
    if ((w == 0 || w == 3 || w == 5) && h >= 18) return dechijaJachUndAdu;
    if (h >= 18) return dechijaJach;
    // 9924 parts are 9 hours 204 parts. This Tuesday moves by two days, since Wednesday is barred.
    if (!istJuedSchaltjahr(y) && w == 3 && r >= 9924) return dechijaGatarad;
    if (istJuedSchaltjahr(y - 1) && w == 2 && r >= 16789) return dechijaBatutaqafat;
    return dechijaKeine;
}

int32_t gibMolad(int16_t y) {
    int32_t a = gibMoladCirca(y);
    int32_t w1 = (a + 2) % 7;
    int32_t w2 = (gibMoladTeile(y) / teileProTag) % 7;
    // The floating-point day can be off near a day boundary, so the exact weekday corrects it by
    // the shorter way round: w1 = 6 and w2 = 0 give -6, which becomes +1.
    int32_t d = w2 - w1;
    if (d > 3) d -= 7;
    if (d < -3) d += 7;
    return a + d;
}

int32_t gibRoschHaschanah(int16_t y) { return gibMolad(y) + dechijaTage[gibDechija(y)]; }

int16_t gibJuedJahreslaenge(int16_t y) { return static_cast<int16_t>(gibRoschHaschanah(y + 1) - gibRoschHaschanah(y)); }

int16_t gibJuedJahrestyp(int16_t laenge) { return laenge > 355 ? laenge - 353 - 27 : laenge - 353; }

int16_t gibJuedTageVorMonat(int16_t monat, int16_t y) { return tageVorMonat(monat, gibJuedJahreslaenge(y)); }

int16_t gibJuedMonatslaenge(int16_t monat, int16_t y) { return monatslaenge(monat, gibJuedJahreslaenge(y)); }

int16_t gibJuedMonat(int16_t tagImJahr, int16_t y) { return monatImJahr(tagImJahr, gibJuedJahreslaenge(y)); }

int16_t gibJuedTagImMonat(int16_t tagImJahr, int16_t monat, int16_t y) {
    return tagImMonat(tagImJahr, monat, gibJuedJahreslaenge(y));
}

int16_t gibJuedTagImJahr(int16_t tag, int16_t monat, int16_t y) { return tag + gibJuedTageVorMonat(monat, y); }

int32_t gibJuedTageszahl(int16_t tagImJahr, int16_t y) { return gibRoschHaschanah(y) - 1 + tagImJahr; }

int16_t gibJuedTagImJahrVon(int32_t tageszahl, int16_t y0) { return findeJahr(tageszahl, y0).tagImJahr; }

int16_t gibJuedJahrVon(int32_t tageszahl, int16_t y0) { return findeJahr(tageszahl, y0).jahr; }

// The date object.

ty_DatumJuedisch::ty_DatumJuedisch(int32_t tageszahl) { initialisiere(tageszahl); }

ty_DatumJuedisch::ty_DatumJuedisch(ty_Tagesangabe& eintrag) { initialisiereMitEintrag(eintrag); }

void ty_DatumJuedisch::verbindeKalender() {}

bool ty_DatumJuedisch::geheTagZurueck(int16_t& jahr) {
    // 31 Adar is the same day of the year as 1 WeAdar (148 + 31 = 178 + 1), and 30 WeAdar the same
    // as 1 Nisan. Rewritten like this, the day handed to ty_Datum is above 1 and the step back
    // stays inside one month.
    if (tag() == 1 && monat() == 13) {
        eintrag->tag = 31;
        eintrag->monat = 6;
    } else if (tag() == 1 && monat() == 7 && jahr != 0 && gibJuedJahreslaenge(jahr) >= 383) {
        eintrag->tag = 30;
        eintrag->monat = 13;
    }
    return ty_Datum::geheTagZurueck(jahr);
}

bool ty_DatumJuedisch::setzeMonatsende(int16_t jahr) {
    if (jahr == 0) jahr = ersatzjahr;
    eintrag->tag = gibJuedMonatslaenge(monat(), jahr);
    // True for a 30th that other years lack. Without a year, ersatzjahr gives months 2, 3 and 6
    // their 30 days.
    return eintrag->tag == 30 && (monat() == 2 || monat() == 3 || monat() == 6);
}

// The date is always rebuilt from the day count, which also carries a day beyond the end of its
// month into the next month.
void ty_DatumJuedisch::berechneTageszahl() {
    tagImJahr = gibJuedTagImJahr(tag(), monat(), jahr());
    julianischerTag = gibJuedTageszahl(tagImJahr, jahr());
    loeseEintrag();
    berechneDatum();
}

void ty_DatumJuedisch::berechneJahresdaten() {
    if (am1Januar_.jahr != jahrAm1Januar) {
        am1Januar_ = {jahrAm1Januar, gibMoladTeile(jahrAm1Januar), gibJuedJahreslaenge(jahrAm1Januar)};
    }
    charakter = am1Januar_.charakter;
    jahreslaengeAm1Januar = am1Januar_.laenge;
}

// The search from the year current on 1 January always ends in the one year that holds the
// day, so the year last found serves whenever it holds the day.
void ty_DatumJuedisch::berechneDatum() {
    const int16_t gregJahr = kalGregorianisch.gibJahr(julianischerTag);
    jahrAm1Januar = gibJuedJahr(gregJahr);
    // Before the first search laenge is 0, so the range is empty and findeJahr runs.
    bool imJahr = jahr_.jahr >= jahrAm1Januar && julianischerTag >= jahr_.neujahr &&
                  julianischerTag < jahr_.neujahr + jahr_.laenge;
    if (!imJahr) {
        ty_Jahresfund fund = findeJahr(julianischerTag, jahrAm1Januar);
        jahr_ = {fund.jahr, fund.neujahr, fund.laenge};
    }
    tagImJahr = static_cast<int16_t>(julianischerTag - jahr_.neujahr + 1);
    juedJahr = jahr_.jahr;
    int16_t m = monatImJahr(tagImJahr, jahr_.laenge);
    uebernimmEintrag(tagImMonat(tagImJahr, m, jahr_.laenge), m, juedJahr, bereichJuedisch);
    berechneJahresdaten();
    // The year current on 1 January changes with the Gregorian year as well.
    const int32_t gregNeujahr = kalGregorianisch.gibTageszahl(1, static_cast<int16_t>(gregJahr + 1));
    setzeSchrittgrenze(std::min(jahr_.neujahr + jahr_.laenge, gregNeujahr));
}

// tagImJahr must already stand on the new day. The year and its data stay untouched, so this holds
// only below the limit set in berechneDatum.
void ty_DatumJuedisch::schreiteFort() {
    // Every month has at least 29 days: before its 29th the next day is in the same month.
    if (eintrag->tag < 29) {
        ++eintrag->tag;
        return;
    }
    int16_t m = monatImJahr(tagImJahr, jahr_.laenge);
    eintrag->tag = tagImMonat(tagImJahr, m, jahr_.laenge);
    eintrag->monat = m;
}
