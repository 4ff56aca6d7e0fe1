#include "calendar/jahrestage.h"

#include <algorithm>
#include <memory>

#include "calendar/islamisch.h"
#include "calendar/juedisch.h"
#include "calendar/kalendertexte.h"
#include "calendar/tagesfunktionen.h"
#include "calendar/zykluskalender.h"
#include "dos/codepage.h"

namespace {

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

bool gilt(ty_Jahresbedingung wann, int16_t jahr) {
    switch (wann) {
        case ty_Jahresbedingung::juedGemeinjahr: return !istJuedSchaltjahr(jahr);
        case ty_Jahresbedingung::juedSchaltjahr: return istJuedSchaltjahr(jahr);
        case ty_Jahresbedingung::ohne30Marcheschwan: return gibJuedMonatslaenge(2, jahr) < 30;
        case ty_Jahresbedingung::ohne30Kislev: return gibJuedMonatslaenge(3, jahr) < 30;
        case ty_Jahresbedingung::islamGemeinjahr: return gibIslamMonatslaenge(12, jahr) < 30;
        case ty_Jahresbedingung::gregGemeinjahr: return gibMonatslaenge(2, kalGregorianisch.gibJahrestyp(jahr)) < 29;
    }
    return false;
}

bool passtTag(const ty_Verlegung& v, ty_Kalenderart art, int16_t tag, int16_t monat) {
    if (v.kalender != art || v.monat != monat) return false;
    return v.tag == 0 ? tag >= 1 && tag <= 29 : tag == v.tag;
}

bool nachRegel(const ty_Verlegung& v, ty_Jahrestagsregel regel) { return (v.regeln >> uint8_t(regel)) & 1u; }

// The last day of a month in the year (0: the year lacks the month).
int16_t gibLaenge(ty_Kalenderart art, int16_t monat, int16_t jahr) {
    switch (art) {
        case kaGregorianisch: {
            // The reform month keeps its numbers 1 to 4 and 15 to 31 (see gibtEs).
            const uint8_t typ = kalGregorianisch.gibJahrestyp(jahr);
            return gibMonatslaenge(monat, typ == jtReformjahr ? jtGemeinjahr : typ);
        }
        case kaJuedisch:
            if (monat == 13 && !istJuedSchaltjahr(jahr)) return 0;
            return monat >= 1 && monat <= 13 ? gibJuedMonatslaenge(monat, jahr) : 0;
        case kaIslamisch: return monat >= 1 && monat <= 12 ? gibIslamMonatslaenge(monat, jahr) : 0;
        default: return 0;
    }
}

bool gibtEs(ty_Kalenderart art, int16_t tag, int16_t monat, int16_t jahr) {
    constexpr int16_t reformjahr = 1582;
    if (art == kaGregorianisch && jahr == reformjahr && monat == 10 && tag >= 5 && tag <= 14) return false;
    return tag >= 1 && tag <= gibLaenge(art, monat, jahr);
}

const ty_Verlegung* findeVerlegung(ty_Jahrestagsregel regel, ty_Kalenderart art, int16_t tag, int16_t monat,
                                   int16_t jahr) {
    if (regel == ty_Jahrestagsregel::genau) return nullptr;
    for (const ty_Verlegung& v : verlegungen)
        if (passtTag(v, art, tag, monat) && nachRegel(v, regel) && gilt(v.wann, jahr)) return &v;
    return nullptr;
}

ty_Jahrestag zielVon(const ty_Verlegung& v, int16_t tag, int16_t jahr) {
    return {v.zielTag == 0 ? tag : v.zielTag, v.zielMonat, int16_t(jahr + v.jahresversatz)};
}

// 15 October 1582, a day every calendar knows, as the start of a date object.
constexpr int32_t tageszahlReform = 2299161;

std::unique_ptr<ty_Datum> erzeugeDatum(ty_Kalenderart art, const ty_Jahrestag& tag) {
    std::unique_ptr<ty_Datum> d;
    switch (art) {
        case kaGregorianisch: d = std::make_unique<ty_DatumGregorianisch>(tageszahlReform); break;
        case kaJuedisch: d = std::make_unique<ty_DatumJuedisch>(tageszahlReform); break;
        case kaIslamisch: d = std::make_unique<ty_DatumIslamisch>(tageszahlReform); break;
        default: return nullptr;
    }
    d->setzeDatum(tag.tag, tag.monat, tag.jahr);
    return d;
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

ty_Jahrestagsregel gibJahrestagsregelVonWert(uint8_t wert) {
    return wert < anzahlJahrestagsregeln ? ty_Jahrestagsregel(wert) : ty_Jahrestagsregel::feiern;
}

bool ty_Jahrestage::enthaelt(const ty_Jahrestag& t) const { return std::find(begin(), end(), t) != end(); }

ty_Jahrestage gibGehalteneTage(ty_Jahrestagsregel regel, ty_Kalenderart art, int16_t tag, int16_t monat,
                               int16_t jahr) {
    ty_Jahrestage tage;
    const ty_Verlegung* v = findeVerlegung(regel, art, tag, monat, jahr);
    if (!v || v->auchEigenerTag) {
        if (gibtEs(art, tag, monat, jahr)) tage.fuegeHinzu({tag, monat, jahr});
    }
    if (v) tage.fuegeHinzu(zielVon(*v, tag, jahr));
    return tage;
}

ty_Jahrestage gibQuelltage(ty_Jahrestagsregel regel, ty_Kalenderart art, const ty_Jahrestag& heute) {
    ty_Jahrestage quellen;
    if (!gibtEs(art, heute.tag, heute.monat, heute.jahr)) return quellen;
    const auto bleibt = [&](const ty_Jahrestag& quelle) {
        return gibGehalteneTage(regel, art, quelle.tag, quelle.monat, quelle.jahr).enthaelt(heute);
    };
    if (bleibt(heute)) quellen.fuegeHinzu(heute);
    if (regel == ty_Jahrestagsregel::genau) return quellen;
    for (const ty_Verlegung& v : verlegungen) {
        if (v.kalender != art || v.zielMonat != heute.monat || !nachRegel(v, regel)) continue;
        if (v.zielTag != 0 && v.zielTag != heute.tag) continue;
        const ty_Jahrestag quelle{v.tag == 0 ? heute.tag : v.tag, v.monat, int16_t(heute.jahr - v.jahresversatz)};
        if (!(quelle == heute) && bleibt(quelle)) quellen.fuegeHinzu(quelle);
    }
    return quellen;
}

void fuerJedenKommendenQuelltag(ty_Jahrestagsregel regel, ty_Kalenderart art, const ty_Jahrestag& heute,
                                int16_t tage, const ty_Quelltagbesuch& tue) {
    if (tage <= 0 || !gibtEs(art, heute.tag, heute.monat, heute.jahr)) return;
    std::unique_ptr<ty_Datum> d = erzeugeDatum(art, heute);
    if (!d) return;
    for (int16_t abstand = 1; abstand <= tage; ++abstand) {
        d->geheTagVor();
        if (!d->istGueltig()) return;
        const ty_Jahrestag gehalten{d->tag(), d->monat(), d->jahr()};
        for (const ty_Jahrestag& quelle : gibQuelltage(regel, art, gehalten)) tue(quelle, gehalten, abstand);
    }
}

int16_t gibGefeiertenMonat(int16_t tag, int16_t monat, int16_t jahr) {
    const ty_Verlegung* v = findeVerlegung(ty_Jahrestagsregel::feiern, kaJuedisch, tag, monat, jahr);
    return v && v->monat == 6 && v->zielMonat == 13 ? 13 : monat;
}

std::string gibVerlegungshinweis(ty_Jahrestagsregel regel, ty_Kalenderart art, int16_t tag, int16_t monat) {
    std::string hinweis;
    for (const ty_Bedingungstext& b : bedingungstexte) {
        const ty_Verlegung* eigene = nullptr;
        bool betroffen = false;
        for (const ty_Verlegung& v : verlegungen) {
            if (v.wann != b.wann || !passtTag(v, art, tag, monat)) continue;
            betroffen = true;
            if (regel != ty_Jahrestagsregel::genau && nachRegel(v, regel)) eigene = &v;
        }
        if (!betroffen || (!eigene && !b.tagFehlt)) continue;
        std::string satz = "wird " + utf8ZuCp437(std::string(b.text)) + " ";
        if (!eigene) {
            satz += "nicht angezeigt";
        } else {
            const ty_Jahrestag ziel = zielVon(*eigene, tag, 0);
            satz += std::string(eigene->auchEigenerTag ? "auch " : "") + "am " +
                    tagImMonat(art, ziel.tag, ziel.monat, b.wann == ty_Jahresbedingung::juedSchaltjahr) + " angezeigt";
        }
        hinweis += (hinweis.empty() ? "" : "; ") + satz;
    }
    return hinweis;
}
