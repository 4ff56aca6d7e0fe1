#pragma once
// The variables of the template language in the order in which a rendering replaces them:
// for each calendar kind its day, year, day of the year and month, its memorial-day lists and
// the data of its year. The interpreter and the compiled range rendering take their names and
// values from this one table.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/datumsgruppe.h"

// Which producer a list variable calls.
enum class ty_Listenart { heute, bald, ueberschriftBald };

// Appends the value of a variable for the day of the group to ziel (code page 437, not yet cut
// to the 120 characters a replacement inserts).
using ty_Wertfunktion = void (*)(const ty_Datumsgruppe& gruppe, ty_Kalenderart art, std::string& ziel);

// A value that is a number on most days: false on a day it is a text (the value function gives
// it then), otherwise the number, written in decimal as the value function writes it.
using ty_Zahlwert = bool (*)(const ty_Datumsgruppe& gruppe, ty_Kalenderart art, int32_t& wert);

class ty_Festumfeld;
// The same for a value that follows the settings of the feasts.
using ty_Einstellungswert = void (*)(const ty_Datumsgruppe& gruppe, ty_Kalenderart art, ty_Festumfeld& feste,
                                     std::string& ziel);

struct ty_Variable {
    std::string name;  // code page 437, with its suffix
    ty_Kalenderart art;
    ty_Wertfunktion wert = nullptr;                  // a value variable
    std::optional<ty_Listenart> liste;               // or a memorial-day list
    ty_Einstellungswert mitEinstellungen = nullptr;  // or a value variable of the settings
    ty_Zahlwert zahl = nullptr;                      // a value variable's number, where it has one
};

// Appends the value of a value variable for the day of the group.
void berechneWert(const ty_Variable& variable, const ty_Datumsgruppe& gruppe, ty_Festumfeld& feste, std::string& ziel);

// The value of a value variable as a number, where it is one that day.
inline bool berechneZahl(const ty_Variable& variable, const ty_Datumsgruppe& gruppe, int32_t& wert) {
    return variable.zahl && variable.zahl(gruppe, variable.art, wert);
}

// Every variable, in the order of replacement.
const std::vector<ty_Variable>& variablenTabelle();

// The entry variables that the list producers fill in each copy of a list's pattern.
inline constexpr std::string_view kNameGedenktagTag = "$Gedenktag.Tag$";
inline constexpr std::string_view kNameGedenktagMonat = "$Gedenktag.Monat$";
inline constexpr std::string_view kNameBedeutung = "$Bedeutung$";
inline constexpr std::string_view kNameBereich = "$Bereich$";
inline constexpr std::string_view kNameBeschreibung = "$Beschreibung$";
