// The program TAGMERK: a full-screen calendar workbench for the terminal.
#include "help/hilfefenster.h"
#include "lernen/lernprogramm.h"
#include "screensaver/schoner.h"
#include "screensaver/schonersteuerung.h"
#include "shell/hauptprogramm.h"

int main(int argc, char** argv) {
    installiereHilfe();
    installiereSchoner();
    installiereLernprogramm();
    // A help topic change that finds too little memory leaves its mark in the saver's state.
    ty_Hilfefenster::meldeSpeichermangel = [] { schonerZustand = 1; };
    const auto parameter = gibParameter(argc, argv);
    return starteTagmerk(parameter);
}
