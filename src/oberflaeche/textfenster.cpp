/*
 * Builds a window whose text view is fed through a stream. The protected constructor makes the
 * frame and scroll bars, and the public one delegates to it before adding the view. The view is
 * handed over to the window's group; anzeige is a plain pointer to it.
 */
#include "oberflaeche/textfenster.h"

#include "basis/programmrahmen.h"
#include "streams/stream.h"
#include "tv/program.h"
#include "tv/scrollbar.h"

namespace {

constexpr std::size_t maxTitel = 80;

TRect gibFenstergrenzen() {
    if (TProgram::deskTop) return TProgram::deskTop->getExtent();
    return TRect(0, 0, 80, 23);
}

}  // namespace

ty_Textanzeige::ty_Textanzeige(const TRect& grenzen, TScrollBar* hBalken, TScrollBar* vBalken, uint16_t puffer)
    : TTerminal(grenzen, hBalken, vBalken, puffer) {}

ty_Textanzeige::ty_Textanzeige(TStream& s) : TTerminal(s) {}

ty_Textfenster::ty_Textfenster(const std::string& titel, uint16_t hRollen, uint16_t vRollen, ohneAnzeige)
    : TWindow(gibFenstergrenzen(), titel.substr(0, maxTitel), wnNoNumber) {
    if (hRollen != 0) hBalken_ = standardScrollBar(*this, hRollen);
    if (vRollen != 0) vBalken_ = standardScrollBar(*this, vRollen);
}

ty_Textfenster::ty_Textfenster(const std::string& titel, uint16_t hRollen, uint16_t vRollen, uint16_t puffer)
    : ty_Textfenster(titel, hRollen, vRollen, ohneAnzeige{}) {
    // During construction this virtual call runs this class's version, not an override; a
    // descendant with its own view therefore starts from the ohneAnzeige constructor.
    erzeugeAnzeige(innenflaeche(), hBalken_, vBalken_, puffer);
}

ty_Textfenster::~ty_Textfenster() {
    // Closed while the view it writes to still exists, before the base class is torn down.
    ausgabe.schliesse();
    if (ty_Programmrahmen* rahmen = programmrahmen()) rahmen->vergissTextfenster(*this);
}

void ty_Textfenster::erzeugeAnzeige(const TRect& grenzen, TScrollBar* hBalken, TScrollBar* vBalken, uint16_t puffer) {
    if (anzeige) return;
    auto neu = std::make_unique<ty_Textanzeige>(grenzen, hBalken, vBalken, puffer);
    neu->growMode = gfGrowHiX | gfGrowHiY;
    // Taken before the move below empties neu.
    anzeige = neu.get();
    ausgabe.oeffne(*anzeige);
    insert(std::move(neu));
}

void registriereTextanzeige() { streamRegistry().registriere<ty_Textanzeige>(stTextanzeige, "ty_Textanzeige"); }
