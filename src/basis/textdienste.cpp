/*
 * Saves and reads terminal text, builds button rows, shows the about box and redraws buffered
 * groups. Saving resolves the name, opens the file, writes the two parts of the terminal's buffer
 * and closes it; failure to open is returned, while later failures end in a run-time error. The
 * about box takes its text from gibInfotext() and runs as a modal dialog.
 */
#include "basis/textdienste.h"

#include "basis/programmdaten.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateihandle.h"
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

namespace {

// Write and close errors do not come back to the caller: both go to scheitere(), which never
// returns.
class ty_Ausgabedatei {
public:
    // A link whose target is missing counts as not open, because O_CREAT would otherwise create
    // the target.
    explicit ty_Ausgabedatei(const std::string& pfad)
        : datei_(istToterVerweis(pfad) ? -1 : ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)),
          pfad_(pfad) {}
    bool offen() const { return datei_.offen(); }

    void schreibe(std::string_view stueck) {
        const auto bytes = std::span(reinterpret_cast<const uint8_t*>(stueck.data()), stueck.size());
        const ty_Uebertragung geschrieben = datei_.schreibeVoll(bytes);
        // A short write without an error number of its own is reported as a full disk.
        if (geschrieben.anzahl < bytes.size()) scheitere(geschrieben.fehlerOder(ENOSPC));
    }
    void schliesse() {
        // Some write errors only show when the file is closed, so this result counts too.
        if (const int fehler = datei_.schliesse(); fehler != 0) scheitere(fehler);
    }

private:
    [[noreturn]] void scheitere(int fehlernummer) {
        loeseDateifehlerAus(pfad_, fehlernummer, rfSchreibfehler, "textdienste.speichereText");
    }
    ty_Dateihandle datei_;
    std::string pfad_;
};

}  // namespace

uint16_t speichereText(std::string_view dateiname, const TTerminal& anzeige) {
    ty_Ausgabedatei datei(loeseDateiname(dateiname).string());
    if (!datei.offen()) return laufzeitfehlerVonErrno(errno, rfZugriffVerweigert);
    // A saved text is written in UTF-8, so that it reads right under cat and today's editors.
    datei.schreibe(cp437ZuUtf8(anzeige.puffer().ersterTeil()));
    // The text may wrap round in the buffer, so the second part continues the first. Converting
    // them separately is possible because each CP437 character is a single byte.
    datei.schreibe(cp437ZuUtf8(anzeige.puffer().zweiterTeil()));
    datei.schliesse();
    return 0;
}

std::string gibZeile(int32_t n, const TTerminal& anzeige) {
    return anzeige.zeile(n > 1 ? std::size_t(n - 1) : 0);
}

void baueKnopfreihe(TGroup& dialog, int x, int y, int breite, int abstand,
                    const std::array<ty_Knopfbeschreibung, 8>& knoepfe) {
    for (const ty_Knopfbeschreibung& knopf : knoepfe) {
        // An empty entry does not move x, so it leaves no gap. With x = 2, breite = 10 and abstand
        // = 2 the buttons start at 2, 14, 26.
        if (knopf.titel.empty()) continue;
        dialog.insert(std::make_unique<TButton>(TRect(x, y, x + breite, y + 2), knopf.titel.substr(0, 20),
                                                knopf.befehl, knopf.flags));
        x += breite + abstand;
    }
}

std::string gibInfotext(std::string_view ersterText, std::string_view letzterText) {
    return std::string(ersterText) + "Version:          " + vorDem(",", versionsText) + "\n" +
           "Datum:           " + nachDem(",", versionsText) + "\n" + "Freier Speicher:  " +
           std::to_string(aktuellerSpeicher().gesamtFrei()) + " Byte" + std::string(letzterText);
}

void zeigeInfoFenster(int breite, int hoehe, std::string_view titel, std::string_view ersterText,
                      std::string_view letzterText, uint16_t hilfekontext) {
    TDialog dialog(TRect(0, 0, breite, hoehe), std::string(titel));
    dialog.options |= ofCentered;
    dialog.helpCtx = hilfekontext;
    dialog.insert(std::make_unique<TStaticText>(TRect(3, 2, breite - 2, hoehe - 3), gibInfotext(ersterText, letzterText)));
    // Centres the button of 10 columns: a width of 40 gives columns 15 to 25.
    const int x = (breite - 10) / 2;
    dialog.insert(std::make_unique<TButton>(TRect(x, hoehe - 3, x + 10, hoehe - 1), "~O~K", cmOK, bfNormal));
    dialog.selectNext(false);
    // Without a desktop the application itself runs the dialog; with neither, nothing is shown.
    TGroup* ort = TProgram::deskTop ? static_cast<TGroup*>(TProgram::deskTop) : TProgram::application;
    if (ort) ort->execView(dialog);
}

void zeichneGepuffertNeu(TGroup& gruppe) {
    // Ends the descent as well: buffered groups inside an unbuffered one are not reached.
    if ((gruppe.options & ofBuffered) == 0) return;
    gruppe.redraw();
    gruppe.forEach([](TView* v) {
        if (auto* untergruppe = dynamic_cast<TGroup*>(v)) zeichneGepuffertNeu(*untergruppe);
    });
}
