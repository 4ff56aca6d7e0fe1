/*
 * Reads the program's start parameters and supplies the texts for the terminal. pruefeBefehlszeile
 * only classifies the parameters and prints nothing; the other functions return finished strings,
 * so output and exit are left to the caller. The only outside state read directly here is the TERM
 * variable, for the terminal type message.
 */
#include "shell/befehlszeile.h"

#include "basis/programmdaten.h"

#include <cstdlib>

ty_Befehlszeile pruefeBefehlszeile(std::span<const std::string> parameter) {
    ty_Befehlszeile zeile;
    // Index 0 is the program name, so an empty list or the name alone gives the default wish, the
    // normal start.
    for (std::size_t i = 1; i < parameter.size(); ++i) {
        const std::string& p = parameter[i];
        if (p == "--help") return {ty_Startwunsch::hilfe, {}};
        if (p == "--version") return {ty_Startwunsch::version, {}};
        // Only the first unknown option is kept, and the search goes on, because a later --help or
        // --version still wins: "-x --help" gives the help wish with an empty falscheOption. A
        // lone "-" passes, as do parameters without a leading "-".
        if (p.size() > 1 && p.front() == '-' && p != "--english" && zeile.falscheOption.empty()) {
            zeile.wunsch = ty_Startwunsch::falscheOption;
            zeile.falscheOption = p;
        }
    }
    return zeile;
}

std::string gibAufrufText() {
    return "Aufruf: tagmerk [daten:BASIS] [/english | --english]\n"
           "       tagmerk --help | --version\n"
           "\n"
           "Startet die Kalender-Werkbank TAGMERK im Terminal (80x25 oder größer).\n"
           "\n"
           "  daten:BASIS   öffnet den Satz der Gedenktage BASIS.IDX, BASIS.INH, BASIS.VRS\n"
           "                (Vorgabe: TAGMERK im Datenverzeichnis)\n"
           "  /english, --english\n"
           "                Meldungen der Laufzeitbibliothek auf Englisch\n"
           "  --help        zeigt diese Hilfe\n"
           "  --version     zeigt Name und Version\n"
           "\n"
           "Datenverzeichnis: $TAGMERK_DATEN; sonst der Ordner des Programms, wenn er eine\n"
           "beschreibbare TAGMERK.INI enthält; sonst $XDG_DATA_HOME/tagmerk\n"
           "(~/.local/share/tagmerk), beim ersten Start angelegt.\n"
           "Für Skripte gibt es tagmerk-text.\n";
}

std::string gibVersionsText() {
    const std::string angabe = gibVersionsangabe();
    // Keeps the version text up to its first comma; without a comma, find gives npos and substr
    // takes all of it.
    return std::string(kProgrammName) + " " + angabe.substr(0, angabe.find(',')) + "\n";
}

std::string gibTerminaltypMeldung(ty_Terminaltyp typ) {
    const char* wert = std::getenv("TERM");
    // getenv returns null for an unset variable, from which no std::string may be built.
    const std::string name = wert ? wert : "";
    std::string grund;
    switch (typ) {
        case ty_Terminaltyp::ungesetzt: grund = "Der Terminaltyp ist unbekannt: TERM ist nicht gesetzt."; break;
        case ty_Terminaltyp::unbekannt: grund = "Der Terminaltyp \"" + name + "\" ist unbekannt."; break;
        case ty_Terminaltyp::ungeeignet:
            grund = "Der Terminaltyp \"" + name + "\" kann keinen ganzen Bildschirm zeigen.";
            break;
        // A suitable type needs no message; the empty string skips the common advice below.
        case ty_Terminaltyp::geeignet: return {};
    }
    return "tagmerk: " + grund +
           "\nBitte TERM auf den Typ des Terminals setzen, z. B. \"export TERM=xterm-256color\"; die bekannten "
           "Typen zeigt \"toe -a\".\n";
}

std::string gibTerminalMeldung() { return "tagmerk braucht ein Terminal; für Skripte gibt es tagmerk-text.\n"; }
