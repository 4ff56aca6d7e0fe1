/*
 * Judges the year, month and day entered for one of eight input kinds and turns an accepted entry
 * into the day of a date group. The field functions read the texts as numbers and pass them to
 * pruefeJahr, pruefeMonat and pruefeTag; the last picks the rule of the kind and then tests the
 * range of days by setting a trial group through uebernimmEingabe. The month and day checks return
 * valid when an earlier field is bad, so an entry is accepted only after all three have passed.
 */
#include "calendar/eingabe.h"

#include <algorithm>
#include <array>
#include <limits>

#include "calendar/juedisch.h"
#include "calendar/liturgisch.h"
#include "calendar/roemisch.h"
#include "calendar/tagesbereich.h"
#include "calendar/tagesfunktionen.h"
#include "calendar/zykluskalender.h"
#include "dos/codepage.h"

namespace {

// Indexed by ty_Eingabeart, so the order must follow that enum. The 13 entries make room for Adar
// II and for the Coptic epagomenal days.
constexpr std::array<int16_t, anzahlEingabearten> listenlaengen{12, 13, 12, 13, 12, 35, 35, 37};

ty_Pruefung ungueltig(std::string meldung) { return {false, std::move(meldung)}; }

// Every field is read with its blanks removed, as the year check and the transfer of the
// fields read it, so that the checks judge the very numbers that are then set.
int32_t liesFeld(std::string_view text) { return liesZahl(entferneLeerzeichen(text)); }

// The calendar whose years the year field of an input kind counts.
ty_Kalenderart gibJahreskalender(int16_t art) {
    // The cast needs the input kinds 0 to 4 to have the same numbers as the calendars in
    // ty_Kalenderart.
    if (art >= eaGregorianisch && art <= eaJulianisch) return static_cast<ty_Kalenderart>(art);
    return art == eaFesteJulianisch ? kaJulianisch : kaGregorianisch;
}

// Compares the year at its full 32 bits; callers narrow it to 16 bits only after this test has
// passed.
bool istJahrImBereich(int16_t art, int32_t jahr) {
    const ty_Kalenderart kalender = gibJahreskalender(art);
    return jahr >= gibKleinstesJahr(kalender) && jahr <= gibGroesstesJahr(kalender);
}

// The day an input names must lie in the range of days the system computes: the first and the
// last year of a calendar hold days outside it (Jewish 3763 begins in autumn 2, Julian 9999 ends
// in 10000).
ty_Pruefung pruefeTagesbereich(int16_t art, int32_t d, int16_t m, int16_t y) {
    const ty_Kalenderart kalender = gibJahreskalender(art);
    // Years strictly between the first and the last lie wholly inside the range, so no trial group
    // is built for them.
    if (y > gibKleinstesJahr(kalender) && y < gibGroesstesJahr(kalender)) return {};
    ty_Datumsgruppe gruppe(ersterTagDesBereichs);
    // Clamped because a plain cast would wrap: 70000 would turn into 4464, while here it becomes
    // 32767.
    const auto tag = static_cast<int16_t>(std::clamp<int32_t>(d, 0, std::numeric_limits<int16_t>::max()));
    uebernimmEingabe(gruppe, art, tag, m, y);
    const int32_t tageszahl = gruppe.gregorianisch().julianischerTag;
    // The lower bound depends on the calendar, the upper one is shared by all.
    if (tageszahl >= gibErstenGezaehltenTag(kalender) && tageszahl <= letzterTagDesBereichs) return {};
    return ungueltig("Nur Tage vom 1.1.3 bis zum 31.12.9999 können verarbeitet werden."_cp);
}

ty_Pruefung pruefeGregorianischOderJulianisch(const ty_Kalender& kal, int32_t d, int16_t m, int16_t y) {
    uint8_t t = kal.gibJahrestyp(y);
    // In the reform year 4 October is followed by 15 October, so the 10th is refused although it
    // is below the month's length. This case must come before the plain length test.
    if (m == 10 && t == jtReformjahr) {
        if ((d >= 1 && d <= 4) || (d >= 15 && d <= 31)) return {};
        return ungueltig("Dieser Tag entfiel wegen der Kalenderreform.");
    }
    // No lower bound is needed here, as pruefeTag has already refused days below 1 for these
    // kinds.
    if (d <= gibMonatslaenge(m, t)) return {};
    return ungueltig("So viele Tage hat dieser Monat nicht.");
}

ty_Pruefung pruefeMondmonat(int16_t art, int32_t d, int16_t m, int16_t y) {
    int16_t laenge;
    if (art == eaJuedisch) {
        laenge = gibJuedMonatslaenge(m, y);
    } else {
        // Islamic months alternate between 30 and 29 days; the twelfth, with 29, gains a day in a
        // leap year.
        laenge = m % 2 == 1 ? 30 : 29;
        if (m == 12 && zyklusIslamisch.istSchaltjahr(y)) laenge += 1;
    }
    if (d <= laenge) return {};
    return ungueltig("Dieser Monat hat nur " + std::to_string(laenge) + " Tage.");
}

ty_Pruefung pruefeKoptisch(int32_t d, int16_t m, int16_t y) {
    if (d > 30) return ungueltig("Koptische Monate haben je 30 Tage.");
    if (m == 13 && d > 6) return ungueltig("Der koptische Kalender kennt nur 6 Epagomen.");
    // The thirteenth month has five days in a common year, so day 5 passes every year and day 6
    // only in a leap year.
    if (m == 13 && d == 6 && !zyklusKoptisch.istSchaltjahr(y)) {
        return ungueltig("Den 6. Epagomen gibt es nur im Schaltjahr.");
    }
    return {};
}

ty_Pruefung pruefeFesttag(int16_t art, int32_t d, int16_t m, int16_t y) {
    const ty_Kalender& kal = gibEingabekalender(art);
    std::string meldung;
    // A number too large for the rule's 16-bit x stays too large instead of wrapping round.
    const int16_t x = static_cast<int16_t>(std::min<int32_t>(d, std::numeric_limits<int16_t>::max()));
    // Called for its message alone: an empty one means that the rule found a day in this year, and
    // any other text is passed on as the reason for refusal.
    gibFesttag(m, x, kal.gibJahrestyp(y), kal.gibSonntagsbuchstabe(y), kal.gibOstersonntag(y), meldung);
    if (meldung.empty()) return {};
    return ungueltig(meldung);
}

// The Roman count knows no reform gap: the Nones and Ides of October 1582 count back into it.
ty_Pruefung pruefeRoemisch(int32_t d, int16_t m, int16_t y) {
    // This entry names a single day, so the day field does not matter; pruefeMonat checks that the
    // year is a leap year.
    if (m == roemBisSextum) return {};
    uint8_t t = kalGregorianisch.gibJahrestyp(y);
    if (d < 1 || d >= 20) return ungueltig("Dieser Tag kommt nicht vor.");
    const int16_t n = static_cast<int16_t>(d);
    const int16_t tag = gibRoemTagAusCode(n, m, t);
    if (tag == 0) return ungueltig("Dieser Tag kommt nicht vor.");
    // m is a list entry from 1 to 37, not a month, so the month the day falls in has to be worked
    // out from the code before 5 to 14 October can be refused.
    if (t == jtReformjahr && gibRoemMonatAusCode(n, m) == 10 && tag > 4 && tag < 15) {
        return ungueltig("Dieser Tag entfiel wegen der Kalenderreform.");
    }
    return {};
}

}  // namespace

// The result 0 stands both for the number zero and for unreadable text, such as "12a", a lone sign
// or nothing at all, so callers that must tell them apart test the text first.
int32_t liesZahl(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return 0;
    int64_t wert = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return 0;
        wert = wert * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value cannot overflow in the next step.
        // 2147483647 is the largest size accepted with either sign; 2147483648 gives 0.
        if (wert > std::numeric_limits<int32_t>::max()) return 0;
    }
    return static_cast<int32_t>(negativ ? -wert : wert);
}

// Blanks inside the text go too, so "1 2" becomes "12"; other white space such as a tab stays.
std::string entferneLeerzeichen(std::string_view text) {
    std::string ergebnis;
    for (char c : text) {
        if (c != ' ') ergebnis += c;
    }
    return ergebnis;
}

bool bestehtBereichstest(std::string_view text, int32_t minimum, int32_t maximum) {
    std::string ohne = entferneLeerzeichen(text);
    if (ohne.empty()) return false;
    for (std::size_t i = 0; i < ohne.size(); ++i) {
        char c = ohne[i];
        bool vorzeichen = i == 0 && (c == '+' || c == '-');
        if (!vorzeichen && (c < '0' || c > '9')) return false;
    }
    // A lone sign passes the loop above and would be read as 0, which a range that includes 0
    // would accept.
    if (ohne.size() == 1 && (ohne[0] == '+' || ohne[0] == '-')) return false;
    int32_t wert = liesZahl(ohne);
    return wert >= minimum && wert <= maximum;
}

// An unknown kind has an empty list, which makes pruefeTag return before its switch.
int16_t gibListenlaenge(int16_t art) {
    if (art < 0 || art >= anzahlEingabearten) return 0;
    return listenlaengen[art];
}

const ty_Kalender& gibEingabekalender(int16_t art) {
    if (art == eaJulianisch || art == eaFesteJulianisch) return kalJulianisch;
    return kalGregorianisch;
}

int16_t gibHoechstesEingabejahr(int16_t art) { return gibGroesstesJahr(gibJahreskalender(art)); }

int16_t gibBedingungsjahresart(int16_t bedingung) {
    constexpr std::array<int16_t, 4> arten{eaGregorianisch, eaJulianisch, eaJuedisch, eaJuedisch};
    if (bedingung < 0 || bedingung >= static_cast<int16_t>(arten.size())) return eaGregorianisch;
    return arten[static_cast<std::size_t>(bedingung)];
}

// The two special messages come before the general range test, which would otherwise hide them:
// Jewish 3762 gets the first, Gregorian 2 the second. Zero and negative years go straight to the
// range test.
ty_Pruefung pruefeJahr(int16_t art, int32_t y) {
    if (art == eaJuedisch && y < 3763 && y >= 1) {
        return ungueltig(
            "Der julianische Kalender wurde erst ab 3 n. Chr. (3763 der jüdischen Weltära) regulär gehandhabt."_cp);
    }
    if (art != eaIslamisch && art != eaKoptisch && y < 3 && y >= 1) {
        return ungueltig(
            "Da der julianische Kalender erst ab 3 n. Chr. regulär gehandhabt wurde, ist eine Berechnung vorher unmöglich."_cp);
    }
    if (!istJahrImBereich(art, y)) {
        const ty_Kalenderart kalender = gibJahreskalender(art);
        return ungueltig("Nur Jahreszahlen zwischen " + std::to_string(gibKleinstesJahr(kalender)) + " und " +
                         std::to_string(gibGroesstesJahr(kalender)) + " können verarbeitet werden."_cp);
    }
    return {};
}

// A year that does not pass its own check cannot be judged here; the year field reports it.
ty_Pruefung pruefeMonat(int16_t art, int32_t m, int32_t y, int16_t listenlaenge) {
    // The length comes from the caller because the list on show need not be the one
    // gibListenlaenge gives for the kind.
    if (m < 1 || m > listenlaenge) {
        return ungueltig("Der Wert liegt nicht zwischen 1 und " + std::to_string(listenlaenge) + ".");
    }
    if (!istJahrImBereich(art, y)) return {};
    int16_t jahr = static_cast<int16_t>(y);
    if (art == eaJuedisch && m == 13 && !istJuedSchaltjahr(jahr)) {
        return ungueltig("Den Monat Adar II gibt es nur in Schaltjahren.");
    }
    // Only jtSchaltjahr passes, so common years and the reform year are both refused.
    if (art == eaRoemisch && m == roemBisSextum && kalGregorianisch.gibJahrestyp(jahr) != jtSchaltjahr) {
        return ungueltig(
            "Ante diem bis sextum kalendas Martii kommt nur in Schaltjahren (frz. année bissextile) vor."_cp);
    }
    return {};
}

ty_Pruefung pruefeTag(int16_t art, int32_t d, int32_t m, int32_t y) {
    // Limited to the kinds whose day field is a day of the month; the feast rules and the Roman
    // count judge small numbers themselves.
    if (d < 1 && art >= eaGregorianisch && art <= eaJulianisch) {
        return ungueltig("Der Wert im Feld »Tag« muss mindestens 1 sein."_cp);
    }
    // A bad year or month is reported by its own field, not a second time here. The test also
    // makes the two casts below lossless.
    if (!istJahrImBereich(art, y) || m < 1 || m > gibListenlaenge(art)) return {};
    int16_t monat = static_cast<int16_t>(m);
    int16_t jahr = static_cast<int16_t>(y);
    ty_Pruefung p;
    switch (art) {
        case eaGregorianisch:
        case eaJulianisch: p = pruefeGregorianischOderJulianisch(gibEingabekalender(art), d, monat, jahr); break;
        case eaJuedisch:
        case eaIslamisch: p = pruefeMondmonat(art, d, monat, jahr); break;
        case eaKoptisch: p = pruefeKoptisch(d, monat, jahr); break;
        case eaFesteGregorianisch:
        case eaFesteJulianisch: p = pruefeFesttag(art, d, monat, jahr); break;
        case eaRoemisch: p = pruefeRoemisch(d, monat, jahr); break;
        default: return {};
    }
    // The order matters: the range check really sets a group, which does not check its input, so
    // the day must already exist in its month.
    if (!p.gueltig) return p;
    return pruefeTagesbereich(art, d, monat, jahr);
}

namespace {

// A year in which every month of the calendar has its most days.
int16_t gibJahrLaengsterMonate(int16_t art) {
    static const int16_t juedisch = [] {
        // A leap year is needed for Adar II and a 30-day Adar; months 2 and 3 vary in length by
        // year, so both must have 30 days at once. The search runs only on the first call.
        int16_t y = 5760;
        while (!istJuedSchaltjahr(y) || gibJuedMonatslaenge(2, y) != 30 || gibJuedMonatslaenge(3, y) != 30) ++y;
        return y;
    }();
    static const int16_t islamisch = [] {
        int16_t y = 1420;
        while (!zyklusIslamisch.istSchaltjahr(y)) ++y;
        return y;
    }();
    if (art == eaJuedisch) return juedisch;
    if (art == eaIslamisch) return islamisch;
    // A leap year, so 29 February passes as a yearly date and 30 February does not.
    return 2000;
}

}  // namespace

ty_Pruefung pruefeJahrestag(int16_t art, int32_t tag, int32_t monat) {
    return pruefeTag(art, tag, monat, gibJahrLaengsterMonate(art));
}

ty_Pruefung pruefeJahrfeld(int16_t art, std::string_view jahrText) { return pruefeJahr(art, liesFeld(jahrText)); }

ty_Pruefung pruefeMonatsfeld(int16_t art, std::string_view monatText, std::string_view jahrText, int16_t listenlaenge) {
    if (!bestehtBereichstest(monatText, 1, listenlaenge)) {
        return ungueltig("Der Wert liegt nicht zwischen 1 und " + std::to_string(listenlaenge) + ".");
    }
    return pruefeMonat(art, liesFeld(monatText), liesFeld(jahrText), listenlaenge);
}

// Text that is no number counts as day 0, which the kinds 0 to 4 refuse as too small.
ty_Pruefung pruefeTagfeld(int16_t art, std::string_view tagText, std::string_view monatText,
                          std::string_view jahrText) {
    return pruefeTag(art, liesFeld(tagText), liesFeld(monatText), liesFeld(jahrText));
}

ty_Pruefung pruefeListennummer(std::string_view text, int16_t listenlaenge) {
    if (bestehtBereichstest(text, 1, listenlaenge)) return {};
    return ungueltig("Wert liegt nicht im Bereich zwischen 1 und " + std::to_string(listenlaenge) + ".");
}

void uebernimmEingabe(ty_Datumsgruppe& gruppe, int16_t art, int16_t tag, int16_t monat, int16_t jahr) {
    switch (art) {
        case eaFesteGregorianisch:
        case eaFesteJulianisch: {
            ty_Kalenderart ka = art == eaFesteGregorianisch ? kaGregorianisch : kaJulianisch;
            // Also used for the Gregorian entry, so the cast relies on ty_DatumGregorianisch being
            // derived from ty_DatumJulianisch.
            auto& d = static_cast<ty_DatumJulianisch&>(gruppe.datum(ka));
            // setzeSonntag is given no year, so the year has to be set beforehand, with 1 January
            // as a day that exists in each.
            d.setzeDatum(1, 1, jahr);
            d.setzeSonntag(monat, tag);
            // Up to here only this one calendar has moved; setting its date again through the
            // group brings the other four to the same day.
            gruppe.setzeDatum(ka, d.tag(), d.monat(), d.jahr());
            break;
        }
        case eaRoemisch: {
            ty_DatumGregorianisch& d = gruppe.gregorianisch();
            d.setzeRoemisch(tag, monat, jahr);
            gruppe.setzeDatum(kaGregorianisch, d.tag(), d.monat(), d.jahr());
            break;
        }
        default: gruppe.setzeDatum(static_cast<ty_Kalenderart>(art), tag, monat, jahr); break;
    }
}
