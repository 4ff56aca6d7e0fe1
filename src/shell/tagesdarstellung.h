#pragma once
// What the windows that show days work through: a day window renders its template for another
// day, the month sheet marks the memorial days and feasts and shows a day with a template. The
// application gives both their part when it makes them.
#include <cstdint>
#include <string>

#include "calendar/datum.h"

struct ty_Festauswahl;
class ty_Gedenkdatei;
class ty_Tagesfenster;

class ty_Tagesdarstellung {
public:
    // Makes the day with this day number the day shown; the result is its title as the date
    // dialog writes it.
    virtual std::string zeigeTag(int32_t tageszahl) = 0;
    // The template that shows another day than today for the template command `nr`.
    virtual uint16_t gibMusterFuerTag(uint16_t nr) const = 0;
    // Renders the template into the window for the day shown; the number of a run-time error
    // that zeigeMusterfehler reports, 0 when the template was rendered.
    virtual uint16_t schreibeMuster(uint16_t nr, ty_Tagesfenster& fenster) = 0;
    virtual void zeigeMusterfehler(uint16_t nr, uint16_t nummer) = 0;

protected:
    ~ty_Tagesdarstellung() = default;
};

class ty_Blattumgebung {
public:
    // The open memorial-day set at the time of asking (none without one): it may be switched
    // while the sheet is open.
    virtual ty_Gedenkdatei* gibOffenenSatz() const = 0;
    virtual const ty_Festauswahl& gibFestauswahl() const = 0;
    // The template command of "~A~nderer Tag" on F3, else the first of that menu; 0 for none.
    virtual uint16_t gibMusterFuerAnderenTag() const = 0;
    // A template command of the Details menu.
    virtual bool istDetailsmuster(uint16_t befehl) const = 0;
    // Shows a day in the calendar of the sheet with the template of command `nr`, as its menu
    // does for the day shown, without closing any window.
    virtual void zeigeTagMitMuster(uint16_t nr, int32_t tageszahl, ty_Kalenderart kalender) = 0;

protected:
    ~ty_Blattumgebung() = default;
};
