/*
 * Paints half-block pictures by sending escape sequences for the cells that differ from the last
 * picture. beginne takes over the screen, zeige compares with gezeigt_ and then stores the new
 * picture there, and beende gives the screen back; zeige and beende do nothing while the screen is
 * not taken over.
 */
#include "tv/display/terminalgrafik.h"

#include "dos/dateihandle.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view kHalbblockOben = "\xE2\x96\x80";  // U+2580, UTF-8

std::string farbfolge(const ty_Halbblock& z) {
    // Colours 0 to 7 count from 30 and 40, 8 to 15 from 90 and 100: 12 above 3 gives 94;43.
    const int vorder = z.oben < 8 ? 30 + z.oben : 90 + z.oben - 8;
    const int hinter = z.unten < 8 ? 40 + z.unten : 100 + z.unten - 8;
    return "\x1b[" + std::to_string(vorder) + ";" + std::to_string(hinter) + "m";
}

}  // namespace

void ty_Terminalgrafik::beginne() {
    if (aktiv_) return;
    aktiv_ = true;
    // An empty picture differs in size from a real one, so the first zeige sends every cell.
    gezeigt_ = {};
    // The alternate screen, so that the picture does not end up in the terminal's scrollback.
    schreibe("\x1b[?1049h\x1b[?25l\x1b[0m\x1b[2J");
}

void ty_Terminalgrafik::zeige(const ty_Zellbild& bild) {
    if (!aktiv_) return;
    schreibe(gibAnsiFolge(gezeigt_, bild));
    gezeigt_ = bild;
}

void ty_Terminalgrafik::beende() {
    if (!aktiv_) return;
    schreibe("\x1b[0m\x1b[2J\x1b[H\x1b[?25h\x1b[?1049l");
    aktiv_ = false;
}

std::string ty_Terminalgrafik::gibAnsiFolge(const ty_Zellbild& vorher, const ty_Zellbild& bild) {
    const bool alles = vorher.spalten != bild.spalten || vorher.zeilen != bild.zeilen;
    std::string folge;
    std::string letzteFarbe;
    for (int16_t zeile = 0; zeile < bild.zeilen; ++zeile) {
        bool anDerStelle = false;
        for (int16_t spalte = 0; spalte < bild.spalten; ++spalte) {
            const ty_Halbblock& z = bild.zelle(spalte, zeile);
            // alles is tested first, because a cell of bild may not exist in vorher.
            if (!alles && vorher.zelle(spalte, zeile) == z) {
                anDerStelle = false;
                continue;
            }
            // Writing a cell moves the cursor on, so only the first of a run of changed cells
            // needs a position.
            if (!anDerStelle) folge += "\x1b[" + std::to_string(zeile + 1) + ";" + std::to_string(spalte + 1) + "H";
            const std::string farbe = farbfolge(z);
            if (farbe != letzteFarbe) folge += farbe;
            letzteFarbe = farbe;
            folge += kHalbblockOben;
            anDerStelle = true;
        }
    }
    if (!folge.empty()) folge += "\x1b[0m";
    return folge;
}

void ty_Terminalgrafik::schreibe(const std::string& text) {
    // A terminal that is gone shows nothing; the program goes on.
    schreibeAllesIn(dateinummer_, text);
}
