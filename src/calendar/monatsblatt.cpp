/*
 * Lays out a month of a Jewish, Islamic, Coptic or Christian calendar as consecutive day counts,
 * and moves a day by months or years within its calendar. Day counts are the common currency: a
 * day is turned into its month, the month is shifted along the order of months in its year, and a
 * sheet built for the target month gives the day count back. The sheet is filled once on
 * construction and then only read. Steps that leave the calendar's years end on the first or last
 * day a sheet may show.
 */
#include "calendar/monatsblatt.h"

#include <algorithm>
#include <cstdlib>

#include "calendar/islamisch.h"
#include "calendar/juedisch.h"
#include "calendar/koptisch.h"
#include "calendar/tagesbereich.h"
#include "calendar/tagesfunktionen.h"
#include "calendar/zykluskalender.h"

namespace {

// Shares the number 13 with the Epagomen below, so a month number has a meaning only together with
// its calendar.
constexpr int16_t monatWeAdar = 13;
constexpr int16_t monatAdar = 6;
constexpr int16_t monatEpagomen = 13;
// The reform month: 1 to 4 October, then 15 to 31 October 1582.
constexpr int16_t letzterTagVorReform = 4;
constexpr int16_t reformluecke = 10;

// Counts the days that really exist, so the reform month must come out as 21 (4 + 17) for its
// sheet to end on the 31st.
int16_t gibLaenge(const ty_Monat& m) {
    switch (m.kalender) {
        case kaJuedisch: return gibJuedMonatslaenge(m.monat, m.jahr);
        case kaIslamisch: return gibIslamMonatslaenge(m.monat, m.jahr);
        case kaKoptisch: return gibKoptMonatslaenge(m.monat, m.jahr);
        default: return gibMonatslaenge(m.monat, gibChristlicheRechnung(m.kalender).gibJahrestyp(m.jahr));
    }
}

int32_t gibErstenTagDesMonats(const ty_Monat& m) {
    switch (m.kalender) {
        case kaJuedisch:
            return gibJuedTageszahl(static_cast<int16_t>(gibJuedTageVorMonat(m.monat, m.jahr) + 1), m.jahr);
        case kaIslamisch: return zyklusIslamisch.gibTageszahl(gibIslamTagImJahr(1, m.monat), m.jahr);
        case kaKoptisch: return zyklusKoptisch.gibTageszahl(gibKoptTagImJahr(1, m.monat), m.jahr);
        default: {
            const ty_Kalender& kal = gibChristlicheRechnung(m.kalender);
            return kal.gibTageszahl(gibTagImJahrVon(1, m.monat, kal.gibJahrestyp(m.jahr)), m.jahr);
        }
    }
}

// Limited to the Gregorian calendar; October 1582 in another calendar is numbered without a jump.
bool istReformmonat(const ty_Monat& m) {
    return m.kalender == kaGregorianisch && m.monat == 10 && kalGregorianisch.gibJahrestyp(m.jahr) == jtReformjahr;
}

}  // namespace

// Needs a length of 1 to 31: the array holds 31 days, and ersterTag and letzterTag read an entry
// without checking for an empty sheet.
ty_Monatsblatt::ty_Monatsblatt(const ty_Monat& monat) : monat_(monat) {
    anzahl_ = gibLaenge(monat);
    const int32_t erster = gibErstenTagDesMonats(monat);
    const bool reform = istReformmonat(monat);
    for (int16_t i = 0; i < anzahl_; ++i) {
        ty_Blatttag& t = tage_[std::size_t(i)];
        t.tageszahl = erster + i;
        // The day count runs on while the number jumps: in the reform month index 3 is the 4th,
        // and index 4 is 4 + 1 + 10 = the 15th.
        t.tag = static_cast<int16_t>(reform && i >= letzterTagVorReform ? i + 1 + reformluecke : i + 1);
        t.wochentag = gibWochentagVon(t.tageszahl);
    }
}

// The range is tested first, so the difference is at most 30 and fits the narrower type.
// Subtraction works in the reform month too, as its day counts have no gap.
int16_t ty_Monatsblatt::indexVon(int32_t tageszahl) const {
    if (!enthaelt(tageszahl)) return -1;
    return static_cast<int16_t>(tageszahl - ersterTag());
}

int16_t ty_Monatsblatt::wocheDerZeile(int16_t zeile) const {
    // Every day of a row lies in the week of its Thursday.
    const int32_t donnerstag = ersterTag() - spalteDesErsten() + 7 * zeile + 3;
    // The Thursday may lie outside the month, so its own year is used. For January 2022, which
    // starts on a Saturday (column 5), row 0 has the Thursday 30 December 2021 and shows week 52.
    const int16_t jahr = kalGregorianisch.gibJahr(donnerstag);
    return gibKalenderwoche(kalGregorianisch.gibTagImJahr(donnerstag), jahr);
}

ty_Monat gibMonatZuTag(ty_Kalenderart kalender, int32_t tageszahl) {
    ty_Monat m;
    m.kalender = kalender;
    switch (kalender) {
        case kaJuedisch: {
            // The Jewish year derived from the Gregorian one is only the starting point; the year
            // and the day of the year are both worked out from this same y0.
            const int16_t y0 = gibJuedJahr(kalGregorianisch.gibJahr(tageszahl));
            m.jahr = gibJuedJahrVon(tageszahl, y0);
            m.monat = gibJuedMonat(gibJuedTagImJahrVon(tageszahl, y0), m.jahr);
            break;
        }
        case kaIslamisch:
            m.jahr = zyklusIslamisch.gibJahr(tageszahl);
            m.monat = gibIslamMonat(zyklusIslamisch.gibTagImJahr(tageszahl, m.jahr));
            break;
        case kaKoptisch:
            m.jahr = zyklusKoptisch.gibJahr(tageszahl);
            m.monat = gibKoptMonat(zyklusKoptisch.gibTagImJahr(tageszahl, m.jahr));
            break;
        default: {
            const ty_Kalender& kal = gibChristlicheRechnung(kalender);
            m.jahr = kal.gibJahr(tageszahl);
            m.monat = gibMonat(kal.gibTagImJahr(tageszahl), kal.gibJahrestyp(m.jahr));
            break;
        }
    }
    return m;
}

// The result is in calendar order, not numeric order: a Jewish leap year gives 1 to 6, 13, 7 to
// 12. Take neighbours by position, never by adding 1 to the month number.
std::vector<int16_t> gibMonatsfolge(ty_Kalenderart kalender, int16_t jahr) {
    std::vector<int16_t> folge;
    for (int16_t m = 1; m <= 12; ++m) {
        folge.push_back(m);
        if (kalender == kaJuedisch && m == monatAdar && istJuedSchaltjahr(jahr)) folge.push_back(monatWeAdar);
    }
    if (kalender == kaKoptisch) folge.push_back(monatEpagomen);
    return folge;
}

ty_Jahresspanne gibJahresspanne(ty_Kalenderart kalender, int16_t jahr) {
    const std::vector<int16_t> monate = gibMonatsfolge(kalender, jahr);
    return {ty_Monatsblatt({kalender, monate.front(), jahr}).ersterTag(),
            ty_Monatsblatt({kalender, monate.back(), jahr}).letzterTag()};
}

// Works on the position within the year, because years differ in length. From Elul of a Jewish
// leap year (position 12), one step gives 13; taking off that year's 13 months leaves position 0,
// Tischri of the next year. The resulting year is not checked against the calendar's range.
ty_Monat gibMonatVersetzt(const ty_Monat& monat, int n) {
    ty_Monat ziel = monat;
    auto folge = gibMonatsfolge(ziel.kalender, ziel.jahr);
    auto stelle = std::find(folge.begin(), folge.end(), monat.monat);
    // WeAdar in a common year stands for Adar.
    if (stelle == folge.end() && monat.monat == monatWeAdar) stelle = std::find(folge.begin(), folge.end(), monatAdar);
    int platz = static_cast<int>(stelle - folge.begin()) + n;
    // Going back, the year changes first, since the length to add is that of the earlier year;
    // going forward, the length of the year being left is taken off before the year changes.
    while (platz < 0) {
        --ziel.jahr;
        folge = gibMonatsfolge(ziel.kalender, ziel.jahr);
        platz += static_cast<int>(folge.size());
    }
    while (platz >= static_cast<int>(folge.size())) {
        platz -= static_cast<int>(folge.size());
        ++ziel.jahr;
        folge = gibMonatsfolge(ziel.kalender, ziel.jahr);
    }
    ziel.monat = folge[std::size_t(platz)];
    return ziel;
}

int32_t gibErstenBlatttag(ty_Kalenderart kalender) { return gibErstenGezaehltenTag(kalender); }

int32_t gibLetztenBlatttag(ty_Kalenderart kalender) { return gibLetztenGezaehltenTag(kalender); }

int32_t begrenzeAufBlatt(ty_Kalenderart kalender, int32_t tageszahl) {
    return std::clamp(tageszahl, gibErstenBlatttag(kalender), gibLetztenBlatttag(kalender));
}

namespace {

// True when the month exists in that year (WeAdar only in Jewish leap years).
bool gibtMonat(ty_Kalenderart kalender, int16_t monat, int16_t jahr) {
    const auto folge = gibMonatsfolge(kalender, jahr);
    return std::find(folge.begin(), folge.end(), monat) != folge.end();
}

// The day with number `tag` in a month, or the nearest day the month has (the 31st becomes the
// month's last day; a day of the reform gap the nearer of 4 and 15 October).
int32_t gibTagImMonatOderNaechsten(const ty_Monat& monat, int16_t tag) {
    const ty_Monatsblatt blatt(monat);
    const ty_Blatttag* naechster = blatt.begin();
    for (const ty_Blatttag& t : blatt) {
        // In the reform month a wanted 9 gives the 4th (distance 5 against 6) and a wanted 10
        // gives the 15th (5 against 6).
        if (std::abs(t.tag - tag) < std::abs(naechster->tag - tag)) naechster = &t;
    }
    return naechster->tageszahl;
}

// The day of the same number in another month, within the sheet's range; a month of a year
// outside the calendar's years gives the first or last day a sheet may show.
int32_t gibGleichenTagIn(const ty_Monat& ziel, int16_t tag) {
    // Both year tests come before the sheet is built, so no sheet is computed for a year outside
    // the range.
    if (ziel.jahr < gibKleinstesJahr(ziel.kalender)) return gibErstenBlatttag(ziel.kalender);
    if (ziel.jahr > gibGroesstesJahr(ziel.kalender)) return gibLetztenBlatttag(ziel.kalender);
    return begrenzeAufBlatt(ziel.kalender, gibTagImMonatOderNaechsten(ziel, tag));
}

int16_t gibTagnummer(const ty_Monat& monat, int32_t tageszahl) {
    const ty_Monatsblatt blatt(monat);
    const int16_t i = blatt.indexVon(tageszahl);
    return i < 0 ? 1 : blatt[i].tag;
}

}  // namespace

// The day number is taken afresh from each starting day: 31 January moved by 1 gives the end of
// February, and a further 1 gives 28 or 29 March, whereas a single move by 2 gives 31 March.
int32_t versetzeUmMonate(ty_Kalenderart kalender, int32_t tageszahl, int n) {
    const ty_Monat monat = gibMonatZuTag(kalender, tageszahl);
    return gibGleichenTagIn(gibMonatVersetzt(monat, n), gibTagnummer(monat, tageszahl));
}

int32_t versetzeUmJahre(ty_Kalenderart kalender, int32_t tageszahl, int n) {
    const ty_Monat monat = gibMonatZuTag(kalender, tageszahl);
    ty_Monat ziel = monat;
    const int kleinstes = gibKleinstesJahr(kalender);
    const int groesstes = gibGroesstesJahr(kalender);
    // Clamping to one year beyond either end keeps the value small enough for the cast, yet still
    // lets gibGleichenTagIn see that the range was left.
    ziel.jahr = static_cast<int16_t>(std::clamp(monat.jahr + n, kleinstes - 1, groesstes + 1));
    // Only WeAdar can be missing from another year of the same calendar, so Adar is the one
    // replacement needed. Years out of range are skipped, as their month is not used.
    if (ziel.jahr >= kleinstes && ziel.jahr <= groesstes && !gibtMonat(kalender, ziel.monat, ziel.jahr))
        ziel.monat = monatAdar;
    return gibGleichenTagIn(ziel, gibTagnummer(monat, tageszahl));
}

namespace {

ty_GregTag gibGregTag(int32_t tageszahl) {
    const int16_t jahr = kalGregorianisch.gibJahr(tageszahl);
    const uint8_t t = kalGregorianisch.gibJahrestyp(jahr);
    const int16_t tagImJahr = kalGregorianisch.gibTagImJahr(tageszahl);
    return {gibTagImMonat(tagImJahr, t), gibMonat(tagImJahr, t), jahr};
}

}  // namespace

std::string gibGregorianischesDatum(int32_t tageszahl) {
    const ty_GregTag t = gibGregTag(tageszahl);
    return std::to_string(t.tag) + "." + std::to_string(t.monat) + "." + std::to_string(t.jahr);
}

// The first year appears only when the years differ: 28 December 2026 to 3 January 2027 gives
// "28.12.2026", strich, "3.1.2027". Any spaces around the dash must be part of strich.
std::string gibSpanne(int32_t von, int32_t bis, std::string_view strich) {
    const auto tagUndMonat = [](const ty_GregTag& t) {
        return std::to_string(t.tag) + "." + std::to_string(t.monat) + ".";
    };
    const ty_GregTag a = gibGregTag(von);
    const ty_GregTag b = gibGregTag(bis);
    std::string s = tagUndMonat(a);
    if (a.jahr != b.jahr) s += std::to_string(a.jahr);
    s += strich;
    return s + tagUndMonat(b) + std::to_string(b.jahr);
}
