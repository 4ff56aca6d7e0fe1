/*
 * Answers whether a request fits into free memory and, if not, releases things and asks again. The
 * figures come from a replaceable source, by default the system's available pages.
 */
#include "shell/speicher.h"

#include "shell/grafiktreiber.h"

#include <unistd.h>

namespace {

ty_Speicherauskunft systemSpeicher;
ty_Speicherauskunft* aktive = &systemSpeicher;

std::size_t verfuegbar() {
    const long seiten = ::sysconf(_SC_AVPHYS_PAGES);
    const long groesse = ::sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for an unknown value; 1 GiB is then assumed.
    if (seiten <= 0 || groesse <= 0) return std::size_t(1) << 30;  // unknown: plenty
    return std::size_t(seiten) * std::size_t(groesse);
}

bool reicht(std::size_t groesse, uint16_t flags) {
    const std::size_t frei = flags & gsEinBlock ? aktuellerSpeicher().groessterBlock() : aktuellerSpeicher().gesamtFrei();
    // The first comparison keeps the unsigned subtraction from wrapping. With the reserve of 4096,
    // a request for 1000 bytes fails at 5096 free and passes at 5097.
    return frei > kSicherheitsreserve && frei - kSicherheitsreserve > groesse;
}

}  // namespace

std::size_t ty_Speicherauskunft::groessterBlock() { return verfuegbar(); }
std::size_t ty_Speicherauskunft::gesamtFrei() { return verfuegbar(); }

ty_Speicherauskunft& aktuellerSpeicher() { return *aktive; }

// Keeps the previous source for the destructor, so nested objects must end in reverse order, and
// `auskunft` must outlive this one.
ty_SpeicherEinsatz::ty_SpeicherEinsatz(ty_Speicherauskunft& auskunft) : vorher_(aktive) { aktive = &auskunft; }
ty_SpeicherEinsatz::~ty_SpeicherEinsatz() { aktive = vorher_; }

bool genugSpeicher(std::size_t groesse, uint16_t flags, ty_Grafiktreiber* grafik,
                   const std::function<void()>& speicherFreigeben) {
    if (reicht(groesse, flags)) return true;
    if (grafik && (flags & (gsGrafikFreigeben | gsFensterSchliessen))) grafik->grafikSchliessen();
    if (((flags & gsFensterSchliessen) || !reicht(groesse, flags)) && speicherFreigeben) speicherFreigeben();
    return reicht(groesse, flags);
}
