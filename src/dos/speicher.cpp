/*
 * Answers how much memory is free through a replaceable object: `aktive` points to the one in use,
 * and ty_SpeicherEinsatz swaps that pointer and later restores it, so nested installations must
 * end in reverse order and the installed object must outlive its use.
 */
#include "dos/speicher.h"

#include <unistd.h>

namespace {

ty_Speicherauskunft systemSpeicher;
ty_Speicherauskunft* aktive = &systemSpeicher;

std::size_t verfuegbar() {
    const long seiten = ::sysconf(_SC_AVPHYS_PAGES);
    const long groesse = ::sysconf(_SC_PAGESIZE);
    if (seiten <= 0 || groesse <= 0) return std::size_t(1) << 30;  // unknown: plenty
    return std::size_t(seiten) * std::size_t(groesse);
}

}  // namespace

std::size_t ty_Speicherauskunft::groessterBlock() { return verfuegbar(); }
std::size_t ty_Speicherauskunft::gesamtFrei() { return verfuegbar(); }

ty_Speicherauskunft& aktuellerSpeicher() { return *aktive; }

ty_SpeicherEinsatz::ty_SpeicherEinsatz(ty_Speicherauskunft& auskunft) : vorher_(aktive) { aktive = &auskunft; }
ty_SpeicherEinsatz::~ty_SpeicherEinsatz() { aktive = vorher_; }
