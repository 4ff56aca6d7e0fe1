#pragma once
// The days the system computes: from 1 January 3 (Julian), when the Julian calendar was first
// kept regularly, to 31 December 9999 (Gregorian). Every calendar's years and every check of
// an entered day follow these days, not the year numbers 1 to 9999.
#include <cstdint>

#include "calendar/datum.h"

// Julian day numbers of 1 January 3 (Julian) and 31 December 9999 (Gregorian).
inline constexpr int32_t ersterTagDesBereichs = 1722154;
inline constexpr int32_t letzterTagDesBereichs = 5373484;

// The years of those two days: the Gregorian and Julian years of the range, the years a memorial
// entry may be shown in and the ones an export covers. Texts for the user name the same numbers.
inline constexpr int32_t erstesJahrDesBereichs = 3;
inline constexpr int32_t letztesJahrDesBereichs = 9999;

// The first and the last day of the range that a calendar counts (the Islamic and the Coptic
// count begin later than 1 January 3).
int32_t gibErstenGezaehltenTag(ty_Kalenderart kalender);
int32_t gibLetztenGezaehltenTag(ty_Kalenderart kalender);

// The years of a calendar that hold days of the range, fully or in part: Gregorian and Julian
// 3 to 9999, Jewish 3763 to 13760, Islamic 1 to 9666, Coptic 1 to 9716.
int16_t gibKleinstesJahr(ty_Kalenderart kalender);
int16_t gibGroesstesJahr(ty_Kalenderart kalender);
