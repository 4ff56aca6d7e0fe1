/*
 * Chooses the display driver: an installed one, or else the terminal driver, created on first use.
 * Installations nest by remembering their predecessor, so they must end in reverse order.
 */
#include "tv/display/anzeige.h"

#include <memory>

#include "tv/display/ncursesanzeige.h"

namespace {

TAnzeigetreiber* eingesetzt = nullptr;

TAnzeigetreiber& terminal() {
    static std::unique_ptr<TNcursesAnzeige> treiber = std::make_unique<TNcursesAnzeige>();
    return *treiber;
}

}  // namespace

TAnzeigetreiber& aktuelleAnzeige() { return eingesetzt ? *eingesetzt : terminal(); }

TAnzeigeEinsatz::TAnzeigeEinsatz(TAnzeigetreiber& treiber) : vorher_(eingesetzt) { eingesetzt = &treiber; }

TAnzeigeEinsatz::~TAnzeigeEinsatz() { eingesetzt = vorher_; }
