#pragma once
// Keeping a settable clock in step with summer and winter time. "MESZ.DTN" in the current
// directory holds one byte: 1 when the clock shows summer time, 0 for winter time.
#include "calendar/datumsgruppe.h"

inline constexpr const char* sommerzeitDatei = "MESZ.DTN";

// Run after the group was set to today. When `automatisch` is on and the clock shows the other
// time than "MESZ.DTN" records, moves the clock one hour, lets the group follow and rewrites
// "MESZ.DTN", all only when the clock in use can be set (the machine's clock never is).
void pruefeSommerzeit(ty_Datumsgruppe& gruppe, bool automatisch);
