#pragma once
// The X-TAGMERK-... properties of an exported event, which other calendar programs ignore: they
// carry everything that makes the one entry of the set behind the event (calendar, day, month,
// kind, area, display years, advance notice, deletion mark, description), so that reading the
// file back gives that one entry again, however many days its events lie on. Two properties, so
// that a calendar program reads little more than without them:
//
//   X-TAGMERK-EINTRAG:KALENDER=juedisch;TAG=15;MONAT=7;BEDEUTUNG=8;BEREICH=2;JAHRE=3-9999;
//    VORAUS=7;LOESCHEN=0
//   X-TAGMERK-BESCHREIBUNG:Pessach
//
// KALENDER is gregorianisch, juedisch or islamisch (that of the area), BEDEUTUNG and BEREICH the
// numbers of the tables; the description is UTF-8 with control characters and "%" as %XX.
#include <cstdint>
#include <string>

#include "ical/icalzeile.h"
#include "memorial/gedenktag.h"

typedef struct icalcomponent_impl icalcomponent;
typedef struct icalproperty_impl icalproperty;

// The two properties of one event component, added to it once; setze gives them the values of
// an entry (a value as it stands is not set again) and haengeAn appends their lines, so that an
// export writes event after event from the same properties.
class ty_Eintragsfelder {
public:
    explicit ty_Eintragsfelder(icalcomponent* ereignis);
    void setze(const ty_Gedenktag& eintrag);
    void haengeAn(std::string& text);

private:
    ty_Textfeld eintrag_;
    ty_Textfeld beschreibung_;
};

enum class ty_Feldstand : uint8_t {
    keine,  // neither X-TAGMERK-EINTRAG nor X-TAGMERK-BESCHREIBUNG
    vollstaendig,
    fehlerhaft,  // not all fields that are needed, or values that are no numbers
};
// Sets the fields of `eintrag` from the properties when they are complete; a description longer
// than an entry's is cut, and `gekuerzt` says so. The values are not checked against the tables.
ty_Feldstand liesEintragsfelder(icalcomponent* ereignis, ty_Gedenktag& eintrag, bool& gekuerzt);
