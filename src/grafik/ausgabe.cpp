/*
 * Hands the terminal to the graphics picture and back. beginne asks anzeige_ for the driver and
 * keeps it in aktiv_ until beende; between the two, zeige passes pictures on, and outside them it
 * does nothing. A second beginne or beende is ignored.
 */
#include "grafik/ausgabe.h"

#include <algorithm>

ty_Anzeigegrafik::ty_Anzeigegrafik(std::function<TAnzeigetreiber&()> anzeige, std::function<void()> zurueck)
    : anzeige_(std::move(anzeige)), zurueck_(std::move(zurueck)) {}

// The driver that took the terminal keeps it until the graphics mode ends.
TAnzeigetreiber& ty_Anzeigegrafik::treiber() { return aktiv_ ? *aktiv_ : anzeige_(); }

void ty_Anzeigegrafik::gibGroesse(int16_t& spalten, int16_t& zeilen) {
    const TPoint groesse = treiber().gibGrafikGroesse();
    spalten = int16_t(std::clamp<int>(groesse.x, 1, kBildBreite));
    zeilen = int16_t(std::clamp<int>(groesse.y, 1, kBildHoehe / 2));
}

void ty_Anzeigegrafik::beginne() {
    if (aktiv_) return;
    aktiv_ = &anzeige_();
    aktiv_->beginneGrafik();
}

void ty_Anzeigegrafik::zeige(const ty_Zellbild& bild) {
    if (aktiv_) aktiv_->zeigeGrafik(bild);
}

void ty_Anzeigegrafik::beende() {
    if (!aktiv_) return;
    TAnzeigetreiber* treiber = aktiv_;
    // Cleared before the calls below, so that a callback that comes back to this object already
    // finds the graphics mode ended.
    aktiv_ = nullptr;
    treiber->beendeGrafik();
    if (zurueck_) zurueck_();
}
