#pragma once
// The feasts of the chosen kinds as all-day iCalendar events, for an export of memorial days.
#include <cstdint>
#include <ctime>
#include <ostream>

#include "calendar/feste.h"

// Writes one event (VEVENT, without the calendar around it) for every feast of the Gregorian
// years vonJahr to bisJahr and returns their number. The UID of an event stays the same across
// exports: it is made of the kind, the day and the name ("fest-gesetzlich-20271003-…@tagmerk").
int32_t schreibeFestereignisse(std::ostream& aus, const ty_Festauswahl& auswahl, int16_t vonJahr, int16_t bisJahr,
                               std::time_t stempel);
