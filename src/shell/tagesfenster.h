#pragma once
// The day window of the templates: a text window that knows the template and the day it shows,
// so that "+" and "-" (and Ctrl-Right, Ctrl-Left) show the next and the previous day in the same
// window: with the same template, or for a Heute page with the Anderer Tag page, since the Heute
// page speaks of today.
#include <cstdint>
#include <string>

#include "oberflaeche/textfenster.h"

class ty_Tagesdarstellung;

class ty_Tagesfenster : public ty_Textfenster {
public:
    // `puffer`: the size of the text buffer in bytes; `darstellung` renders the other days and
    // outlives the window.
    ty_Tagesfenster(const std::string& titel, uint16_t puffer, ty_Tagesdarstellung& darstellung);

    void handleEvent(TEvent& event) override;
    // Notes the template and the day just rendered into the window (template 0: none, as in
    // the year lists, which know no next day).
    void merke(uint16_t muster, int32_t tageszahl);
    // Renders the day `schritte` days later (earlier for a negative number), from 1 January 3
    // to 31 December 9999; it becomes the day shown.
    void zeigeTagVersetzt(int schritte);

    uint16_t muster = 0;
    int32_t tageszahl = 0;

private:
    ty_Tagesdarstellung& darstellung_;
};
