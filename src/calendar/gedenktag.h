#pragma once
// The record that holds day, month and year: a memorial-day entry of its own (year 0) or the
// holder of a date object's day. Ownership runs one way only: a stand-alone entry owns the date
// object it creates (erzeugeDatum); a record made by a date object is owned by that object, and
// its `datum` is then a plain back link.
#include <cstdint>
#include <memory>
#include <string>

class ty_Datum;

// Areas that decide the calendar of tag and monat; every other area is Gregorian.
inline constexpr int16_t bereichJuedisch = 2;
inline constexpr int16_t bereichIslamisch = 3;

class ty_Gedenktag {
public:
    ty_Gedenktag();
    ty_Gedenktag(int32_t tag, int32_t monat, int32_t jahr);
    // Copies the fields; the copy has no date object attached.
    ty_Gedenktag(const ty_Gedenktag& anderer);
    ty_Gedenktag& operator=(const ty_Gedenktag& anderer);
    virtual ~ty_Gedenktag();

    // Attaches a new date object of the calendar of `bereich`, owned by this record.
    void erzeugeDatum();
    // Destroys an owned date object (a back link to an owning date object is only cleared).
    void gibDatumFrei();
    // One day back; True when it landed on a month end that exists only in some years.
    bool vorherigerTag();
    void normalisiere();

    int32_t tag = 0;
    int32_t monat = 0;
    uint8_t nummer = 0;
    std::string beschreibung;  // code page 437, at most 255 characters
    int32_t vorausTage = 0;
    int32_t vonJahr = 0;
    int32_t bisJahr = 0;
    uint16_t danachLoeschen = 0;
    int16_t bedeutung = 0;
    int16_t bereich = 0;
    int32_t jahr = 0;
    ty_Datum* datum = nullptr;  // the attached date object, owned or not

private:
    friend class ty_Datum;
    void kopiereFelder(const ty_Gedenktag& anderer);
    // The state of a fresh record of day, month and year (an attached date object stays).
    void setzeZurueck(int32_t neuerTag, int32_t neuerMonat, int32_t neuesJahr);
    std::unique_ptr<ty_Datum> eigenesDatum_;
};
