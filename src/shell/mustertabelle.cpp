/*
 * Hands out template commands by counting up from just below cmMusterErster and stores each one's
 * file and menu at its offset from that start, with istMusterBefehl guarding the array accesses.
 */
#include "shell/mustertabelle.h"

void ty_Mustertabelle::leere() { letzterBefehl_ = cmMusterErster - 1; }

uint16_t ty_Mustertabelle::vergibBefehl() { return ++letzterBefehl_; }

void ty_Mustertabelle::trageEin(uint16_t befehl, std::string datei, char menue) {
    if (!istMusterBefehl(befehl)) return;
    datei_[platz(befehl)] = std::move(datei);
    menue_[platz(befehl)] = menue;
}

char ty_Mustertabelle::gibMenue(uint16_t befehl) const { return istMusterBefehl(befehl) ? menue_[platz(befehl)] : 0; }

std::string ty_Mustertabelle::gibDatei(uint16_t befehl) const {
    return istMusterBefehl(befehl) ? datei_[platz(befehl)] : std::string();
}
