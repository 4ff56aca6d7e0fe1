#pragma once
// The agenda of the command-line tool, for a login script or a cron mail:
//
//   tagmerk-text termine [--tage N] [--daten BASIS] [--jahrestage REGEL] [DATUM]
//
// lists what is coming in the N days from DATUM (default: 7 days from today), one line per item
// in date order, tab-separated: the ISO date, the text and the days remaining ("heute",
// "morgen", "in 3 Tagen"). Items are the feasts of those days and the memorial days of the set,
// each memorial day also from the first day of its notice on.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "calendar/feste.h"

class ty_Gedenkdatei;

struct ty_Termin {
    int32_t tageszahl = 0;
    std::string text;  // code page 437
    int32_t verbleibend = 0;
};

// The memorial days of the set that fall on the `tage` days from `erster` on, and those after
// them whose notice has begun on `erster`, in date order and, on one day, in the order the
// templates list them. Days after 31 December 9999 are not looked at.
std::vector<ty_Termin> gibGedenktermine(ty_Gedenkdatei& datei, int32_t erster, int32_t tage);

// The feasts of the kinds chosen on the `tage` days from `erster` on ("Feiertag: Karfreitag",
// "Jüdisches Fest: Pessach"); the Christian feasts are no kind to choose and are not listed, as
// in the templates' $Feste$.
std::vector<ty_Termin> gibFesttermine(int32_t erster, int32_t tage, const ty_Festauswahl& auswahl);

// "heute", "morgen", "in 3 Tagen".
std::string gibRestzeit(int32_t verbleibend);

// The command "termine" (argumente[0] is the command word). Wrong usage throws
// ty_Werkzeugabbruch with the usage text; an invalid date prints the date dialog's message and
// gives status 2. Nothing due: no output and status 0.
int fuehreTerminbefehlAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);
