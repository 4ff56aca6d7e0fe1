/*
 * Free functions shared by dialogs and text windows, working on the views and groups passed in and
 * keeping no state between calls. Text leaves a terminal view as a whole file or as a single line.
 * The about box gets its contents from gibInfotext at the moment it opens, so the free memory
 * shown is that of the call.
 */
#include "oberflaeche/textdienste.h"

#include "basis/programmdaten.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateischreiben.h"
#include "dos/laufzeitfehler.h"
#include "dos/speicher.h"
#include "dos/zeichenketten.h"
#include "tv/button.h"
#include "tv/commands.h"
#include "tv/dialog.h"
#include "tv/program.h"
#include "tv/statictext.h"
#include "tv/terminal.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

// The buffer hands out its text in two parts. Each can be converted by itself because a CP437
// character is one byte, so the seam never cuts one in half.
uint16_t speichereText(std::string_view dateiname, const TTerminal& anzeige) {
    // A saved text is written in UTF-8, so that it reads right under cat and today's editors.
    const std::string text = cp437ZuUtf8(anzeige.puffer().ersterTeil()) + cp437ZuUtf8(anzeige.puffer().zweiterTeil());
    // Only a run-time error becomes a result number; other exceptions pass through to the caller.
    try {
        schreibeAusgabe(loeseDateiname(dateiname), text);
    } catch (const ty_Laufzeitfehler& f) {
        return f.nummer();
    }
    return 0;
}

// Line numbers from 1 become indexes from 0: n = 5 reads index 4, while 1, 0 and negative values
// read index 0.
std::string gibZeile(int32_t n, const TTerminal& anzeige) { return anzeige.zeile(n > 1 ? std::size_t(n - 1) : 0); }

void baueKnopfreihe(TGroup& dialog, int x, int y, int breite, int abstand,
                    const std::array<ty_Knopfbeschreibung, 8>& knoepfe) {
    for (const ty_Knopfbeschreibung& knopf : knoepfe) {
        // Skipping also leaves x alone, so later buttons close up: with x = 2, breite = 10 and
        // abstand = 2, the titles A, empty, B stand at 2 and 14.
        if (knopf.titel.empty()) continue;
        dialog.insert(std::make_unique<TButton>(TRect(x, y, x + breite, y + 2), knopf.titel.substr(0, 20), knopf.befehl,
                                                knopf.flags));
        x += breite + abstand;
    }
}

std::string gibInfotext(std::string_view ersterText, std::string_view letzterText) {
    const std::string versionsangabe = gibVersionsangabe();
    return std::string(ersterText) + "Version:          " + vorDem(",", versionsangabe) + "\n" +
           "Datum:           " + nachDem(",", versionsangabe) + "\n" +
           "Freier Speicher:  " + std::to_string(aktuellerSpeicher().gesamtFrei()) + " Byte" + std::string(letzterText);
}

void zeigeInfoFenster(int breite, int hoehe, std::string_view titel, std::string_view ersterText,
                      std::string_view letzterText, uint16_t hilfekontext) {
    TDialog dialog(TRect(0, 0, breite, hoehe), std::string(titel));
    dialog.options |= ofCentered;
    dialog.helpCtx = hilfekontext;
    dialog.insert(
        std::make_unique<TStaticText>(TRect(3, 2, breite - 2, hoehe - 3), gibInfotext(ersterText, letzterText)));
    // Centres a button of 10 cells: breite = 40 gives x = 15.
    const int x = (breite - 10) / 2;
    dialog.insert(std::make_unique<TButton>(TRect(x, hoehe - 3, x + 10, hoehe - 1), "~O~K", cmOK, bfNormal));
    dialog.selectNext(false);
    // The application stands in when there is no desktop; with neither, the box is not shown.
    TGroup* ort = TProgram::deskTop ? static_cast<TGroup*>(TProgram::deskTop) : TProgram::application;
    if (ort) ort->execView(dialog);
}

void zeichneGepuffertNeu(TGroup& gruppe) {
    // Ends the descent too: groups inside an unbuffered group are not visited, even if they are
    // buffered themselves.
    if ((gruppe.options & ofBuffered) == 0) return;
    gruppe.redraw();
    gruppe.forEach([](TView* v) {
        if (auto* untergruppe = dynamic_cast<TGroup*>(v)) zeichneGepuffertNeu(*untergruppe);
    });
}
