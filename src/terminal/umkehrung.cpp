#include "terminal/umkehrung.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace {

// A string capability of the terminal set up last; empty when it has none.
std::string faehigkeit(const char* name) {
    const char* wert = tigetstr(name);
    if (wert == nullptr || wert == reinterpret_cast<const char*>(-1)) return {};
    return wert;
}

}  // namespace

ty_Umkehrung gibUmkehrung(int dateinummer) {
    if (::isatty(dateinummer) != 1) return {};
    int fehler = 0;
    // With an error variable the set-up reports a missing or unknown terminal instead of ending.
    if (setupterm(nullptr, dateinummer, &fehler) != OK) return {};
    ty_Umkehrung u{faehigkeit("rev"), faehigkeit("sgr0")};
    del_curterm(cur_term);
    if (u.an.empty() || u.aus.empty()) return {};
    return u;
}
