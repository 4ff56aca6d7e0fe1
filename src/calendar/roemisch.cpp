/*
 * Translates a day and month into its Roman date and back. Outward, gibNameRoemisch picks the next
 * reference day with gibRoemBezug, gets the inclusive count from gibRoemZahl and joins count,
 * reference and month name. Backward, a code numbers the references through the year (1 Kalends, 2
 * Nones, 3 Ides of January, 4 Kalends of February), and together with a count it gives month and
 * day. Both directions rest on gibRoemTag.
 */
#include "calendar/roemisch.h"

#include "calendar/kalendertexte.h"
#include "calendar/tagesfunktionen.h"

namespace {

// March, May, July and October have the Nones on the 7th and the Ides on the 15th.
bool hatSpaeteNonen(int16_t monat) { return monat == 3 || monat == 5 || monat == 7 || monat == 10; }

}  // namespace

int16_t gibRoemTag(int16_t k, int16_t monat) {
    switch (k) {
        // The next Kalends is taken as the day after the month's end: 32 for January, so 30
        // January counts 32 + 1 - 30 = 3.
        case roemKalendae: return gibMonatslaenge(monat, jtGemeinjahr) + 1;
        case roemNonae: return hatSpaeteNonen(monat) ? 7 : 5;
        default: return hatSpaeteNonen(monat) ? 15 : 13;
    }
}

int16_t gibRoemBezug(int16_t tag, int16_t monat) {
    if (tag == 1) return roemKalendae;
    if (tag <= gibRoemTag(roemNonae, monat)) return roemNonae;
    if (tag <= gibRoemTag(roemIdus, monat)) return roemIdus;
    return roemKalendae;
}

int16_t gibRoemMonat(int16_t tag, int16_t monat) {
    if (tag > gibRoemTag(roemIdus, monat)) return monat == 12 ? 1 : monat + 1;
    return monat;
}

int16_t gibRoemZahl(int16_t tag, int16_t monat, uint8_t t) {
    if (tag == 1) return 1;
    int16_t r = gibRoemTag(gibRoemBezug(tag, monat), monat) + 1 - tag;
    // A leap February keeps the common count up to the 24th (29 + 1 - 24 = 6). The 25th repeats
    // the sixth day, so later days count one more: the 26th gives 4 + 1 = 5.
    if (t == jtSchaltjahr && monat == 2) {
        if (tag == 25) return roemBisSextum;
        if (tag > 25) return r + 1;
    }
    return r;
}

// A day that does not exist in its month (only possible for unchecked input) has no Roman name.
std::string gibNameRoemisch(const ty_DatumJulianisch& datum) {
    int16_t tag = datum.tag();
    int16_t monat = datum.monat();
    if (monat < 1 || monat > 12 || tag < 1 || tag > 31) return {};
    int16_t r = gibRoemZahl(tag, monat, datum.jahrestyp);
    if ((r < 1 || r > 19) && r != roemBisSextum) return {};
    int16_t k = gibRoemBezug(tag, monat);
    const std::string& name = roemMonatsNamen()[gibRoemMonat(tag, monat) - 1];
    if (r == 1) return roemBezugAblativ()[k] + " " + name;
    if (r == 2) return "Pridie " + roemBezugAkkusativ()[k] + " " + name;
    if (r == roemBisSextum) return "Ante diem bis VI " + roemBezugAkkusativ()[roemKalendae] + " " + name;
    return "Ante diem " + roemZahlen()[r - 1] + " " + roemBezugAkkusativ()[k] + " " + name;
}

int16_t gibRoemMonatAusCode(int16_t n, int16_t code) {
    if (code == roemBisSextum) return 2;
    int16_t m = (code - 1) / 3 + 1;
    // A count above 1 before the Kalends lies in the month before; for code 1 that makes 0, which
    // becomes December.
    if (code % 3 == 1 && n > 1) m -= 1;
    return m == 0 ? 12 : m;
}

int16_t gibRoemTagAusCode(int16_t n, int16_t code, uint8_t t) {
    if (code == roemBisSextum) return 25;
    int16_t m = gibRoemMonatAusCode(n, code);
    int16_t k = (code - 1) % 3;
    int16_t e = (n <= 1 && k == roemKalendae) ? 1 : gibRoemTag(k, m) + 1 - n;
    // Code 7 is the Kalends of March; counts 2 to 5 fall after the inserted day, so 5 gives 25 + 1
    // = 26 February.
    if (t == jtSchaltjahr && code == 7 && n >= 2 && n <= 5) e += 1;
    // The day must lie after the preceding reference day. Count 9 before the Ides of January gives
    // 13 + 1 - 9 = 5, the Nones itself, so the result is 0.
    bool danach = true;
    if (k == roemKalendae && e != 1) danach = e > gibRoemTag(roemIdus, m);
    if (k == roemNonae) danach = e > 1;
    if (k == roemIdus) danach = e > gibRoemTag(roemNonae, m);
    return danach ? e : 0;
}
