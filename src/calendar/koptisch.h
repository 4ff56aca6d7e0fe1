#pragma once
// The Coptic calendar: twelve months of 30 days and the Epagomen (month 13) of 5 or 6 days.
#include <cstdint>

#include "calendar/datum.h"

int16_t gibKoptMonat(int16_t tagImJahr);
int16_t gibKoptTagImMonat(int16_t tagImJahr, int16_t monat);
int16_t gibKoptTagImJahr(int16_t tag, int16_t monat);
// 30 days for months 1 to 12, 5 or (in a leap year) 6 for the Epagomen.
int16_t gibKoptMonatslaenge(int16_t monat, int16_t jahr);

class ty_DatumKoptisch : public ty_Datum {
public:
    explicit ty_DatumKoptisch(int32_t tageszahl);
    explicit ty_DatumKoptisch(ty_Tagesangabe& eintrag);

    void verbindeKalender() override;
    // Defined only for a year other than 0.
    bool setzeMonatsende(int16_t jahr) override;
    void berechneTageszahl() override;
    void berechneJahresdaten() override;
    void berechneDatum() override;
    void schreiteFort() override;
};
