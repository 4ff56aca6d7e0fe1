#pragma once
// The name tables of the calendar engine, in code page 437.
#include <array>
#include <cstdint>
#include <string>

#include "calendar/datum.h"

// By leap kind 0..2 (Islamic and Coptic years use 0 and 1).
const std::array<std::string, 3>& jahrestypTexte();
// Index 0..7; 0 repeats Saturday so that a value taken modulo 7 indexes directly.
const std::array<std::string, 8>& wochentagNamen();
// Row 0 Gregorian/Julian, 1 Jewish, 2 Islamic, 3 Coptic; column = month − 1.
const std::array<std::array<std::string, 13>, 4>& monatsNamen();
// By ty_Kalenderart: "$", ".jüdisch$", ...
const std::array<std::string, 5>& kalenderSuffixe();
// Index 0..34: 22 March .. 25 April.
const std::array<std::string, 35>& osterdaten();
// Index 0 when the Epakte25 flag is False ("24"), 1 when True ("26").
const std::array<std::string, 2>& epakte25Texte();
// By Jewish year type 0..5: in running text ("ein reguläres Schaltjahr") and as the name of a list
// entry ("Reguläres Schaltjahr").
const std::array<std::string, 6>& juedJahrestypTexte();
const std::array<std::string, 6>& juedJahrestypKurztexte();
// By dechija code 0..5: in running text and as the name of a list entry.
const std::array<std::string, 6>& dechijaTexte();
const std::array<std::string, 6>& dechijaKurztexte();
// By season code 0..25.
const std::array<std::string, 26>& kirchenzeitNamen();
// Index = rule code − 1.
const std::array<std::string, 35>& festregelNamen();
// Latin genitive month names, index = month − 1.
const std::array<std::string, 12>& roemMonatsNamen();
// By reference day 0 Kalends, 1 Nones, 2 Ides.
const std::array<std::string, 3>& roemBezugAblativ();
const std::array<std::string, 3>& roemBezugAkkusativ();
// Index = value − 1 (1..19).
const std::array<std::string, 19>& roemZahlen();
// Index = Roman input code − 1.
const std::array<std::string, 37>& roemCodeNamen();
// Index 0 winter time, 1 summer time.
const std::array<std::string, 2>& zeitformTexte();

// Name of a month 1..13 of a calendar row 0..3; empty outside the table.
const std::string& gibMonatsname(int zeile, int monat);
// Name of a month 1..13 of a calendar; the Julian months have the Gregorian names.
const std::string& gibMonatsname(ty_Kalenderart kalender, int monat);
// Name of a month of a calendar in a given year: in a Jewish leap year the first Adar is
// "Adar I" and month 13 "Adar II"; in a common year Adar keeps its name.
const std::string& gibMonatsname(ty_Kalenderart kalender, int monat, int16_t jahr);
// Name of a weekday 1..7 (1 = Sunday); also 0 (Saturday).
const std::string& gibWochentagName(int wochentag);
