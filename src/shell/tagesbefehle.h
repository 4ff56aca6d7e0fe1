#pragma once
// The record of the date dialog and the helpers of the three day commands (Heute, Anderer Tag,
// Details), which are operations of the application.
#include <cstdint>
#include <string>

// The data the date dialog's controls transfer, in this order: tag, monat, jahr, art.
struct ty_Datumseingabe {
    // Sets the three values and input kind 0.
    void Init(int32_t neuTag, int32_t neuMonat, int32_t neuJahr);
    // "tag.monat.jahr" in decimal, cut to 10 characters (15.8.1996).
    std::string gibTitel() const;

    int32_t tag = 0;
    int32_t monat = 0;
    int32_t jahr = 0;
    int16_t art = 0;
};

// The input kind the date dialog opens on after input kind `art`: a feast-relative or Roman
// entry reopens on the calendar it was resolved in (5 and 7 Gregorian, 6 Julian).
int16_t gibKalenderZuArt(int16_t art);
