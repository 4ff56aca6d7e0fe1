#pragma once
// The command-line conventions of the tool: --help, --version and unknown options, and dates in
// the ISO form of the Gregorian calendar.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/datum.h"

// Answers --help (the usage on aus) and --version anywhere on the command line, and an unknown
// option in place of the command (the usage on fehler); returns the exit status then. None
// when the command line is for a command.
std::optional<int> beantworteAllgemeineOption(const std::vector<std::string>& argumente, std::string_view aufruf,
                                              std::ostream& aus, std::ostream& fehler);

// A Gregorian date written JJJJ-MM-TT ("2026-12-25") as T.M.J ("25.12.2026"); any other text,
// and every date of another calendar, as it stands.
std::string gibPunktdatum(std::string_view text, bool gregorianisch);
// The day (Julian Day Number) written JJJJ-MM-TT in the Gregorian calendar (Julian before the
// reform), as the tool's listings print it.
std::string gibIsoDatum(int32_t tageszahl);

// One to `hoechstens` digits and nothing else.
bool sindZiffern(std::string_view text, std::size_t hoechstens);

// The calendar that "--kalender NAME" names ("juedisch" or "jüdisch" …), Gregorian without the
// option; an unknown name ends the command as wrong usage.
ty_Kalenderart gibKalenderOption(const std::optional<std::string>& name);
