/*
 * Works out which days of a month sheet get a mark, and supplies the feast and memorial texts of
 * single days. The constructor of the marks first sets today and the rest days, then asks the
 * feast calendar for the whole sheet, then searches the memorial set in three calendars. Marks are
 * stored by a day's place in the sheet, so day numbers are converted through the sheet before each
 * access. Searches that move the memorial set end by putting it back on its current entry.
 */
#include "templates/blattmarken.h"

#include <algorithm>

#include "calendar/datumsgruppe.h"
#include "calendar/liturgisch.h"
#include "calendar/tagesfunktionen.h"
#include "dos/codepage.h"
#include "memorial/gedenkdatei.h"
#include "memorial/gedenkliste.h"

namespace {

// This order is also the order in which the memorial days of a day are reported.
constexpr std::array<ty_Kalenderart, 3> gedenkkalender{kaGregorianisch, kaJuedisch, kaIslamisch};

// What a sheet asks of the feast calendar: the Christian feasts of its reckoning always, the
// other kinds only when chosen.
ty_Festauswahl gibBlattwahl(const ty_Festauswahl* auswahl, ty_Kalenderart blatt) {
    ty_Festauswahl wahl;
    if (auswahl) {
        wahl = *auswahl;
    } else {
        // These kinds are switched off explicitly, since a default selection would include them.
        wahl.juedisch = ty_JuedischeFeste::aus;
        wahl.islamisch = false;
        wahl.koptisch = false;
    }
    // Set after the copy, so these two values override whatever the caller's selection holds.
    wahl.kirchlich = true;
    wahl.kirchlichJulianisch = blatt == kaJulianisch;
    return wahl;
}

}  // namespace

ty_Kalenderart gibFestrechnung(ty_Kalenderart blatt) { return blatt == kaJulianisch ? kaJulianisch : kaGregorianisch; }

std::string gibLiturgischenNamen(int32_t tageszahl, ty_Kalenderart rechnung) {
    std::string name = rechnung == kaJulianisch ? gibNameLiturgisch(ty_DatumJulianisch(tageszahl))
                                                : gibNameLiturgisch(ty_DatumGregorianisch(tageszahl));
    // Line breaks are removed wherever they stand, and the characters around them close up.
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }), name.end());
    return name;
}

void fuerJedenGedenktag(ty_Gedenkdatei& datei, int32_t tageszahl, const std::function<void(const ty_Gedenktag&)>& tue) {
    const ty_Datumsgruppe gruppe(tageszahl);
    for (ty_Kalenderart art : gedenkkalender) {
        const std::optional<ty_Jahrestag> heute = gibGedenktagDerGruppe(gruppe, art);
        // A day without a date in this calendar has no entries to look for there.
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
    // Changed in a copy, so the caller's selection keeps its own value.
    ohneKirchliche.kirchlich = false;
    return gibFeste(von, bis, ohneKirchliche);
}

std::string gibFesttext(const ty_Fest& fest) {
    switch (fest.art) {
        case ty_Festart::gesetzlich: return "Feiertag: " + fest.name;
        case ty_Festart::juedisch: return "Jüdisches Fest: "_cp + fest.name;
        case ty_Festart::islamisch: return "Islamisches Fest: " + fest.name;
        case ty_Festart::koptisch: return "Koptisches Fest: " + fest.name;
        // Leaves the switch for the general label below, which has no kind in front.
        case ty_Festart::kirchlich: break;
    }
    return "Fest: " + fest.name;
}

ty_Blattmarken::ty_Blattmarken(const ty_Monatsblatt& blatt, ty_Gedenkdatei* datei, int32_t heute,
                               const ty_Festauswahl* auswahl) {
    const bool juedisch = blatt.monat().kalender == kaJuedisch;
    for (int16_t i = 0; i < blatt.anzahl(); ++i) {
        const ty_Blatttag& t = blatt[i];
        ty_Tagesmarken& m = marken_[std::size_t(i)];
        m.heute = t.tageszahl == heute;
        // The Jewish sheet marks Saturday in addition to Sunday, not instead of it.
        m.sonntag = t.wochentag == wtSonntag || (juedisch && t.wochentag == wtSamstag);
    }
    markiereFeste(blatt, auswahl);
    if (datei) markiereGedenktage(blatt, *datei);
}

void ty_Blattmarken::markiereFeste(const ty_Monatsblatt& blatt, const ty_Festauswahl* auswahl) {
    // The sheet's calendar is first reduced to a reckoning of feasts: a Jewish or Islamic sheet
    // thus gets the Gregorian church feasts, a Julian sheet the Julian ones.
    const ty_Festauswahl wahl = gibBlattwahl(auswahl, gibFestrechnung(blatt.monat().kalender));
    for (ty_Fest& f : gibFeste(blatt.ersterTag(), blatt.letzterTag(), wahl)) {
        ty_Tagesmarken& m = marken_[std::size_t(blatt.indexVon(f.tageszahl))];
        // A liturgical feast leaves only its mark and is not kept in feste_, because its name
        // comes from the liturgical names.
        if (f.art == ty_Festart::kirchlich) {
            m.fest = true;
            continue;
        }
        if (f.art == ty_Festart::gesetzlich) m.feiertag = true;
        else m.weiteresFest = true;
        // Moved only after its kind and day have been read; the vector being emptied is a
        // temporary of this loop.
        feste_.push_back(std::move(f));
    }
}

void ty_Blattmarken::markiereGedenktage(const ty_Monatsblatt& blatt, ty_Gedenkdatei& datei) {
    for (ty_Kalenderart art : gedenkkalender) {
        // The sheet may reach beyond the days the entry's calendar can show, so only the common
        // stretch is searched. If there is none, the calendar is skipped.
        const int32_t von = std::max(blatt.ersterTag(), gibErstenBlatttag(art));
        const int32_t bis = std::min(blatt.letzterTag(), gibLetztenBlatttag(art));
        if (von > bis) continue;
        // The same days in the entry's calendar, month by month.
        ty_Monatsblatt anderes(gibMonatZuTag(art, von));
        // The second sheet only ever moves forward, one month at a time, so the days must be
        // visited in ascending order.
        for (int32_t j = von; j <= bis; ++j) {
            while (!anderes.enthaelt(j)) anderes = ty_Monatsblatt(gibMonatVersetzt(anderes.monat(), 1));
            ty_Tagesmarken& m = marken_[std::size_t(blatt.indexVon(j))];
            // One entry is enough for the mark, so a day already marked through an earlier
            // calendar is not searched again.
            if (m.gedenktag) continue;
            const ty_Monat& monat = anderes.monat();
            // The date is read off the second sheet: the day from its place, month and year from
            // the sheet as a whole.
            const ty_Jahrestag heute{anderes[anderes.indexVon(j)].tag, monat.monat, monat.jahr};
            fuerJedenHeutigenEintrag(datei, heute, art,
                                     [&](int32_t, const ty_Gedenktag&, const ty_Jahrestag&) { m.gedenktag = true; });
        }
    }
    datei.stelleEin(false);
}
