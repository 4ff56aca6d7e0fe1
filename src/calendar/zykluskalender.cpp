#include "calendar/zykluskalender.h"

#include <cmath>

const ty_Zykluskalender zyklusJulianisch(4, 1, 365, 1.0, 1721424);
const ty_Zykluskalender zyklusIslamisch(30, 11, 354, 0.501, 1948440);
const ty_Zykluskalender zyklusKoptisch(4, 1, 365, 0.75, 1825030);

namespace {

// The fractional part, but 1 instead of 0 for a whole number.
double fracEins(double x) {
    double f = x - std::floor(x);
    return f == 0.0 ? 1.0 : f;
}

}  // namespace

bool ty_Zykluskalender::istSchaltjahr(int16_t jahr) const {
    int32_t y = (jahr - 1) % zyklusJahre;
    return fracEins((y + 1) * schaltanteil) >= schwelle && fracEins(y * schaltanteil) < schwelle;
}

int32_t ty_Zykluskalender::gibTageszahl(int16_t tagImJahr, int16_t jahr) const {
    int32_t q = (jahr - 1) / zyklusJahre;
    int32_t r = (jahr - 1) % zyklusJahre;
    return epoche - 1 + q * zyklusTage + static_cast<int32_t>(std::trunc(r * mittlereJahreslaenge + 1 - schwelle)) +
           tagImJahr;
}

int16_t ty_Zykluskalender::gibJahr(int32_t tageszahl) const {
    int32_t d = tageszahl - epoche;
    int32_t q = d / zyklusTage;
    d -= q * zyklusTage;
    int32_t y = d / jahresTage;
    d -= static_cast<int32_t>(std::trunc(y * schaltanteil + 1 - schwelle));
    return static_cast<int16_t>(q * zyklusJahre + d / jahresTage + 1);
}

int16_t ty_Zykluskalender::gibTagImJahr(int32_t tageszahl, int16_t jahr) const {
    return static_cast<int16_t>(tageszahl - gibTageszahl(0, jahr));
}
