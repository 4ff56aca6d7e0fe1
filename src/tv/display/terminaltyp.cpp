#include "tv/display/terminaltyp.h"

#include <cstdlib>

#include <curses.h>
#include <term.h>

ty_Terminaltyp pruefeTerminaltyp(int dateinummer) {
    const char* typ = std::getenv("TERM");
    if (typ == nullptr || *typ == '\0') return ty_Terminaltyp::ungesetzt;
    int fehler = 0;
    // With an error variable the set-up reports an unknown terminal instead of ending.
    if (setupterm(typ, dateinummer, &fehler) != OK) return ty_Terminaltyp::unbekannt;
    const char* cursor = tigetstr("cup");
    const bool platzierbar = cursor != nullptr && cursor != reinterpret_cast<const char*>(-1);
    del_curterm(cur_term);
    cur_term = nullptr;
    return platzierbar ? ty_Terminaltyp::geeignet : ty_Terminaltyp::ungeeignet;
}
