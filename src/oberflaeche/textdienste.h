#pragma once
// Services for dialogs and text windows: saving and reading the text of a terminal view, a row
// of buttons, the about box and redrawing buffered groups.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TGroup;
class TTerminal;

// Writes the text of the view into a file, oldest character first, as every output the user
// names is written (see schreibeAusgabe). Result: 0, or the number of the run-time error that
// stopped it (an ordinary file then keeps what it held).
uint16_t speichereText(std::string_view dateiname, const TTerminal& anzeige);

// Line n (1 = the oldest) of the view, without its line feed, at most 255 characters.
std::string gibZeile(int32_t n, const TTerminal& anzeige);

struct ty_Knopfbeschreibung {
    std::string titel;  // empty: no button
    uint16_t befehl = 0;
    uint8_t flags = 0;  // 1: the default button
};

// Inserts the buttons with a title from left to right: `breite` × 2 cells each, the first at
// (x, y), each next one breite + abstand further right; titles are cut to 20 characters.
void baueKnopfreihe(TGroup& dialog, int x, int y, int breite, int abstand,
                    const std::array<ty_Knopfbeschreibung, 8>& knoepfe);

// The about box: a centred dialog with the first text, the version and date of gibVersionsangabe(),
// the free memory and the last text, and an "~O~K" button; runs modally.
void zeigeInfoFenster(int breite, int hoehe, std::string_view titel, std::string_view ersterText,
                      std::string_view letzterText, uint16_t hilfekontext);
// The text of the about box.
std::string gibInfotext(std::string_view ersterText, std::string_view letzterText);

// Redraws a group that keeps a screen buffer, and so on for the groups inside it.
void zeichneGepuffertNeu(TGroup& gruppe);
