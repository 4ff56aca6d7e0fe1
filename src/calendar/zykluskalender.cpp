#include "calendar/zykluskalender.h"

#include <cmath>

// Years and leap days of a cycle, days of a common year, threshold, day count of the first day
// of year 1.
const ty_Zykluskalender zyklusJulianisch(4, 1, 365, 1.0, 1721424);
const ty_Zykluskalender zyklusIslamisch(30, 11, 354, 0.501, 1948440);
const ty_Zykluskalender zyklusKoptisch(4, 1, 365, 0.75, 1825030);

namespace {

// The fractional part, but 1 instead of 0 for a whole number: 0 < result <= 1.
double fracEins(double x) {
    double f = x - std::floor(x);
    return f == 0.0 ? 1.0 : f;
}

}  // namespace

// The leap share y × schalttage / zyklusJahre grows by less than 1 a year; a year is a leap year
// when the fractional part of the share passes the threshold during it.
bool ty_Zykluskalender::istSchaltjahr(int16_t jahr) const {
    int32_t y = (jahr - 1) % zyklusJahre;  // 0..zyklusJahre − 1: years of the cycle before jahr
    return fracEins((y + 1) * schaltanteil) >= schwelle && fracEins(y * schaltanteil) < schwelle;
}

int32_t ty_Zykluskalender::gibTageszahl(int16_t tagImJahr, int16_t jahr) const {
    int32_t q = (jahr - 1) / zyklusJahre;  // 0..: whole cycles before jahr
    int32_t r = (jahr - 1) % zyklusJahre;  // 0..zyklusJahre − 1: years of the cycle before jahr
    // r × jahresTage + 0..schalttage: the days of those r years, with their leap days
    int32_t tageDavor = static_cast<int32_t>(std::trunc(r * mittlereJahreslaenge + 1 - schwelle));
    return epoche - 1 + q * zyklusTage + tageDavor + tagImJahr;
}

int16_t ty_Zykluskalender::gibJahr(int32_t tageszahl) const {
    int32_t d = tageszahl - epoche;  // 0..: days since the first day of year 1
    int32_t q = d / zyklusTage;      // 0..: whole cycles before the day
    d -= q * zyklusTage;             // 0..zyklusTage − 1: day within its cycle
    int32_t y = d / jahresTage;      // 0..zyklusJahre: years, leap days not yet taken off
    // 0..schalttage: the leap days of the years before y, taken off the day
    d -= static_cast<int32_t>(std::trunc(y * schaltanteil + 1 - schwelle));
    // d / jahresTage, 0..zyklusJahre − 1: the whole years of the cycle before the day
    return static_cast<int16_t>(q * zyklusJahre + d / jahresTage + 1);
}

// 1..366 (Islamic 1..355) for a day of jahr; 0 and less before it, more after it.
int16_t ty_Zykluskalender::gibTagImJahr(int32_t tageszahl, int16_t jahr) const {
    return static_cast<int16_t>(tageszahl - gibTageszahl(0, jahr));
}
