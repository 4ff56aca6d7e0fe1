#pragma once
// The template table of the running program: for each template command (1200 … 1455) that the
// lines of "TAGMERK.INI" assign, the template file and the menu it sits in.
#include <array>
#include <cstdint>
#include <string>

#include "basis/befehle.h"

class ty_Mustertabelle {
public:
    // Forgets every assignment; the next command given out is the first template command.
    void leere();
    // The next command number of the table. Past the last template command when all are taken;
    // the number counts as given out all the same, so that the end of the table is known.
    uint16_t vergibBefehl();
    // The template file (base name as on disk, any length) and the menu ('H', 'A' or 'D') of a
    // template command.
    void trageEin(uint16_t befehl, std::string datei, char menue);

    // The highest command number given out (one below the first template command: none).
    uint16_t gibLetztenBefehl() const { return letzterBefehl_; }
    // A template command that the table has given out.
    bool istVergeben(uint16_t befehl) const { return istMusterBefehl(befehl) && befehl <= letzterBefehl_; }
    // 'H', 'A' or 'D'; 0 for a command that is no template command or has no menu yet.
    char gibMenue(uint16_t befehl) const;
    // The template file of the command: its base name, and with ".zkr" appended.
    std::string gibDatei(uint16_t befehl) const;
    std::string gibDateiname(uint16_t befehl) const { return gibDatei(befehl) + ".zkr"; }

private:
    static std::size_t platz(uint16_t befehl) { return std::size_t(befehl - cmMusterErster); }

    uint16_t letzterBefehl_ = cmMusterErster - 1;
    std::array<std::string, anzahlMusterBefehle> datei_;
    std::array<char, anzahlMusterBefehle> menue_{};
};
