#pragma once
// The day record (Tagesangabe): day, month and year of a day in the calendar of its area, and the
// link to the date object that reckons with it. A date object keeps its day in one; the
// memorial-day entry of memorial/ is one with the fields of the entry added. Ownership runs one
// way only: a stand-alone record owns the date object it creates (erzeugeDatum); a record made by
// a date object is owned by that object, and its `datum` is then a plain back link.
#include <cstdint>
#include <memory>

class ty_Datum;

// Areas that decide the calendar of tag and monat; every other area is Gregorian.
inline constexpr int16_t bereichJuedisch = 2;
inline constexpr int16_t bereichIslamisch = 3;

class ty_Tagesangabe {
public:
    ty_Tagesangabe();
    ty_Tagesangabe(int32_t tag, int32_t monat, int32_t jahr);
    virtual ~ty_Tagesangabe();

    // Attaches a new date object of the calendar of `bereich`, owned by this record.
    void erzeugeDatum();
    // Destroys an owned date object (a back link to an owning date object is only cleared).
    void gibDatumFrei();
    // One day back; True when it landed on a month end that exists only in some years.
    bool vorherigerTag();
    void normalisiere();

    int32_t tag = 0;
    int32_t monat = 0;
    int16_t bereich = 0;
    int32_t jahr = 0;
    ty_Datum* datum = nullptr;  // the attached date object, owned or not

protected:
    // Copies the fields; the copy has no date object attached. Only a derived record copies
    // itself, so that a memorial entry is never copied as a bare day record.
    ty_Tagesangabe(const ty_Tagesangabe& andere);
    ty_Tagesangabe& operator=(const ty_Tagesangabe& andere);

private:
    friend class ty_Datum;
    // The state of a fresh record of day, month and year (an attached date object stays).
    void setzeZurueck(int32_t neuerTag, int32_t neuerMonat, int32_t neuesJahr);
    std::unique_ptr<ty_Datum> eigenesDatum_;
};
