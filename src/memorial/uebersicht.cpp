/*
 * Walks the open set once from its start and passes the entries of the selected areas to
 * schreibeEintrag(). Entries left out by the filter still count in the result.
 */
#include "memorial/uebersicht.h"

#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"

namespace {

// The masked bit becomes the answer: options 5 (1 + 4) let through every area but brJuedisch.
bool gewaehlt(uint16_t optionen, int32_t bereich) {
    if (bereich == brJuedisch) return optionen & uoJuedisch;
    if (bereich == brIslamisch) return optionen & uoIslamisch;
    return optionen & uoChristlich;
}

}  // namespace

int32_t schreibeUebersicht(std::ostream& aus, uint16_t optionen, ty_Gedenkdatei& datei, ty_Fehlermelder& fehler) {
    datei.geheZumAnfang();
    const int32_t anzahl = datei.anzahl();
    if (anzahl <= 0) return 1;
    for (int32_t i = 1; i <= anzahl; ++i) {
        if (gewaehlt(optionen, datei.aktuell().bereich))
            schreibeEintrag(aus, datei.aktuell(), (optionen & uoAusfuehrlich) != 0, fehler);
        datei.naechster();
    }
    // A buffered device reports a full disk only when it writes the text out.
    if (!fehler.fehlerVorhanden() && !aus.flush()) fehler.setzeFehler(feSchreibfehler, "", "");
    return anzahl;
}
