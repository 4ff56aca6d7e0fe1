/*
 * Switches the graphics library on and off. The first successful grafikEin initialises it from the
 * driver's directory, later calls set the mode again, and grafikSchliessen leaves the mode and
 * closes it. grafikAn and grafikGeladen record how far this has gone and decide which step is due.
 */
#include "grafik/grafiktreiber.h"

#include "dos/speicher.h"
#include "grafik/grafik.h"
#include "tv/program.h"

namespace {

bool anzeigeLaeuft() { return TProgram::application && TProgram::application->istInitialisiert(); }

// The graphics screen takes the terminal from the application's display, which is redrawn
// when it gets the terminal back.
std::unique_ptr<ty_Grafikausgabe> terminalDerAnwendung() {
    return std::make_unique<ty_Anzeigegrafik>(
        []() -> TAnzeigetreiber& { return anzeigeLaeuft() ? TProgram::application->anzeige() : aktuelleAnzeige(); },
        [] {
            if (anzeigeLaeuft()) TProgram::application->redraw();
        });
}

}  // namespace

ty_Grafiktreiber::ty_Grafiktreiber(std::string_view name, const std::string& wurzel, ty_Grafik* bibliothek)
    : ty_Dateisuche(name, wurzel), bibliothek_(bibliothek ? *bibliothek : grafik()) {
    // A library passed in keeps the output its owner gave it.
    if (!bibliothek) bibliothek_.setzeAusgabe(terminalDerAnwendung());
}

ty_Grafiktreiber::~ty_Grafiktreiber() { grafikSchliessen(); }

void ty_Grafiktreiber::grafikEin() {
    if (grafikAn) return;
    if (grafikGeladen) {
        // modus still holds the value that the first initialisation filled in.
        bibliothek_.setzeGrafikmodus(modus);
        grafikErgebnis = bibliothek_.gibErgebnis();
        if (grafikErgebnis != grOk) return;
    } else {
        // Checked only before the first initialisation; on failure both flags stay false, so a
        // later call tries again.
        if (aktuellerSpeicher().groessterBlock() < kGrafikSpeicher) {
            grafikErgebnis = grSpeicherFehlt;
            return;
        }
        treiber = grAutomatisch;
        bibliothek_.initialisiere(treiber, modus, istGefunden() ? fundort : std::string());
        grafikErgebnis = bibliothek_.gibErgebnis();
        if (grafikErgebnis != grOk) return;
        grafikGeladen = true;
    }
    grafikAn = true;
}

void ty_Grafiktreiber::grafikAus() {
    if (!grafikAn) return;
    bibliothek_.stelleTextmodusHer();
    grafikAn = false;
}

void ty_Grafiktreiber::grafikSchliessen() {
    // The text screen has to be back before the flags are cleared, as grafikAus does nothing once
    // grafikAn is false.
    grafikAus();
    if (grafikGeladen) bibliothek_.schliesse();
    grafikGeladen = false;
}
