#pragma once
// The days of iCalendar files: dates of the proleptic Gregorian calendar, whatever the year, and
// their Julian Day Numbers. The system's own Gregorian calendar is Julian before the reform of
// 1582, so days before it are converted through the day count.
#include <cstdint>

struct icaltimetype;

struct ty_Icaldatum {
    int32_t jahr = 0;
    int32_t monat = 0;
    int32_t tag = 0;
    bool operator==(const ty_Icaldatum&) const = default;
};

ty_Icaldatum gibIcaldatum(int32_t tageszahl);
int32_t gibTageszahl(const ty_Icaldatum& datum);
// Month 1 to 12 and a day that the month has in that year.
bool istGueltig(const ty_Icaldatum& datum);
// The day as libical's all-day date (VALUE=DATE).
icaltimetype alsIcalTag(int32_t tageszahl);
