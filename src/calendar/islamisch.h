#pragma once
// The tabular Islamic calendar: 30-year cycle of zyklusIslamisch, twelve lunar months.
#include <cstdint>

#include "calendar/datum.h"

int16_t gibIslamTageVorMonat(int16_t monat);
int16_t gibIslamMonat(int16_t tagImJahr);
int16_t gibIslamTagImMonat(int16_t tagImJahr, int16_t monat);
int16_t gibIslamTagImJahr(int16_t tag, int16_t monat);
// 30 days for the odd months and month 12 of a leap year, 29 for the others.
int16_t gibIslamMonatslaenge(int16_t monat, int16_t jahr);

class ty_DatumIslamisch : public ty_Datum {
public:
    explicit ty_DatumIslamisch(int32_t tageszahl);
    explicit ty_DatumIslamisch(ty_Tagesangabe& eintrag);

    void verbindeKalender() override;
    bool setzeMonatsende(int16_t jahr) override;
    void berechneTageszahl() override;
    void berechneJahresdaten() override;
    void berechneDatum() override;
    void schreiteFort() override;
};
