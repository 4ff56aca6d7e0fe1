#include "ical/vorkommen.h"

#include <array>
#include <span>

#include "calendar/datumsgruppe.h"
#include "calendar/kalender.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/gedenkliste.h"
#include "memorial/index.h"

namespace {

// What the lookup asks of an entry (besucheGehaltene), kept in the cell so that a day's walk
// reads one block of memory.
struct ty_Zellenplatz {
    int32_t satz = 0;
    int32_t vonJahr = 0;
    int32_t bisJahr = 0;
    int32_t bereich = 0;
};

// The records of every day cell in chain order, the entries read into `eintraege` once, so that
// the walk over the days reads no record again.
class ty_Tageszellen {
public:
    ty_Tageszellen(ty_Gedenkdatei& datei, std::vector<std::optional<ty_Gedenktag>>& eintraege) {
        eintraege.assign(std::size_t(datei.inhalte().satzAnzahl()), std::nullopt);
        for (int32_t monat = 1; monat <= anzahlMonate; ++monat) {
            for (int32_t tag = 1; tag <= anzahlTage; ++tag) {
                if (datei.index().zelle[ty_Index::zellnummer(tag, monat)].inhaltKopf < 0) continue;
                std::vector<ty_Zellenplatz>& zelle = zellen_[ty_Index::zellnummer(tag, monat)];
                datei.waehleTag(tag, monat);
                datei.inhalte().fuerJedenSatz([&](int32_t n) {
                    // The walk of the chain follows the link in the content buffer: read always.
                    datei.inhalte().lies(n);
                    std::optional<ty_Gedenktag>& eintrag = eintraege.at(std::size_t(n));
                    if (!eintrag) liesFelder(eintrag.emplace(), datei.inhalte().inhalt().first<datensatzLaenge>());
                    zelle.push_back({n, eintrag->vonJahr, eintrag->bisJahr, eintrag->bereich});
                });
            }
        }
    }

    // The cell walk of besucheGehaltene: besuch(r, platz) for each entry of the cell in chain order.
    auto alsZellen() const {
        return [this](int32_t tag, int32_t monat, int32_t, const auto& besuch) {
            for (const ty_Zellenplatz& platz : zellen_[ty_Index::zellnummer(tag, monat)]) besuch(platz.satz, platz);
        };
    }

private:
    std::array<std::vector<ty_Zellenplatz>, anzahlZellen> zellen_;
};

}  // namespace

ty_Gedenkvorkommen sammleVorkommen(ty_Gedenkdatei& datei, int16_t vonJahr, int16_t bisJahr) {
    ty_Gedenkvorkommen ergebnis;
    if (datei.anzahl() <= 0 || vonJahr > bisJahr) return ergebnis;
    const ty_Tageszellen tageszellen(datei, ergebnis.eintraege);
    const auto zellen = tageszellen.alsZellen();
    // One lookup per calendar kind for the whole walk, so that it keeps the data of its years.
    const ty_Jahrestagsregel regel = datei.jahrestagsregel();
    std::array<ty_Jahrestagssuche, 3> suchen = {ty_Jahrestagssuche(regel, kaGregorianisch),
                                                ty_Jahrestagssuche(regel, kaJuedisch),
                                                ty_Jahrestagssuche(regel, kaIslamisch)};
    const int32_t erster = kalGregorianisch.gibTageszahl(1, vonJahr);
    const int32_t letzter = kalGregorianisch.gibTageszahl(1, int16_t(bisJahr + 1)) - 1;
    ty_Datumsgruppe gruppe(erster);
    for (int32_t tageszahl = erster; tageszahl <= letzter; ++tageszahl) {
        if (tageszahl != erster) gruppe.geheTagVor();
        for (int16_t art : {int16_t(kaGregorianisch), int16_t(kaJuedisch), int16_t(kaIslamisch)}) {
            const std::optional<ty_Jahrestag> heute = gibGedenktagDerGruppe(gruppe, art);
            if (!heute) continue;
            besucheGehaltene(suchen[std::size_t(art)], *heute, art, zellen,
                             [&](int32_t satz, const ty_Zellenplatz&, const ty_Jahrestag& jahrestag) {
                                 ergebnis.vorkommen.push_back(
                                     {satz, tageszahl, heute->tag, heute->monat, heute->jahr, jahrestag.jahr});
                             });
        }
    }
    datei.stelleEin(false);
    return ergebnis;
}
