#include "calendar/kalender.h"

#include "calendar/tagesfunktionen.h"
#include "calendar/zykluskalender.h"

const ty_KalenderJulianisch kalJulianisch;
const ty_KalenderGregorianisch kalGregorianisch;

namespace {

constexpr int16_t reformjahr = 1582;

}  // namespace

// The reckoning: day counts of a Julian or Gregorian year through the Julian year count.

int16_t ty_Kalender::gibDifferenzAmNeujahr(int16_t jahr) const {
    int16_t d = gibDifferenz(jahr);  // 0, or 10..73 after the reform
    if (d == 0) return 0;
    if (jahr <= reformjahr || jahr % 100 != 0) return d;
    // On 1 January a century year's dropped leap day, 29 February, is still to come.
    return jahr % 400 != 0 ? d - 1 : d;
}

int32_t ty_Kalender::gibTageszahl(int16_t tagImJahr, int16_t jahr) const {
    // The same day counted from Julian 1 January, −72..366; 0 and less lie in the year before.
    return zyklusJulianisch.gibTageszahl(tagImJahr - gibDifferenzAmNeujahr(jahr), jahr);
}

int16_t ty_Kalender::gibJahr(int32_t tageszahl) const {
    int16_t y = zyklusJulianisch.gibJahr(tageszahl);  // the Julian year of the day
    int16_t b = gibDifferenzAmNeujahr(y);             // 0, or 10..73
    if (b == 0 && y != reformjahr) return y;
    // The day of the year in this reckoning, 1 + b..366 + b: past the end of y it lies in y + 1.
    int16_t c = zyklusJulianisch.gibTagImJahr(tageszahl, y) + b;
    return c > gibJahreslaenge(y) ? y + 1 : y;
}

int16_t ty_Kalender::gibTagImJahr(int32_t tageszahl) const {
    int16_t y = zyklusJulianisch.gibJahr(tageszahl);          // the Julian year of the day
    int16_t r = zyklusJulianisch.gibTagImJahr(tageszahl, y);  // 1..366: its Julian day of the year
    int16_t c = gibDifferenzAmNeujahr(y);                     // 0, or 10..73
    if (c > 0 || y == reformjahr) {
        r += c;  // 1 + c..366 + c: the day of the year in this reckoning
        int16_t laenge = gibJahreslaenge(y);
        if (r > laenge) r -= laenge;  // 1..73: past the end of y, a day of y + 1
    }
    return r;
}

char ty_Kalender::gibSonntagsbuchstabe(int16_t jahr) const {
    int16_t a = (jahr + 3) % 28;  // 0..27: place in the 28-year solar cycle
    // −73..33: weekdays by which 1 January has moved on since the cycle's first year
    int16_t o = a + a / 4 - gibDifferenzAmNeujahr(jahr);
    while (o < 0) o += 7;
    o %= 7;                             // 0..6
    return static_cast<char>('G' - o);  // 'A'..'G'
}

int16_t ty_Kalender::gibOstersonntag(int16_t jahr) const {
    // 81..116 (22 March .. 25 April): the Sunday after the Paschal full moon, the limit + 13
    return gibSonntagNach(gibOstergrenze(jahr) + 13, gibSonntagsbuchstabe(jahr));
}

int16_t ty_Kalender::gibJahreslaenge(int16_t jahr) const { return jahreslaenge[gibJahrestyp(jahr)]; }

// Julian reckoning.

uint8_t ty_KalenderJulianisch::gibJahrestyp(int16_t jahr) const {
    return zyklusJulianisch.istSchaltjahr(jahr) ? jtSchaltjahr : jtGemeinjahr;
}

int16_t ty_KalenderJulianisch::gibDifferenz(int16_t) const { return 0; }

int16_t ty_KalenderJulianisch::gibEpakte(int16_t jahr) const {
    int16_t g = gibGoldeneZahl(jahr);  // 1..19
    // 0..29: 11 days more each year of the cycle; golden number 1 gives 0, as −1 % 30 is −1
    return ((g - 1) * 11 - 1) % 30 + 1;
}

int16_t ty_KalenderJulianisch::gibOstergrenze(int16_t jahr) const {
    int16_t e = gibEpakte(jahr);  // 0..29
    if (e >= 16) e -= 30;         // −13..15 for the nineteen epacts that occur
    // 67..96 (8 March .. 5 April); the Paschal full moon, 13 days later, is 5 April − e
    return gibTagImJahrVon(22, 3, gibJahrestyp(jahr)) - e + 1;
}

// Gregorian reckoning: Julian up to the reform year, then the Gregorian rules.

uint8_t ty_KalenderGregorianisch::gibJahrestyp(int16_t jahr) const {
    if (jahr == reformjahr) return jtReformjahr;
    if (jahr < reformjahr) return ty_KalenderJulianisch::gibJahrestyp(jahr);
    if (jahr % 4 > 0) return jtGemeinjahr;
    if (jahr % 100 != 0) return jtSchaltjahr;
    return jahr % 400 > 0 ? jtGemeinjahr : jtSchaltjahr;
}

int16_t ty_KalenderGregorianisch::gibDifferenz(int16_t jahr) const {
    if (jahr <= reformjahr) return 0;
    // 10 (1583) .. 73 (9999): the century leap days dropped since the third century, when both
    // reckonings agreed
    return jahr / 100 - jahr / 400 - 2;
}

int16_t ty_KalenderGregorianisch::gibEpakte(int16_t jahr) const {
    if (jahr <= reformjahr) return ty_KalenderJulianisch::gibEpakte(jahr);
    // 0..29: 11 days more each year of the cycle, from the first epact of golden number 1
    return (11 * gibGoldeneZahl(jahr) + gibErstepakte(jahr, *this) - 11) % 30;
}

int16_t ty_KalenderGregorianisch::gibOstergrenze(int16_t jahr) const {
    if (jahr <= reformjahr) return ty_KalenderJulianisch::gibOstergrenze(jahr);
    int16_t e = gibEpakte(jahr);  // 0..29
    // Epact 25 of a golden number above 11 takes the full moon of 26, not that of 24.
    if (e == 25 && gibEpakte25(jahr, *this)) e = 26;
    if (e == 24) e = 25;  // 24 and 25 share 18 April
    if (e > 23) e -= 30;  // −5..23
    // 67..96 (8 March .. 5 April); the Paschal full moon, 13 days later, is 13 April − e
    return gibTagImJahrVon(31, 3, gibJahrestyp(jahr)) - e;
}

// Computus values of a year.

int16_t gibGoldeneZahl(int16_t jahr) {
    int16_t g = (jahr + 1) % 19;  // 0..18, where 0 is the last year of the lunar cycle
    return g == 0 ? 19 : g;       // 1..19
}

int16_t gibIndiktion(int16_t jahr) {
    return (jahr + 2) % 15 + 1;  // 1..15
}

int16_t gibKorrektur(int16_t jahr) {
    int32_t a = jahr + 700;      // 1800, the first lunar correction, becomes 2500
    int32_t k = (a / 2500) * 8;  // 0..32: eight corrections in each 2500 years begun
    int32_t c = a % 2500;        // 0..2499: the year within the current 2500
    if (c >= 2400) c = 2300;     // their last 100 years bring none
    k += c / 300 - 7;            // 0..27 from 1583: less those of the current 2500 still to come
    // 0..63 from 1583: the solar equation, the leap days dropped since then
    int32_t sonne = kalGregorianisch.gibDifferenz(jahr) - kalGregorianisch.gibDifferenz(1583);
    return static_cast<int16_t>(sonne - k);  // 0..36 from 1583
}

// The Julian reckoning has no epact table of its own; its first epact is 0 like that of the
// years before the reform.
int16_t gibErstepakte(int16_t jahr, const ty_Kalender& kal) {
    if (jahr <= reformjahr || kal.gibDifferenz(jahr) == 0) return 0;
    int16_t e = 1 - gibKorrektur(jahr);  // −35..1
    while (e < 0) e += 30;               // 0..29
    return e;
}

bool gibEpakte25(int16_t jahr, const ty_Kalender& kal) {
    int16_t f = gibErstepakte(jahr, kal);
    // The epacts of golden numbers 1..8.
    for (int16_t i = 0; i <= 7; ++i) {
        if ((f + 11 * i) % 30 == 24) return true;
    }
    return false;
}

int16_t gibOstersonntag(int16_t jahr, const ty_Kalender& kal) { return kal.gibOstersonntag(jahr); }

char gibLesejahr(int16_t jahr, int16_t adventTag, int16_t tagImJahr) {
    int16_t y = tagImJahr < adventTag ? jahr - 1 : jahr;  // the year whose Advent began it
    return static_cast<char>('A' + y % 3);                // 'A'..'C'
}

int16_t gibTaufeChristi(char sonntagsbuchstabe) {
    return gibSonntagNach(6, sonntagsbuchstabe);  // 7..13: the Sunday after Epiphany
}

int16_t gibErsterAdvent(char sonntagsbuchstabe, uint8_t t) {
    // The Sunday from 27 November to 3 December.
    return gibSonntagNach(gibTagImJahrVon(26, 11, t), sonntagsbuchstabe);
}

int16_t gibWeihnachten(uint8_t t) { return gibTagImJahrVon(25, 12, t); }
