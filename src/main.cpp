// The program TAGMERK: a full-screen calendar workbench for the terminal.
#include "help/hilfefenster.h"
#include "lernen/lernprogramm.h"
#include "screensaver/schonersteuerung.h"
#include "shell/hauptprogramm.h"
#include "streams/streamable.h"

namespace {

// The help, the tutorial and the screen saver, joined for the application.
ty_Dienste gibDienste() {
    ty_Dienste dienste;
    dienste.hilfe = [](ty_Anwendungszugang& app, std::string_view thema, const TEvent* zuerst) {
        // A help topic change that finds too little memory is told to the saver.
        oeffneHilfefenster(app, thema, zuerst, [&app] {
            if (ty_Schonerdienst* schoner = app.schoner()) schoner->meldeSpeichermangel();
        });
    };
    dienste.lernprogramm = erzeugeLernprogramm;
    dienste.schoner = erzeugeSchoner;
    return dienste;
}

}  // namespace

int main(int argc, char** argv) {
    registriereHilfetypen(streamRegistry());
    const auto parameter = gibParameter(argc, argv);
    return starteTagmerk(parameter, gibDienste());
}
