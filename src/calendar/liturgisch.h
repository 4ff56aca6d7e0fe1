#pragma once
// Names of a day in the church year (Catholic, older Catholic, Protestant, combined) and the
// feast-relative rules that turn a rule and a year into a day.
#include <cstdint>
#include <string>

#include "calendar/datum.h"
#include "calendar/festregeln.h"
#include "calendar/kirchenjahr.h"

// Season codes 0..25 (names in kalendertexte.h, in this order).
inline constexpr int16_t kzWeihnachten = 0;
inline constexpr int16_t kzWeihnachtszeit = 1;
inline constexpr int16_t kzGottesmutter = 2;
inline constexpr int16_t kzEpiphanie = 3;
inline constexpr int16_t kzTaufeChristi = 4;
inline constexpr int16_t kzJahreskreisVorFasten = 5;
inline constexpr int16_t kzAschermittwoch = 6;
inline constexpr int16_t kzNachAschermittwoch = 7;
inline constexpr int16_t kzFastenzeit = 8;
inline constexpr int16_t kzPalmsonntag = 9;
inline constexpr int16_t kzKarwoche = 10;
inline constexpr int16_t kzGruendonnerstag = 11;
inline constexpr int16_t kzKarfreitag = 12;
inline constexpr int16_t kzKarsamstag = 13;
inline constexpr int16_t kzOstersonntag = 14;
inline constexpr int16_t kzOsterwoche = 15;
inline constexpr int16_t kzOsterzeit = 16;
inline constexpr int16_t kzHimmelfahrt = 17;
inline constexpr int16_t kzPfingstsonntag = 18;
inline constexpr int16_t kzPfingstmontag = 19;
inline constexpr int16_t kzDreifaltigkeit = 20;
inline constexpr int16_t kzFronleichnam = 21;
inline constexpr int16_t kzHerzJesu = 22;
inline constexpr int16_t kzJahreskreisNachPfingsten = 23;
inline constexpr int16_t kzChristkoenig = 24;
inline constexpr int16_t kzAdvent = 25;

// Week markers of kirchenjahrWoche besides a positive week number.
inline constexpr int16_t kwWochentagUndZeit = 0;
inline constexpr int16_t kwWochentagKommaFest = -1;
inline constexpr int16_t kwNurZeit = -2;

// The church year of a year in that reckoning.
ty_Kirchenjahr gibKirchenjahr(int16_t jahr, const ty_Kalender& kal);
int16_t gibKirchenzeit(int16_t t, int16_t jahr, const ty_Kalender& kal);
int16_t gibKirchenjahrWoche(int16_t t, int16_t jahr, const ty_Kalender& kal);
int16_t gibKirchenzeit(int16_t t, const ty_Kirchenjahr& kj);
int16_t gibKirchenjahrWoche(int16_t t, const ty_Kirchenjahr& kj);
// The season of day t with the first later day whose season may differ: the season holds from t
// to ende - 1, so that a day carried on within it need not look through the boundaries again.
struct ty_Kirchenzeitspanne {
    int16_t zeit = 0;
    int16_t ende = 0;
};
ty_Kirchenzeitspanne gibKirchenzeitspanne(int16_t t, const ty_Kirchenjahr& kj);
// The week of day t that lies in season zeit.
int16_t gibKirchenjahrWocheIn(int16_t t, int16_t zeit, const ty_Kirchenjahr& kj);

std::string gibNameKatholisch(const ty_DatumJulianisch& datum);
std::string gibNameKatholischAlt(const ty_DatumJulianisch& datum);
std::string gibNameEvangelisch(const ty_DatumJulianisch& datum);
// The Protestant name with the Sundays of the order of readings: "Sonntag Invokavit", "Montag
// nach Invokavit", "1. Sonntag nach dem Christfest", "Sonntag Trinitatis".
std::string gibNameEvangelischPerikopen(const ty_DatumJulianisch& datum);
// At most 120 characters; may hold a line break (carriage return, line feed).
std::string gibNameLiturgisch(const ty_DatumJulianisch& datum);

// Day of the year of rule `regel` (1..35, see festregeln.h) with number x in a year of leap
// kind t0, Sunday letter s and Easter day `ostern`; `meldung` receives the German error text or
// stays empty.
int16_t gibFesttag(int16_t regel, int16_t x, uint8_t t0, char s, int16_t ostern, std::string& meldung);
