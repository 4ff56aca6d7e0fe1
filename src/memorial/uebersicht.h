#pragma once
// The overview of the open set: the text forms of its entries in calendar order, filtered by
// area, one line each or in the detailed form.
#include <cstdint>
#include <ostream>

#include "memorial/fehlermelder.h"

class ty_Gedenkdatei;

enum : uint16_t {
    uoChristlich = 1,  // every area except "jüdisch" and "islamisch"
    uoJuedisch = 2,
    uoIslamisch = 4,
    uoAusfuehrlich = 8,  // the detailed text form
};
inline constexpr uint16_t uoAnfang = 7;

// Writes the overview; result: the number of entries visited (1 for an empty set). Afterwards
// the set stands behind its last entry. Once `fehler` holds an error nothing more is written.
// The device is flushed at the end; a write fault then is error 120, too.
int32_t schreibeUebersicht(std::ostream& aus, uint16_t optionen, ty_Gedenkdatei& datei, ty_Fehlermelder& fehler);
