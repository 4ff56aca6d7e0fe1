/*
 * Passes the requests of help and tutorial on to the application, keeping no state of its own
 * between calls.
 */
#include "shell/zugangsstelle.h"

#include "shell/anwendung.h"

TProgram& ty_Zugangsstelle::programm() { return app_; }

std::string ty_Zugangsstelle::gibThemaZuBefehl(uint16_t befehl) { return app_.gibThemaZuBefehl(befehl); }

void ty_Zugangsstelle::zeigeInfo() { app_.zeigeInfo(); }

ty_Gedenkdatei* ty_Zugangsstelle::offenerSatz() { return app_.gedenkdatei(); }

// Ownership of the set moves on to the application; the caller's pointer is empty afterwards.
void ty_Zugangsstelle::setzeSatz(std::unique_ptr<ty_Gedenkdatei> datei) { app_.setzeGedenkdatei(std::move(datei)); }

// Goes through a free function instead of a method of the application, with its last argument
// fixed to false.
std::unique_ptr<ty_Gedenkdatei> ty_Zugangsstelle::oeffneSatz(const std::string& inh) {
    return oeffneSatzImProgramm(app_, inh, false);
}

void ty_Zugangsstelle::zeigeGregorianisch(int16_t tag, int16_t monat, int16_t jahr) {
    app_.zeigeGregorianisch(tag, monat, jahr);
}

void ty_Zugangsstelle::beendeLektion() { app_.beendeLektion(); }

ty_Schonerdienst* ty_Zugangsstelle::schoner() { return app_.gibSchoner(); }

ty_Programmdaten& ty_Zugangsstelle::programmdaten() { return app_.programmdaten(); }
