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
    int16_t d = gibDifferenz(jahr);
    if (d == 0) return 0;
    if (jahr <= reformjahr || jahr % 100 != 0) return d;
    return jahr % 400 != 0 ? d - 1 : d;
}

int32_t ty_Kalender::gibTageszahl(int16_t tagImJahr, int16_t jahr) const {
    return zyklusJulianisch.gibTageszahl(tagImJahr - gibDifferenzAmNeujahr(jahr), jahr);
}

int16_t ty_Kalender::gibJahr(int32_t tageszahl) const {
    int16_t y = zyklusJulianisch.gibJahr(tageszahl);
    int16_t b = gibDifferenzAmNeujahr(y);
    if (b == 0 && y != reformjahr) return y;
    int16_t c = zyklusJulianisch.gibTagImJahr(tageszahl, y) + b;
    return c > gibJahreslaenge(y) ? y + 1 : y;
}

int16_t ty_Kalender::gibTagImJahr(int32_t tageszahl) const {
    int16_t y = zyklusJulianisch.gibJahr(tageszahl);
    int16_t r = zyklusJulianisch.gibTagImJahr(tageszahl, y);
    int16_t c = gibDifferenzAmNeujahr(y);
    if (c > 0 || y == reformjahr) {
        r += c;
        int16_t laenge = gibJahreslaenge(y);
        if (r > laenge) r -= laenge;
    }
    return r;
}

char ty_Kalender::gibSonntagsbuchstabe(int16_t jahr) const {
    int16_t a = (jahr + 3) % 28;
    int16_t o = a + a / 4 - gibDifferenzAmNeujahr(jahr);
    while (o < 0) o += 7;
    o %= 7;
    return static_cast<char>('G' - o);
}

int16_t ty_Kalender::gibOstersonntag(int16_t jahr) const {
    return gibSonntagNach(gibOstergrenze(jahr) + 13, gibSonntagsbuchstabe(jahr));
}

int16_t ty_Kalender::gibJahreslaenge(int16_t jahr) const {
    return jahreslaenge[gibJahrestyp(jahr)];
}

// Julian reckoning.

uint8_t ty_KalenderJulianisch::gibJahrestyp(int16_t jahr) const {
    return zyklusJulianisch.istSchaltjahr(jahr) ? jtSchaltjahr : jtGemeinjahr;
}

int16_t ty_KalenderJulianisch::gibDifferenz(int16_t) const { return 0; }

int16_t ty_KalenderJulianisch::gibEpakte(int16_t jahr) const {
    int16_t g = gibGoldeneZahl(jahr);
    return ((g - 1) * 11 - 1) % 30 + 1;
}

int16_t ty_KalenderJulianisch::gibOstergrenze(int16_t jahr) const {
    int16_t e = gibEpakte(jahr);
    if (e >= 16) e -= 30;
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
    return jahr / 100 - jahr / 400 - 2;
}

int16_t ty_KalenderGregorianisch::gibEpakte(int16_t jahr) const {
    if (jahr <= reformjahr) return ty_KalenderJulianisch::gibEpakte(jahr);
    return (11 * gibGoldeneZahl(jahr) + gibErstepakte(jahr, *this) - 11) % 30;
}

int16_t ty_KalenderGregorianisch::gibOstergrenze(int16_t jahr) const {
    if (jahr <= reformjahr) return ty_KalenderJulianisch::gibOstergrenze(jahr);
    int16_t e = gibEpakte(jahr);
    if (e == 25 && gibEpakte25(jahr, *this)) e = 26;
    if (e == 24) e = 25;
    if (e > 23) e -= 30;
    return gibTagImJahrVon(31, 3, gibJahrestyp(jahr)) - e;
}

// Computus values of a year.

int16_t gibGoldeneZahl(int16_t jahr) {
    int16_t g = (jahr + 1) % 19;
    return g == 0 ? 19 : g;
}

int16_t gibIndiktion(int16_t jahr) {
    return (jahr + 2) % 15 + 1;
}

int16_t gibKorrektur(int16_t jahr) {
    int32_t a = jahr + 700;
    int32_t k = (a / 2500) * 8;
    int32_t c = a % 2500;
    if (c >= 2400) c = 2300;
    k += c / 300 - 7;
    int32_t sonne = kalGregorianisch.gibDifferenz(jahr) - kalGregorianisch.gibDifferenz(1583);
    return static_cast<int16_t>(sonne - k);
}

// The Julian reckoning has no epact table of its own; its first epact is 0 like that of the
// years before the reform.
int16_t gibErstepakte(int16_t jahr, const ty_Kalender& kal) {
    if (jahr <= reformjahr || kal.gibDifferenz(jahr) == 0) return 0;
    int16_t e = 1 - gibKorrektur(jahr);
    while (e < 0) e += 30;
    return e;
}

bool gibEpakte25(int16_t jahr, const ty_Kalender& kal) {
    int16_t f = gibErstepakte(jahr, kal);
    for (int16_t i = 0; i <= 7; ++i) {
        if ((f + 11 * i) % 30 == 24) return true;
    }
    return false;
}

int16_t gibOstersonntag(int16_t jahr, const ty_Kalender& kal) {
    return kal.gibOstersonntag(jahr);
}

char gibLesejahr(int16_t jahr, int16_t adventTag, int16_t tagImJahr) {
    int16_t y = tagImJahr < adventTag ? jahr - 1 : jahr;
    return static_cast<char>('A' + y % 3);
}

int16_t gibTaufeChristi(char sonntagsbuchstabe) {
    return gibSonntagNach(6, sonntagsbuchstabe);
}

int16_t gibErsterAdvent(char sonntagsbuchstabe, uint8_t t) {
    return gibSonntagNach(gibTagImJahrVon(26, 11, t), sonntagsbuchstabe);
}

int16_t gibWeihnachten(uint8_t t) {
    return gibTagImJahrVon(25, 12, t);
}
