#pragma once
// The memorial days of a set as an iCalendar calendar (RFC 5545, UTF-8, CRLF, folded lines),
// written with libical: one all-day event for every day on which a template lists an entry on
// the day itself, or one yearly rule for a Gregorian entry whose days all share day and month.
#include <cstdint>
#include <ctime>
#include <ostream>

#include "calendar/feste.h"

class ty_Gedenkdatei;

struct ty_Icalexport {
    int32_t ereignisse = 0;  // events written, a yearly rule counted once
    int32_t serien = 0;      // of them yearly rules
};

// The Gregorian years vonJahr to bisJahr (3 to 9999, of the system's reckoning); `stempel` is
// the time of the export (DTSTAMP). The UID of an event stays the same across exports: it is
// made of the entry's day, month, area, kind and description and the year of the day in the
// entry's own calendar ("jaehrlich" for a yearly rule). The set is only read; without one the
// calendar is empty. With `feste` the feasts of those kinds follow as all-day events (see
// icalfeste.h), counted among the events.
ty_Icalexport schreibeIcal(std::ostream& aus, ty_Gedenkdatei* datei, int16_t vonJahr, int16_t bisJahr,
                           std::time_t stempel, const ty_Festauswahl* feste = nullptr);
