#pragma once
// The memorial days a template lists: the open set of memorial days stands behind this
// interface. A rendering without a source removes each list variable with the rest of its line.
#include <cstdint>
#include <string_view>

#include "templates/textbereich.h"

class ty_Gedenkquelle {
public:
    virtual ~ty_Gedenkquelle() = default;

    // Selects the day's two chains (entries of the day, announcements) for day and month of the
    // rendered day in one calendar; called before the producers of that calendar.
    virtual void waehleTag(int16_t tag, int16_t monat) = 0;

    // The three list producers. Each first empties liste, then appends the pattern muster (the
    // rest of the line of the variable, with its line end), expanded with the entry variables,
    // for every memorial day it selects; jahr is the year of the rendered day in calendar art.
    virtual void listeHeute(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) = 0;
    virtual void listeBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) = 0;
    virtual void ueberschriftBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) = 0;

    // Puts the set back on its own current entry after the lists of a calendar.
    virtual void stelleEin() = 0;
};
