#pragma once
// The month sheets of the command-line tool, a grid like cal's with Monday first:
//
//   tagmerk-text monat [--kalender KALENDER] [--markiert] [--daten BASIS] [MONAT.JAHR]
//   tagmerk-text jahr  [--kalender KALENDER] [--markiert] [--daten BASIS] [JAHR]
//
// Month numbers are those of the date dialog (Jewish: Tischri 1 … Elul 12, WeAdar 13).
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/feste.h"
#include "calendar/monatsblatt.h"

class ty_Gedenkdatei;

// Said for days wholly outside those a sheet may show: the days of the engine's range.
inline constexpr std::string_view kAusserhalbDerBlatttage =
    "Nur Tage vom 1.1.3 bis zum 31.12.9999 können gezeigt werden.";

struct ty_Blattausgabe {
    int32_t heute = 0;
    // Today in reverse video: the terminal's strings that start and end it; empty: unmarked.
    std::string umkehrAn;
    std::string umkehrAus;
    // A marker after each day with a feast or memorial day, and their list below the grid.
    bool markiert = false;
    ty_Gedenkdatei* datei = nullptr;
    // The feasts marked besides the liturgical ones; none: only those.
    const ty_Festauswahl* feste = nullptr;
};

// The sheets as UTF-8 text, each line ended by a line feed.
std::string schreibeMonatsblatt(const ty_Monat& monat, const ty_Blattausgabe& ausgabe);
std::string schreibeJahresblatt(ty_Kalenderart kalender, int16_t jahr, const ty_Blattausgabe& ausgabe);

// The commands "monat" and "jahr" (argumente[0] is the command word). Wrong usage throws
// ty_Werkzeugabbruch with the usage text; an invalid month or year prints the date dialog's
// message and gives status 2. `terminal`: aus is standard output and a terminal, which shows
// today in reverse video.
int fuehreBlattbefehlAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                         bool terminal);
