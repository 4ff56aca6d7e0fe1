#pragma once
// The feasts of a year from the command line, one line per day and feast, tab-separated: the
// ISO date, the name, the kind.
//
//   tagmerk-text feste [--kalender KALENDER] [--land LAND] [--juedisch diaspora|israel|aus]
//                      [--islamisch|--ohne-islamisch] [--koptisch|--ohne-koptisch] [JAHR]
//
// The year is counted in KALENDER (a Jewish year runs from Tischri to Elul); the options not
// given keep the settings of TAGMERK.INI.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/feste.h"

// The lines of the feasts from day `von` to day `bis` (UTF-8, each ended by a line feed).
std::string schreibeFestliste(int32_t von, int32_t bis, const ty_Festauswahl& auswahl);

// The command "feste" (argumente[0] is the command word). Wrong usage throws ty_Werkzeugabbruch
// with the usage text; a year the calendar does not have prints the date dialog's message and
// gives status 2.
int fuehreFestbefehlAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);
