#include "ical/vorkommen.h"

#include "calendar/datumsgruppe.h"
#include "memorial/gedenkdatei.h"
#include "memorial/gedenkliste.h"

namespace {

// 15 October 1582, a day every calendar of the group knows.
constexpr int32_t kTageszahlReform = 2299161;

}  // namespace

ty_Gedenkvorkommen sammleVorkommen(ty_Gedenkdatei& datei, int16_t vonJahr, int16_t bisJahr) {
    ty_Gedenkvorkommen ergebnis;
    if (datei.anzahl() <= 0 || vonJahr > bisJahr) return ergebnis;
    ergebnis.eintraege.resize(std::size_t(datei.inhalte().satzAnzahl()));
    ty_Datumsgruppe gruppe(kTageszahlReform);
    gruppe.setzeDatum(kaGregorianisch, 31, 12, bisJahr);
    const int32_t letzter = gruppe.gregorianisch().julianischerTag;
    gruppe.setzeDatum(kaGregorianisch, 1, 1, vonJahr);
    const int32_t erster = gruppe.gregorianisch().julianischerTag;
    for (int32_t tageszahl = erster; tageszahl <= letzter; ++tageszahl) {
        if (tageszahl != erster) gruppe.geheTagVor();
        for (int16_t art : {int16_t(kaGregorianisch), int16_t(kaJuedisch), int16_t(kaIslamisch)}) {
            const std::optional<ty_Jahrestag> heute = gibGedenktagDerGruppe(gruppe, art);
            if (!heute) continue;
            fuerJedenHeutigenEintrag(datei, *heute, art,
                                     [&](int32_t satz, const ty_Gedenktag& e, const ty_Jahrestag& jahrestag) {
                                         auto& eintrag = ergebnis.eintraege.at(std::size_t(satz));
                                         if (!eintrag) eintrag = e;
                                         ergebnis.vorkommen.push_back({satz, tageszahl, heute->tag, heute->monat,
                                                                       heute->jahr, jahrestag.jahr});
                                     });
        }
    }
    datei.stelleEin(false);
    return ergebnis;
}
