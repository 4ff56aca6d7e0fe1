#include "ical/vorkommen.h"

#include "calendar/datumsgruppe.h"
#include "memorial/gedenkdatei.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkliste.h"

namespace {

// 15 October 1582, a day every calendar of the group knows.
constexpr int32_t kTageszahlReform = 2299161;

// The calendars (bit 1 << art) for which a day chain holds any entry, found by one walk of the
// chain, by its first record. A chain without an entry of a calendar need not be walked for it.
class ty_Kettenkalender {
public:
    explicit ty_Kettenkalender(ty_Gedenkdatei& datei)
        : datei_(datei), arten_(std::size_t(datei.inhalte().satzAnzahl()), kUnbekannt) {}

    bool hatEintraegeFuer(int16_t art) {
        const int32_t kopf = datei_.inhalte().erster();
        if (kopf < 0 || std::size_t(kopf) >= arten_.size()) return kopf != -1;
        uint8_t& arten = arten_[std::size_t(kopf)];
        if (arten == kUnbekannt) {
            arten = 0;
            datei_.inhalte().fuerJedenSatzAmOrt([&](int32_t, std::span<const uint8_t> satz) {
                const int16_t bereich = liesAnzeigefelder(satz.first<datensatzLaenge>()).bereich;
                for (int16_t a : {int16_t(kaGregorianisch), int16_t(kaJuedisch), int16_t(kaIslamisch)})
                    if (passtZuKalender(a, bereich)) arten |= uint8_t(1u << a);
            });
        }
        return arten & (1u << art);
    }

private:
    static constexpr uint8_t kUnbekannt = 0xFF;
    ty_Gedenkdatei& datei_;
    std::vector<uint8_t> arten_;
};

}  // namespace

ty_Gedenkvorkommen sammleVorkommen(ty_Gedenkdatei& datei, int16_t vonJahr, int16_t bisJahr) {
    ty_Gedenkvorkommen ergebnis;
    if (datei.anzahl() <= 0 || vonJahr > bisJahr) return ergebnis;
    ergebnis.eintraege.resize(std::size_t(datei.inhalte().satzAnzahl()));
    ty_Kettenkalender kettenkalender(datei);
    ty_Datumsgruppe gruppe(kTageszahlReform);
    gruppe.setzeDatum(kaGregorianisch, 31, 12, bisJahr);
    const int32_t letzter = gruppe.gregorianisch().julianischerTag;
    gruppe.setzeDatum(kaGregorianisch, 1, 1, vonJahr);
    const int32_t erster = gruppe.gregorianisch().julianischerTag;
    for (int32_t tageszahl = erster; tageszahl <= letzter; ++tageszahl) {
        if (tageszahl != erster) gruppe.geheTagVor();
        for (int16_t art : {int16_t(kaGregorianisch), int16_t(kaJuedisch), int16_t(kaIslamisch)}) {
            const ty_Datum* d = waehleTagDerGruppe(datei, gruppe, art);
            if (!d || !kettenkalender.hatEintraegeFuer(art)) continue;
            fuerJedenHeutigenEintrag(datei, d->jahr(), art, [&](int32_t satz, const ty_Gedenktag& e) {
                auto& eintrag = ergebnis.eintraege.at(std::size_t(satz));
                if (!eintrag) eintrag = e;
                ergebnis.vorkommen.push_back({satz, tageszahl, d->tag(), d->monat(), d->jahr()});
            });
        }
    }
    datei.stelleEin(false);
    return ergebnis;
}
