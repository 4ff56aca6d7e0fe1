#pragma once
// Central European summer time: whether a moment lies in it, and one hour forward or back.
#include <cstdint>

#include "calendar/datum.h"
#include "dos/uhr.h"

// Always in the Gregorian reckoning: from the last Sunday of March, hour 2, to the last Sunday
// of October, before hour 3.
bool istSommerzeit(int16_t tagImJahr, int16_t jahr, int16_t stunde);
// Takes the time of day into `datum` and sets its `sommerzeit` by the day it holds.
void uebernimmUhrzeit(ty_DatumGregorianisch& datum, const ty_Systemzeit& zeit);
void stundeVor(int16_t& tag, int16_t& monat, int16_t& stunde);
void stundeZurueck(int16_t& tag, int16_t& monat, int16_t& jahr, int16_t& stunde);
