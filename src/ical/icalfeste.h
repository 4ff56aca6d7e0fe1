#pragma once
// The feasts of the chosen kinds as all-day iCalendar events, for an export of memorial days.
#include <cstdint>
#include <ctime>
#include <ostream>

#include "calendar/feste.h"

typedef struct icalcomponent_impl icalcomponent;

// Writes one event (VEVENT, without the calendar around it) for every feast of the Gregorian
// years vonJahr to bisJahr and returns their number. The UID of an event stays the same across
// exports: it is made of the kind, the day and the name ("fest-gesetzlich-20271003-…@tagmerk").
// Each event carries its kind as X-TAGMERK-FEST, so that reading the file in leaves it out: the
// program computes the feasts itself and they are no memorial days.
int32_t schreibeFestereignisse(std::ostream& aus, const ty_Festauswahl& auswahl, int16_t vonJahr, int16_t bisJahr,
                               std::time_t stempel);

// An event that an export wrote for a feast (it has X-TAGMERK-FEST).
bool istFestereignis(icalcomponent* ereignis);
