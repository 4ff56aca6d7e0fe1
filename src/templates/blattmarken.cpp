#include "templates/blattmarken.h"

#include <algorithm>

#include "calendar/datumsgruppe.h"
#include "calendar/kirchenjahr.h"
#include "calendar/liturgisch.h"
#include "calendar/tagesfunktionen.h"
#include "dos/codepage.h"
#include "memorial/gedenkdatei.h"
#include "memorial/gedenkliste.h"

namespace {

// Season codes that name a feast: in the Catholic names from 1970, in the older Catholic names
// before, and the Protestant names that differ (Whit Monday and Trinity Sunday before 1970).
constexpr std::array<bool, 26> feste(std::initializer_list<int> codes) {
    std::array<bool, 26> a{};
    for (int c : codes) a[std::size_t(c)] = true;
    return a;
}
constexpr auto katholischeFeste =
    feste({kzWeihnachten, kzGottesmutter, kzEpiphanie, kzTaufeChristi, kzAschermittwoch, kzPalmsonntag,
           kzGruendonnerstag, kzKarfreitag, kzKarsamstag, kzOstersonntag, kzHimmelfahrt, kzPfingstsonntag,
           kzPfingstmontag, kzDreifaltigkeit, kzFronleichnam, kzHerzJesu, kzChristkoenig});
constexpr auto aeltereKatholischeFeste =
    feste({kzWeihnachten, kzGottesmutter, kzEpiphanie, kzAschermittwoch, kzPalmsonntag, kzGruendonnerstag, kzKarfreitag,
           kzKarsamstag, kzOstersonntag, kzHimmelfahrt, kzPfingstsonntag, kzFronleichnam, kzHerzJesu});
constexpr auto evangelischeFeste = feste({kzPfingstmontag, kzDreifaltigkeit});

constexpr int16_t ersterJahrNeuerNamen = 1970;
constexpr int16_t ersterJahrEvangelischerNamen = 1521;

constexpr std::array<ty_Kalenderart, 3> gedenkkalender{kaGregorianisch, kaJuedisch, kaIslamisch};

// The church year of the year last asked for, kept because a sheet stays within two years.
class ty_Festrechner {
public:
    explicit ty_Festrechner(ty_Kalenderart rechnung) : kal_(gibChristlicheRechnung(rechnung)) {}

    // True when the day has a feast among its liturgical names in that reckoning: the feasts
    // fixed to Easter and the fixed feasts of the Catholic names of its time, and, from 1521,
    // the Protestant Whit Monday, Trinity Sunday and Buß- und Bettag.
    bool istFest(int32_t tageszahl) {
        const int16_t y = kal_.gibJahr(tageszahl);
        if (y != jahr_) {
            jahr_ = y;
            kirchenjahr_ = gibKirchenjahr(y, kal_);
        }
        const int16_t t = kal_.gibTagImJahr(tageszahl);
        const std::size_t c = std::size_t(gibKirchenzeit(t, kirchenjahr_));
        if (y >= ersterJahrNeuerNamen ? katholischeFeste[c] : aeltereKatholischeFeste[c]) return true;
        if (y < ersterJahrEvangelischerNamen) return false;
        return evangelischeFeste[c] || t == kirchenjahr_.advent + abstandBussUndBettag;
    }

private:
    const ty_Kalender& kal_;
    int16_t jahr_ = 0;
    ty_Kirchenjahr kirchenjahr_;
};

}  // namespace

ty_Kalenderart gibFestrechnung(ty_Kalenderart blatt) { return blatt == kaJulianisch ? kaJulianisch : kaGregorianisch; }

std::string gibLiturgischenNamen(int32_t tageszahl, ty_Kalenderart rechnung) {
    std::string name = rechnung == kaJulianisch ? gibNameLiturgisch(ty_DatumJulianisch(tageszahl))
                                                : gibNameLiturgisch(ty_DatumGregorianisch(tageszahl));
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }), name.end());
    return name;
}

void fuerJedenGedenktag(ty_Gedenkdatei& datei, int32_t tageszahl, const std::function<void(const ty_Gedenktag&)>& tue) {
    const ty_Datumsgruppe gruppe(tageszahl);
    for (ty_Kalenderart art : gedenkkalender) {
        const std::optional<ty_Jahrestag> heute = gibGedenktagDerGruppe(gruppe, art);
        if (!heute) continue;
        fuerJedenHeutigenEintrag(datei, *heute, art,
                                 [&](int32_t, const ty_Gedenktag& e, const ty_Jahrestag&) { tue(e); });
    }
    datei.stelleEin(false);
}

std::vector<std::string> gibGedenktage(ty_Gedenkdatei& datei, int32_t tageszahl) {
    std::vector<std::string> texte;
    fuerJedenGedenktag(datei, tageszahl, [&](const ty_Gedenktag& e) { texte.push_back(e.beschreibung); });
    return texte;
}

std::vector<ty_Fest> gibBlattfeste(int32_t von, int32_t bis, const ty_Festauswahl& auswahl) {
    ty_Festauswahl ohneKirchliche = auswahl;
    ohneKirchliche.kirchlich = false;
    return gibFeste(von, bis, ohneKirchliche);
}

std::string gibFesttext(const ty_Fest& fest) {
    switch (fest.art) {
        case ty_Festart::gesetzlich: return "Feiertag: " + fest.name;
        case ty_Festart::juedisch: return "Jüdisches Fest: "_cp + fest.name;
        case ty_Festart::islamisch: return "Islamisches Fest: " + fest.name;
        case ty_Festart::koptisch: return "Koptisches Fest: " + fest.name;
        case ty_Festart::kirchlich: break;
    }
    return "Fest: " + fest.name;
}

ty_Blattmarken::ty_Blattmarken(const ty_Monatsblatt& blatt, ty_Gedenkdatei* datei, int32_t heute,
                               const ty_Festauswahl* auswahl) {
    ty_Festrechner fest(gibFestrechnung(blatt.monat().kalender));
    const bool juedisch = blatt.monat().kalender == kaJuedisch;
    for (int16_t i = 0; i < blatt.anzahl(); ++i) {
        const ty_Blatttag& t = blatt[i];
        ty_Tagesmarken& m = marken_[std::size_t(i)];
        m.heute = t.tageszahl == heute;
        m.sonntag = t.wochentag == wtSonntag || (juedisch && t.wochentag == wtSamstag);
        m.fest = fest.istFest(t.tageszahl);
    }
    if (auswahl) {
        feste_ = gibBlattfeste(blatt.ersterTag(), blatt.letzterTag(), *auswahl);
        markiereFeste(blatt);
    }
    if (datei) markiereGedenktage(blatt, *datei);
}

void ty_Blattmarken::markiereFeste(const ty_Monatsblatt& blatt) {
    for (const ty_Fest& f : feste_) {
        ty_Tagesmarken& m = marken_[std::size_t(blatt.indexVon(f.tageszahl))];
        if (f.art == ty_Festart::gesetzlich) m.feiertag = true;
        else m.weiteresFest = true;
    }
}

void ty_Blattmarken::markiereGedenktage(const ty_Monatsblatt& blatt, ty_Gedenkdatei& datei) {
    for (ty_Kalenderart art : gedenkkalender) {
        const int32_t von = std::max(blatt.ersterTag(), gibErstenBlatttag(art));
        const int32_t bis = std::min(blatt.letzterTag(), gibLetztenBlatttag(art));
        if (von > bis) continue;
        // The same days in the entry's calendar, month by month.
        ty_Monatsblatt anderes(gibMonatZuTag(art, von));
        for (int32_t j = von; j <= bis; ++j) {
            while (!anderes.enthaelt(j)) anderes = ty_Monatsblatt(gibMonatVersetzt(anderes.monat(), 1));
            ty_Tagesmarken& m = marken_[std::size_t(blatt.indexVon(j))];
            if (m.gedenktag) continue;
            const ty_Monat& monat = anderes.monat();
            const ty_Jahrestag heute{anderes[anderes.indexVon(j)].tag, monat.monat, monat.jahr};
            fuerJedenHeutigenEintrag(datei, heute, art,
                                     [&](int32_t, const ty_Gedenktag&, const ty_Jahrestag&) { m.gedenktag = true; });
        }
    }
    datei.stelleEin(false);
}
