#include "help/hilfeseite_strom.h"

#include "basis/befehle.h"
#include "tv/terminal.h"

#include <algorithm>

namespace {

constexpr std::size_t kGroessterPuffer = 65535;

}  // namespace

ty_Hilfeseitenquelle::ty_Hilfeseitenquelle(TStream& s) {
    TTerminal seite(s);
    if (!s.ok()) return;
    text = seite.puffer().text();
    naechsteSeite = s.liesString();
}

void ty_Hilfeseitenquelle::store(TStream& s) const {
    if (text.size() + 1 > kGroessterPuffer) {
        s.setzeFehler(ty_Streamstatus::formatfehler, "Die Hilfeseite ist zu lang.");
        return;
    }
    // One byte more than the text, so that no line is dropped from the start of the page.
    const auto groesse = uint16_t(std::max<std::size_t>(text.size() + 1, 256));
    TTerminal seite(gibHilfeseiteGrenzen(), nullptr, nullptr, groesse);
    seite.helpCtx = hcHilfe;
    seite.schreibeText(text);
    seite.storeTerminal(s);
    s.schreibeString(naechsteSeite);
}
