#pragma once
// The memorial-day entry: its day record (day, month, year: 0 for every year or the one year it is
// shown in, the area that picks the calendar, the date object) and the fields of the entry itself.
// The blank entry of a new record is leerEintrag() of eintrag.h.
#include <cstdint>
#include <string>

#include "calendar/tagesangabe.h"

class ty_Gedenktag : public ty_Tagesangabe {
public:
    ty_Gedenktag() = default;
    ty_Gedenktag(int32_t tag, int32_t monat, int32_t jahr) : ty_Tagesangabe(tag, monat, jahr) {}
    // Copies the fields of both parts; the copy has no date object attached.
    ty_Gedenktag(const ty_Gedenktag& anderer) = default;
    ty_Gedenktag& operator=(const ty_Gedenktag& anderer) = default;

    uint8_t nummer = 0;
    std::string beschreibung;  // code page 437, at most 255 characters
    int32_t vorausTage = 0;
    int32_t vonJahr = 0;
    int32_t bisJahr = 0;
    uint16_t danachLoeschen = 0;
    int16_t bedeutung = 0;
};
