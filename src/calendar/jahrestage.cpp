/*
 * Works out on which days a stored anniversary is kept in a given year, and the reverse: which
 * stored days are kept on a given day. Both directions read one table of moves, verlegungen,
 * together with the month lengths of the year from gibJahresdaten. The reverse search takes
 * candidates from the table and has the forward rule confirm each one, so the two directions
 * agree. ty_Jahrestagssuche keeps year data and whole-year tables for repeated questions, and the
 * free functions create such a search for a single call.
 */
#include "calendar/jahrestage.h"

#include <algorithm>
#include <cstdint>

#include "calendar/islamisch.h"
#include "calendar/juedisch.h"
#include "calendar/kalendertexte.h"
#include "calendar/tagesfunktionen.h"
#include "dos/codepage.h"

namespace {

// The order must follow the values of ty_Jahrestagsregel, because gibJahrestagsregel turns the
// index found here into the rule.
constexpr std::array<std::string_view, anzahlJahrestagsregeln> namen = {"feiern", "jahrzeit", "jahrzeit-beide",
                                                                        "genau"};

// The years in which a move applies.
enum class ty_Jahresbedingung : uint8_t {
    juedGemeinjahr,
    juedSchaltjahr,
    ohne30Marcheschwan,
    ohne30Kislev,
    islamGemeinjahr,
    gregGemeinjahr,
};

// One bit for each rule that moves days. The rule genau has none, as findeVerlegung leaves before
// it reads the table.
constexpr uint8_t rgFeiern = 1u << uint8_t(ty_Jahrestagsregel::feiern);
constexpr uint8_t rgJahrzeit = 1u << uint8_t(ty_Jahrestagsregel::jahrzeit);
constexpr uint8_t rgBeide = 1u << uint8_t(ty_Jahrestagsregel::jahrzeitBeide);
constexpr uint8_t rgVerlegend = rgFeiern | rgJahrzeit | rgBeide;

// One move: the stored day (tag 0: each of the days 1 to 29) of a month is kept, in the years
// of the condition and under the rules of the mask, on the target day (zielTag 0: the same day)
// of the target month, jahresversatz years later; auchEigenerTag keeps it on its own day too.
struct ty_Verlegung {
    ty_Kalenderart kalender;
    int16_t tag;
    int16_t monat;
    ty_Jahresbedingung wann;
    uint8_t regeln;
    int16_t zielTag;
    int16_t zielMonat;
    // Is 1 where the target lies in the following year: 30 of Islamic month 12 is kept on day 1 of
    // month 1 of the next year. gibQuelltageImJahr then has to look at the year before.
    int16_t jahresversatz;
    bool auchEigenerTag;
};

// Jewish months: 2 Marcheschwan, 3 Kislev, 4 Tebet, 5 Schebat, 6 Adar (Adar I), 7 Nisan,
// 13 WeAdar. The rows of one stored day, condition and rule are unique.
constexpr std::array<ty_Verlegung, 9> verlegungen = {{
    {kaJuedisch, 0, 13, ty_Jahresbedingung::juedGemeinjahr, rgVerlegend, 0, 6, 0, false},
    {kaJuedisch, 0, 6, ty_Jahresbedingung::juedSchaltjahr, rgFeiern, 0, 13, 0, false},
    {kaJuedisch, 0, 6, ty_Jahresbedingung::juedSchaltjahr, rgBeide, 0, 13, 0, true},
    {kaJuedisch, 30, 6, ty_Jahresbedingung::juedGemeinjahr, rgFeiern, 1, 7, 0, false},
    {kaJuedisch, 30, 6, ty_Jahresbedingung::juedGemeinjahr, rgJahrzeit | rgBeide, 30, 5, 0, false},
    {kaJuedisch, 30, 2, ty_Jahresbedingung::ohne30Marcheschwan, rgVerlegend, 1, 3, 0, false},
    {kaJuedisch, 30, 3, ty_Jahresbedingung::ohne30Kislev, rgVerlegend, 1, 4, 0, false},
    {kaIslamisch, 30, 12, ty_Jahresbedingung::islamGemeinjahr, rgVerlegend, 1, 1, 1, false},
    {kaGregorianisch, 29, 2, ty_Jahresbedingung::gregGemeinjahr, rgVerlegend, 28, 2, 0, false},
}};

struct ty_Bedingungstext {
    ty_Jahresbedingung wann;
    std::string_view text;  // UTF-8
    bool tagFehlt;          // the stored day lacks in these years
};
constexpr std::array<ty_Bedingungstext, 6> bedingungstexte = {{
    {ty_Jahresbedingung::juedGemeinjahr, "in Gemeinjahren", true},
    {ty_Jahresbedingung::juedSchaltjahr, "in Schaltjahren", false},
    {ty_Jahresbedingung::ohne30Marcheschwan, "in Jahren ohne 30. Marcheschwan", true},
    {ty_Jahresbedingung::ohne30Kislev, "in Jahren ohne 30. Kislev", true},
    {ty_Jahresbedingung::islamGemeinjahr, "in Gemeinjahren", true},
    {ty_Jahresbedingung::gregGemeinjahr, "in Gemeinjahren", true},
}};

constexpr int16_t reformjahr = 1582;

}  // namespace

// The lengths are indexed by month number, and 0 means that the year lacks the month. That is how
// month 13 marks a Jewish leap year. For a calendar without a case all lengths stay 0, so gibtEs
// finds no day in it.
ty_Jahresdaten gibJahresdaten(ty_Kalenderart art, int16_t jahr) {
    ty_Jahresdaten d{art, jahr, {}};
    switch (art) {
        case kaGregorianisch: {
            // The reform month keeps its numbers 1 to 4 and 15 to 31 (see gibtEs).
            const uint8_t jahrestyp = kalGregorianisch.gibJahrestyp(jahr);
            const uint8_t typ = jahrestyp == jtReformjahr ? jtGemeinjahr : jahrestyp;
            for (int16_t m = 1; m <= 12; ++m) d.laenge[std::size_t(m)] = gibMonatslaenge(m, typ);
            break;
        }
        case kaJuedisch: {
            // Months of 30 and 29 days by turns, Marcheschwan full in a year of 355 or 385 days,
            // Kislev short in one of 353 or 383, Adar I of 30 days and WeAdar only in leap years.
            constexpr std::array<int16_t, 14> gewoehnlich = {0, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 0};
            d.laenge = gewoehnlich;
            const int16_t tage = gibJuedJahreslaenge(jahr);
            const bool schalt = tage > 355;
            if (tage % 10 == 5) d.laenge[2] = 30;
            if (tage % 10 == 3) d.laenge[3] = 29;
            if (schalt) {
                d.laenge[6] = 30;
                d.laenge[13] = 29;
            }
            break;
        }
        case kaIslamisch:
            for (int16_t m = 1; m <= 12; ++m) d.laenge[std::size_t(m)] = gibIslamMonatslaenge(m, jahr);
            break;
        default: break;
    }
    return d;
}

namespace {

bool gibtEs(const ty_Jahresdaten& d, int16_t tag, int16_t monat) {
    // Has to come first, since monat is used as an index below.
    if (monat < 1 || monat > 13) return false;
    // The length of October stays 31 in the reform year, so the ten dropped days must be refused
    // here.
    if (d.art == kaGregorianisch && d.jahr == reformjahr && monat == 10 && tag >= 5 && tag <= 14) return false;
    return tag >= 1 && tag <= d.laenge[std::size_t(monat)];
}

// Reads only month lengths, and the same index means another month in another calendar: laenge[2]
// is Marcheschwan or February. The calendar of the move must therefore be matched before, as
// findeVerlegung does through passtTag.
bool gilt(ty_Jahresbedingung wann, const ty_Jahresdaten& d) {
    switch (wann) {
        case ty_Jahresbedingung::juedGemeinjahr: return d.laenge[13] == 0;
        case ty_Jahresbedingung::juedSchaltjahr: return d.laenge[13] != 0;
        case ty_Jahresbedingung::ohne30Marcheschwan: return d.laenge[2] < 30;
        case ty_Jahresbedingung::ohne30Kislev: return d.laenge[3] < 30;
        case ty_Jahresbedingung::islamGemeinjahr: return d.laenge[12] < 30;
        case ty_Jahresbedingung::gregGemeinjahr: return d.laenge[2] < 29;
    }
    return false;
}

bool passtTag(const ty_Verlegung& v, ty_Kalenderart art, int16_t tag, int16_t monat) {
    if (v.kalender != art || v.monat != monat) return false;
    return v.tag == 0 ? tag >= 1 && tag <= 29 : tag == v.tag;
}

bool nachRegel(const ty_Verlegung& v, ty_Jahrestagsregel regel) { return (v.regeln >> uint8_t(regel)) & 1u; }

// Returns the one move that applies to the stored day in this year, or null when it stays on its
// own day or is not kept. The pointer leads into the constant table and stays valid.
const ty_Verlegung* findeVerlegung(ty_Jahrestagsregel regel, const ty_Jahresdaten& d, int16_t tag, int16_t monat) {
    if (regel == ty_Jahrestagsregel::genau) return nullptr;
    for (const ty_Verlegung& v : verlegungen)
        if (passtTag(v, d.art, tag, monat) && nachRegel(v, regel) && gilt(v.wann, d)) return &v;
    return nullptr;
}

ty_Jahrestage gibGehalteneTage(ty_Jahrestagsregel regel, const ty_Jahresdaten& d, int16_t tag, int16_t monat) {
    ty_Jahrestage tage;
    const ty_Verlegung* v = findeVerlegung(regel, d, tag, monat);
    if ((!v || v->auchEigenerTag) && gibtEs(d, tag, monat)) tage.fuegeHinzu({tag, monat, d.jahr});
    // The target is not tested with gibtEs, so a new row in verlegungen must name a day that
    // exists in every year of its condition.
    if (v) {
        const int16_t zielTag = v->zielTag == 0 ? tag : v->zielTag;
        tage.fuegeHinzu({zielTag, v->zielMonat, int16_t(d.jahr + v->jahresversatz)});
    }
    return tage;
}

// gibQuelltage with the data of the day's year (and of the year before, for a move into the
// next year).
ty_Jahrestage gibQuelltageImJahr(ty_Jahrestagsregel regel, const ty_Jahresdaten& d, const ty_Jahresdaten& vorjahr,
                                 const ty_Jahrestag& heute) {
    ty_Jahrestage quellen;
    if (!gibtEs(d, heute.tag, heute.monat)) return quellen;
    if (gibGehalteneTage(regel, d, heute.tag, heute.monat).enthaelt(heute)) quellen.fuegeHinzu(heute);
    if (regel == ty_Jahrestagsregel::genau) return quellen;
    for (const ty_Verlegung& v : verlegungen) {
        if (v.kalender != d.art || v.zielMonat != heute.monat || !nachRegel(v, regel)) continue;
        if (v.zielTag != 0 && v.zielTag != heute.tag) continue;
        // The condition of a move belongs to the year of the stored day. For day 1 of Islamic
        // month 1, the year before must be the common one.
        const ty_Jahresdaten& quelljahr = v.jahresversatz == 0 ? d : vorjahr;
        const int16_t tag = v.tag == 0 ? heute.tag : v.tag;
        // The day itself was dealt with above and must not be entered twice.
        if (tag == heute.tag && v.monat == heute.monat && v.jahresversatz == 0) continue;
        // Only the target was compared so far; this call checks the condition as well. On 28
        // February the candidate 29 February passes in a common year and fails in a leap year.
        if (gibGehalteneTage(regel, quelljahr, tag, v.monat).enthaelt(heute))
            quellen.fuegeHinzu({tag, v.monat, quelljahr.jahr});
    }
    return quellen;
}

// The day after `tag`, in the months of its year (Jewish: Adar, WeAdar in a leap year, Nisan;
// the Gregorian reform month from 4 to 15 October); a day of the next year has month 1 and
// day 1.
ty_Jahrestag gibNaechstenTag(const ty_Jahresdaten& d, const ty_Jahrestag& tag) {
    if (d.art == kaGregorianisch && d.jahr == reformjahr && tag.monat == 10 && tag.tag == 4) return {15, 10, d.jahr};
    // The day must exist in d; its month is used as an index without a test.
    if (tag.tag < d.laenge[std::size_t(tag.monat)]) return {int16_t(tag.tag + 1), tag.monat, d.jahr};
    if (d.art == kaJuedisch) {
        // The month numbers do not follow the order of the year here: 6 is followed by 13 in a
        // leap year, and 13 by 7. Both cases must be settled before the general step to monat + 1.
        if (tag.monat == 6) return {1, int16_t(d.laenge[13] != 0 ? 13 : 7), d.jahr};
        if (tag.monat == 13) return {1, 7, d.jahr};
    }
    if (tag.monat == 12) return {1, 1, int16_t(d.jahr + 1)};
    return {1, int16_t(tag.monat + 1), d.jahr};
}

// "14. Adar II" for a day of a Jewish leap year: named as the pages and the sheet name it that year.
std::string tagImMonat(ty_Kalenderart art, int16_t tag, int16_t monat, bool juedSchaltjahr) {
    constexpr int16_t einSchaltjahr = 5787;  // any leap year: it names its months Adar I and Adar II
    const std::string& name = juedSchaltjahr ? gibMonatsname(art, monat, einSchaltjahr) : gibMonatsname(art, monat);
    return std::to_string(tag) + ". " + name;
}

}  // namespace

const std::array<std::string_view, anzahlJahrestagsregeln>& jahrestagsregelNamen() { return namen; }

std::optional<ty_Jahrestagsregel> gibJahrestagsregel(std::string_view name) {
    const auto* it = std::find(namen.begin(), namen.end(), name);
    if (it == namen.end()) return std::nullopt;
    return ty_Jahrestagsregel(it - namen.begin());
}

// An unknown number falls back to feiern, so the result is always a valid rule.
ty_Jahrestagsregel gibJahrestagsregelVonWert(uint8_t wert) {
    return wert < anzahlJahrestagsregeln ? ty_Jahrestagsregel(wert) : ty_Jahrestagsregel::feiern;
}

bool ty_Jahrestage::enthaelt(const ty_Jahrestag& t) const { return std::find(begin(), end(), t) != end(); }

ty_Jahrestage gibGehalteneTage(ty_Jahrestagsregel regel, ty_Kalenderart art, int16_t tag, int16_t monat, int16_t jahr) {
    return gibGehalteneTage(regel, gibJahresdaten(art, jahr), tag, monat);
}

ty_Jahrestage gibQuelltage(ty_Jahrestagsregel regel, ty_Kalenderart art, const ty_Jahrestag& heute) {
    return ty_Jahrestagssuche(regel, art).gibQuelltage(heute);
}

void fuerJedenKommendenQuelltag(ty_Jahrestagsregel regel, ty_Kalenderart art, const ty_Jahrestag& heute, int16_t tage,
                                const ty_Quelltagbesuch& tue) {
    ty_Jahrestagssuche(regel, art).fuerJedenKommendenQuelltag(heute, tage, tue);
}

// Keeps the data of the last years computed; when all places are taken, the one filled longest ago
// is overwritten. The result is a copy, so a caller may hold the data of two years while further
// calls reuse the places.
ty_Jahresdaten ty_Jahrestagssuche::daten(int16_t jahr) {
    for (std::size_t i = 0; i < jahre_.size(); ++i)
        if (belegt_[i] && jahre_[i].jahr == jahr) return jahre_[i];
    const std::size_t platz = naechster_;
    naechster_ = (naechster_ + 1) % jahre_.size();
    jahre_[platz] = gibJahresdaten(art_, jahr);
    belegt_[platz] = true;
    return jahre_[platz];
}

bool ty_Jahrestagssuche::kenntKalender() const {
    return art_ == kaGregorianisch || art_ == kaJuedisch || art_ == kaIslamisch;
}

ty_Jahrestage ty_Jahrestagssuche::gibQuelltage(const ty_Jahrestag& heute) {
    if (!kenntKalender()) return {};
    // The year before is needed for moves that cross the turn of the year.
    return gibQuelltageImJahr(regel_, daten(heute.jahr), daten(int16_t(heute.jahr - 1)), heute);
}

// Builds the days of a year in order, with the sources of each day under the same index. stelle
// leads from month and day to that index. The reference holds only until a later call reuses the
// place.
const ty_Jahrestagssuche::ty_Jahrestafel& ty_Jahrestagssuche::tafel(int16_t jahr) {
    for (std::size_t i = 0; i < tafeln_.size(); ++i)
        if (tafelBelegt_[i] && tafeln_[i].jahr == jahr) return tafeln_[i];
    const std::size_t platz = naechsteTafel_;
    naechsteTafel_ = (naechsteTafel_ + 1) % tafeln_.size();
    ty_Jahrestafel& t = tafeln_[platz];
    tafelBelegt_[platz] = true;
    t.jahr = jahr;
    t.tage.clear();
    t.quellen.clear();
    // Days that the year lacks keep −1, such as 5 to 14 October 1582.
    for (auto& monat : t.stelle) monat.fill(-1);
    const ty_Jahresdaten d = daten(jahr);
    const ty_Jahresdaten vorjahr = daten(int16_t(jahr - 1));
    // The walk ends when gibNaechstenTag reaches the next year. For the largest year the number
    // wraps to a negative one, which ends the loop too.
    for (ty_Jahrestag tag{1, 1, jahr}; tag.jahr == jahr; tag = gibNaechstenTag(d, tag)) {
        t.stelle[std::size_t(tag.monat)][std::size_t(tag.tag)] = int16_t(t.tage.size());
        t.tage.push_back(tag);
        t.quellen.push_back(gibQuelltageImJahr(regel_, d, vorjahr, tag));
    }
    return t;
}

// Visits the days 1 to `tage` after heute in ascending order, not heute itself, and calls tue once
// for each stored day kept there, with its distance. With jahresweise_ the sources come from
// whole-year tables, which pays off when the same years are asked again; otherwise they are worked
// out day by day.
void ty_Jahrestagssuche::fuerJedenKommendenQuelltag(const ty_Jahrestag& heute, int16_t tage,
                                                    const ty_Quelltagbesuch& tue) {
    if (!kenntKalender()) return;
    ty_Jahrestag tag = heute;
    // A start day that does not exist ends the search. The table path relies on this, because its
    // place in stelle would be −1.
    if (tage <= 0 || !gibtEs(daten(tag.jahr), tag.tag, tag.monat)) return;
    if (jahresweise_) {
        // No day after the last year there is.
        if (heute.jahr == INT16_MAX) return;
        const ty_Jahrestafel* t = &tafel(heute.jahr);
        std::size_t i = std::size_t(t->stelle[std::size_t(heute.monat)][std::size_t(heute.tag)]);
        for (int16_t abstand = 1; abstand <= tage; ++abstand) {
            // Counting up first skips heute. After the last day, index 364 in a year of 365 days,
            // the walk goes on at index 0 of the next year's table.
            if (++i == t->tage.size()) {
                if (t->jahr == INT16_MAX) return;
                t = &tafel(int16_t(t->jahr + 1));
                i = 0;
            }
            // tue must not use this same search object here, since a call to tafel could overwrite
            // the list being read.
            for (const ty_Jahrestag& quelle : t->quellen[i]) tue(quelle, t->tage[i], abstand);
        }
        return;
    }
    for (int16_t abstand = 1; abstand <= tage; ++abstand) {
        if (tag.jahr == INT16_MAX) return;
        tag = gibNaechstenTag(daten(tag.jahr), tag);
        for (const ty_Jahrestag& quelle : gibQuelltage(tag)) tue(quelle, tag, abstand);
    }
}

int16_t gibGefeiertenMonat(int16_t tag, int16_t monat, int16_t jahr) {
    const ty_Verlegung* v = findeVerlegung(ty_Jahrestagsregel::feiern, gibJahresdaten(kaJuedisch, jahr), tag, monat);
    return v && v->monat == 6 && v->zielMonat == 13 ? 13 : monat;
}

// Builds one clause for each condition that touches the stored day, or an empty text when there is
// nothing to tell. With genau, 29 February gives "wird in Gemeinjahren nicht angezeigt".
std::string gibVerlegungshinweis(ty_Jahrestagsregel regel, ty_Kalenderart art, int16_t tag, int16_t monat) {
    std::string hinweis;
    for (const ty_Bedingungstext& b : bedingungstexte) {
        const ty_Verlegung* eigene = nullptr;
        bool betroffen = false;
        for (const ty_Verlegung& v : verlegungen) {
            if (v.wann != b.wann || !passtTag(v, art, tag, monat)) continue;
            // Rows of other rules count here too: they show that the condition concerns this day,
            // even if the chosen rule has no move for it.
            betroffen = true;
            if (regel != ty_Jahrestagsregel::genau && nachRegel(v, regel)) eigene = &v;
        }
        // Without a move of its own, a clause is due only if the day is missing. For 14 Adar under
        // jahrzeit nothing is said about leap years, because the day exists and stays.
        if (!betroffen || (!eigene && !b.tagFehlt)) continue;
        std::string satz = "wird " + utf8ZuCp437(std::string(b.text)) + " ";
        if (!eigene) {
            satz += "nicht angezeigt";
        } else {
            const int16_t zielTag = eigene->zielTag == 0 ? tag : eigene->zielTag;
            // The word "auch" marks a move that keeps the day on its own date as well, as
            // jahrzeitBeide does in leap years.
            satz += std::string(eigene->auchEigenerTag ? "auch " : "") + "am " +
                    tagImMonat(art, zielTag, eigene->zielMonat, b.wann == ty_Jahresbedingung::juedSchaltjahr) +
                    " angezeigt";
        }
        hinweis += (hinweis.empty() ? "" : "; ") + satz;
    }
    return hinweis;
}
