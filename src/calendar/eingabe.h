#pragma once
// The checks of the three fields of the date dialog (year, month or list entry, day) for each
// input kind, and how an accepted input becomes the day of a date group. The checks are plain
// functions of the field texts so that any validator can call them.
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/datumsgruppe.h"

// Input kinds: the radio-button index of the date dialog.
enum ty_Eingabeart : int16_t {
    eaGregorianisch = 0,
    eaJuedisch = 1,
    eaIslamisch = 2,
    eaKoptisch = 3,
    eaJulianisch = 4,
    eaFesteGregorianisch = 5,
    eaFesteJulianisch = 6,
    eaRoemisch = 7,
};
inline constexpr int anzahlEingabearten = 8;

// The outcome of one check; `meldung` (code page 437, without the centring mark) is meant to
// be shown centred in an error box when the field is not valid.
struct ty_Pruefung {
    bool gueltig = true;
    std::string meldung;
};

// A whole decimal number: leading blanks skipped; a text that is not a number (also one with
// trailing blanks) gives 0.
int32_t liesZahl(std::string_view text);
std::string entferneLeerzeichen(std::string_view text);
// The range test of the input fields: blanks removed, digits with an optional sign, value
// within the bounds.
bool bestehtBereichstest(std::string_view text, int32_t minimum, int32_t maximum);

// Entries of the list behind the month field: 12, 13, 12, 13, 12, 35, 35, 37.
int16_t gibListenlaenge(int16_t art);
// The reckoning that checks and sets an input kind (Gregorian for 0, 5, 7; Julian for 4, 6).
const ty_Kalender& gibEingabekalender(int16_t art);

// The highest year the year field of an input kind accepts (13760 for Jewish input).
int16_t gibHoechstesEingabejahr(int16_t art);
// The input kind whose years the year fields of a year-list condition (its radio-button index
// 0..3) count: Gregorian and Julian years for Easter, Jewish years for the dechijot and the
// Jewish year types.
int16_t gibBedingungsjahresart(int16_t bedingung);

// The checks on numbers already read from the fields.
ty_Pruefung pruefeJahr(int16_t art, int32_t jahr);
ty_Pruefung pruefeMonat(int16_t art, int32_t monat, int32_t jahr, int16_t listenlaenge);
ty_Pruefung pruefeTag(int16_t art, int32_t tag, int32_t monat, int32_t jahr);
// The day of a date that recurs every year (a memorial day) in the Gregorian, Jewish or Islamic
// input kind, with the message of pruefeTag: refused when no year gives the month that many days
// (30 February, 31 April, 30 WeAdar); 29 February, 30 Marcheschwan, 30 Kislev, 30 Adar and
// 30 Dhul-Hiddscha pass. The month must lie in the kind's list.
ty_Pruefung pruefeJahrestag(int16_t art, int32_t tag, int32_t monat);

// The checks on the field texts (every field read with its blanks removed).
ty_Pruefung pruefeJahrfeld(int16_t art, std::string_view jahrText);
// listenlaenge: entries of the list currently shown behind the month field.
ty_Pruefung pruefeMonatsfeld(int16_t art, std::string_view monatText, std::string_view jahrText, int16_t listenlaenge);
ty_Pruefung pruefeTagfeld(int16_t art, std::string_view tagText, std::string_view monatText, std::string_view jahrText);
// "~N~r.in Liste": a number from 1 to the length of the linked list.
ty_Pruefung pruefeListennummer(std::string_view text, int16_t listenlaenge);

// Sets the group to an accepted input (tag, monat, jahr as the fields transfer them).
void uebernimmEingabe(ty_Datumsgruppe& gruppe, int16_t art, int16_t tag, int16_t monat, int16_t jahr);
