#pragma once
// A year count in which the leap years of a fixed cycle are spread evenly by a threshold:
// the Julian, Islamic and Coptic years are all counted this way.
#include <cstdint>

class ty_Zykluskalender {
public:
    constexpr ty_Zykluskalender(int32_t zyklusJahre, int32_t schalttage, int32_t jahresTage, double schwelle,
                                int32_t epoche)
        : zyklusJahre(zyklusJahre),
          schalttage(schalttage),
          jahresTage(jahresTage),
          schwelle(schwelle),
          epoche(epoche),
          mittlereJahreslaenge(jahresTage + static_cast<double>(schalttage) / zyklusJahre),
          schaltanteil(static_cast<double>(schalttage) / zyklusJahre),
          zyklusTage(zyklusJahre * jahresTage + schalttage) {}

    bool istSchaltjahr(int16_t jahr) const;
    // The day of the year may be 0, negative or beyond the year's end: it is counted on from
    // the start of the year.
    int32_t gibTageszahl(int16_t tagImJahr, int16_t jahr) const;
    int16_t gibJahr(int32_t tageszahl) const;
    int16_t gibTagImJahr(int32_t tageszahl, int16_t jahr) const;

    int32_t zyklusJahre;
    int32_t schalttage;
    int32_t jahresTage;
    double schwelle;
    int32_t epoche;
    double mittlereJahreslaenge;
    double schaltanteil;
    int32_t zyklusTage;
};

extern const ty_Zykluskalender zyklusJulianisch;
extern const ty_Zykluskalender zyklusIslamisch;
extern const ty_Zykluskalender zyklusKoptisch;
