#pragma once
// Day arithmetic of the Julian and Gregorian year: months, weekdays, Sunday letters, weeks.
// A leap kind (jahrestyp) is 0 for a common year, 1 for a leap year, 2 for the reform year 1582.
#include <array>
#include <cstdint>

inline constexpr uint8_t jtGemeinjahr = 0;
inline constexpr uint8_t jtSchaltjahr = 1;
inline constexpr uint8_t jtReformjahr = 2;

// Year length by leap kind: 365, 366, 355.
inline constexpr std::array<int16_t, 3> jahreslaenge{365, 366, 355};

// Weekdays: 1 = Sunday .. 7 = Saturday.
inline constexpr int16_t wtSonntag = 1;
inline constexpr int16_t wtSamstag = 7;

// For monat = 13 this is the length of the year.
int16_t gibTageVorMonat(int16_t monat, uint8_t t);
int16_t gibMonatslaenge(int16_t monat, uint8_t t);
int16_t gibMonat(int16_t tagImJahr, uint8_t t);
int16_t gibTagImMonat(int16_t tagImJahr, uint8_t t);
int16_t gibTagImJahrVon(int16_t tag, int16_t monat, uint8_t t);

int16_t gibWochentag(int16_t tagImJahr, char sonntagsbuchstabe);
// The weekday of a day count (any, also before day 0).
int16_t gibWochentagVon(int32_t tageszahl);
// The first Sunday strictly after the day; may lie beyond the end of the year.
int16_t gibSonntagNach(int16_t tagImJahr, char sonntagsbuchstabe);
// ISO 8601 week number, always in the Gregorian reckoning (Julian before the reform).
int16_t gibKalenderwoche(int16_t tagImJahr, int16_t jahr);
// 1 or 2; changes on Sundays.
int16_t gibZweiwochenzyklus(int32_t tageszahl);
