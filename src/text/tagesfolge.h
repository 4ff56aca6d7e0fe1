#pragma once
// Rendering a template for a range of days: the template compiled once, the date group carried
// on from day to day, the memorial days read once, the text written in large blocks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string_view>

#include "calendar/datumsgruppe.h"
#include "templates/festeinstellungen.h"
#include "templates/gedenkbestand.h"
#include "text/ausgabe.h"

// Renders the template text (code page 437) for the day of gruppe and every following day up to
// the day count letzter (not before gruppe's day), each exactly as one rendering of the
// interpreter, and writes it in UTF-8 to aus. bestand may be nullptr (no memorial days). The
// time of day and summer time are those gruppe holds. False as soon as a write failed; nothing
// more is rendered then. The feasts and the Protestant names follow `feste`. `gekuerzt`, when
// given, is told of every day whose page left memorial days out of a list (the number left out),
// before that page is written.
using ty_Kuerzungsmeldung = std::function<void(const ty_Datumsgruppe& tag, std::size_t weggelassen)>;
bool schreibeTagesfolge(ty_Datumsgruppe& gruppe, int32_t letzter, std::string_view vorlage, ty_Gedenkbestand* bestand,
                        ty_Steuerzeichen art, std::ostream& aus, const ty_Festeinstellungen& feste = {},
                        const ty_Kuerzungsmeldung& gekuerzt = {});
