/*
 * Draws a help page and moves it to and from a stream. Drawing walks the text from the first line
 * on screen, reduces lines with markup to plain text and makes a button for each link found. The
 * window drops its old buttons before the first row is written and takes the new ones after the
 * last. Reading and storing keep one order: the text view's data, then the following topic.
 */
#include "help/hilfeseite.h"

#include "help/hilfefenster.h"
#include "help/seitenzeile.h"
#include "help/verweis.h"
#include "streams/stream.h"
#include "tv/scrollbar.h"

#include <algorithm>
#include <memory>
#include <vector>

ty_Hilfeseite::ty_Hilfeseite(TStream& s) : ty_Textanzeige(s) {
    if (!s.ok()) return;
    naechsteSeite = s.liesString();
    // The lines held decide how far the page scrolls, whatever limit a damaged page states.
    setLimit(laengsteZeile, static_cast<int>(text.zeilenzahl()));
}

void ty_Hilfeseite::store(TStream& s) const {
    storeTerminal(s);
    s.schreibeString(naechsteSeite);
}

void ty_Hilfeseite::draw() {
    // Changing the window's buttons can lead back here; a nested call leaves at once, so a single
    // pass builds the list.
    if (zeichnet) return;
    zeichnet = true;
    auto* fenster = dynamic_cast<ty_Hilfefenster*>(owner);
    if (fenster) fenster->entferneVerweise();

    std::vector<std::unique_ptr<ty_Verweis>> verweise;
    const uint8_t farbe = static_cast<uint8_t>(getColor(1));
    const std::size_t anzahl = text.zeilenzahl();
    uint16_t pos = zeilenStart(static_cast<std::size_t>(std::max(delta.y, 0)));
    for (int y = 0; y < size.y; ++y) {
        std::string zeile;
        if (static_cast<std::size_t>(delta.y + y) < anzahl) {
            zeile = text.zeile(pos);
            pos = text.nextLine(pos);
        }
        if (hatMarkup(zeile)) {
            ty_Seitenzeile bearbeitet = bearbeiteSeitenzeile(zeile, size.x);
            zeile = std::move(bearbeitet.text);
            for (auto& stelle : bearbeitet.verweise) {
                // One cell beyond the shown text on each side, in the window's coordinates.
                const int links = origin.x + stelle.spalte - delta.x - 1;
                // With origin.x 1, delta.x 0 and "Text" at column 4, the button covers window
                // columns 4 to 9, and its text lies exactly over the page's at 5 to 8.
                const int breite = int(stelle.text.size()) + 2;
                const int zeilenY = origin.y + y;
                verweise.push_back(std::make_unique<ty_Verweis>(TRect(links, zeilenY, links + breite, zeilenY + 1),
                                                                std::move(stelle.text), std::move(stelle.ziel)));
            }
        }
        TDrawBuffer b;
        b.moveChar(0, ' ', farbe, size.x);
        // Without this test, substr would throw for a line that ends left of the visible part.
        if (delta.x < static_cast<int>(zeile.size()))
            b.moveStr(0, std::string_view(zeile).substr(static_cast<std::size_t>(std::max(delta.x, 0))), farbe);
        writeLine(0, y, size.x, 1, b);
    }

    if (fenster) {
        fenster->setzeVerweise(std::move(verweise));
        select();
    }
    zeichnet = false;
}

void ty_Hilfeseite::setState(uint16_t aState, bool enable) {
    // The base class goes first, so getState answers with the new state and show has the last word
    // on the bar.
    ty_Textanzeige::setState(aState, enable);
    if (vScrollBar && (aState & (sfActive | sfSelected)) && getState(sfActive)) vScrollBar->show();
}

void registriereHilfeseite(TStreamRegistry& registry) {
    registry.registriere<ty_Hilfeseite>(stHilfeseite, "ty_Hilfeseite");
}
