#pragma once
// One day in all five calendars, kept in step through the Julian Day Number.
#include <array>
#include <cstdint>
#include <memory>

#include "calendar/datum.h"
#include "calendar/islamisch.h"
#include "calendar/juedisch.h"
#include "calendar/koptisch.h"

class ty_Datumsgruppe {
public:
    // Today (with the time of day and `sommerzeit`) in every calendar.
    ty_Datumsgruppe();
    // The given day in every calendar, without reading the clock.
    explicit ty_Datumsgruppe(int32_t tageszahl);
    virtual ~ty_Datumsgruppe();
    ty_Datumsgruppe(const ty_Datumsgruppe&) = delete;
    ty_Datumsgruppe& operator=(const ty_Datumsgruppe&) = delete;

    // The group does not check its input: that is done by the input checks beforehand.
    void setzeDatum(ty_Kalenderart art, int16_t tag, int16_t monat, int16_t jahr);
    void setzeHeute();
    void setzeTageszahl(int32_t tageszahl);
    // The following day in every calendar, carried on from the day held (year data are computed
    // only when a year changes); the same as setzeTageszahl with the next day count.
    void geheTagVor();
    // The following day in the Gregorian calendar and in those of the mask (bit 1 << art) only,
    // for a caller that reads no other calendar; the others stay behind until holeNach, which
    // sets them to the Gregorian day (as every other change of the day does).
    void geheTagVor(uint8_t kalender);
    void holeNach();

    ty_DatumGregorianisch& gregorianisch() const;
    ty_DatumJuedisch& juedisch() const;
    ty_DatumIslamisch& islamisch() const;
    ty_DatumKoptisch& koptisch() const;
    ty_DatumJulianisch& julianisch() const;
    ty_Datum& datum(ty_Kalenderart art) const { return *daten[art]; }

    // Sets every other calendar to the day of `quelle`, after that one was changed on its own.
    void gleicheAn(ty_Kalenderart quelle);

    std::array<std::unique_ptr<ty_Datum>, anzahlKalenderarten> daten;

private:
    uint8_t zurueck_ = 0;  // the calendars geheTagVor(kalender) left behind
};
