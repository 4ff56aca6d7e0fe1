#pragma once
// Central European summer time, and keeping the clock in step with it. "MESZ.DTN" in the current
// directory holds one byte: 1 when the clock shows summer time, 0 for winter time.
#include <cstdint>

#include "calendar/datum.h"

// Switch the clock automatically (the settings line of the configuration).
extern bool sommerzeitAutomatisch;

inline constexpr const char* sommerzeitDatei = "MESZ.DTN";

// Always in the Gregorian reckoning: from the last Sunday of March, hour 2, to the last Sunday
// of October, before hour 3.
bool istSommerzeit(int16_t tagImJahr, int16_t jahr, int16_t stunde);
// Reads the time into `datum`, sets its `sommerzeit` and, when switching is on and the clock
// shows the other time, moves the clock one hour and rewrites "MESZ.DTN", both only when the
// clock in use can be set (the machine's clock never is).
void pruefeSommerzeit(ty_DatumGregorianisch& datum);
void stundeVor(int16_t& tag, int16_t& monat, int16_t& stunde);
void stundeZurueck(int16_t& tag, int16_t& monat, int16_t& jahr, int16_t& stunde);
