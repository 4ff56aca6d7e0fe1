#pragma once
// Rendering a template for a range of days: the template compiled once, the date group carried
// on from day to day, the memorial days read once, the text written in large blocks.
#include <cstdint>
#include <ostream>
#include <string_view>

#include "calendar/datumsgruppe.h"
#include "templates/gedenkbestand.h"
#include "templates/gedenkquelle.h"
#include "text/ausgabe.h"

// Renders the template text (code page 437) for the day of gruppe and every following day up to
// the day count letzter (not before gruppe's day), each exactly as one rendering of the
// interpreter, and writes it in UTF-8 to aus. bestand may be nullptr (no memorial days). The
// time of day and summer time are those gruppe holds. False as soon as a write failed; nothing
// more is rendered then.
bool schreibeTagesfolge(ty_Datumsgruppe& gruppe, int32_t letzter, std::string_view vorlage,
                        ty_Gedenkbestand* bestand, ty_Steuerzeichen art, std::ostream& aus);

// The rendering of the one day of gruppe with the interpreter, its lists read through quelle
// (nullptr: no memorial days), written in UTF-8 to aus. False when the write failed.
bool schreibeTag(const ty_Datumsgruppe& gruppe, std::string_view vorlage, ty_Gedenkquelle* quelle,
                 ty_Steuerzeichen art, std::ostream& aus);
