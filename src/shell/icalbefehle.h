#pragma once
// The commands that take the open set's memorial days to an iCalendar file and read the all-day
// events of one into the set.

class ty_Anwendung;

// cmIcalExportieren: the save dialog proposing "TAGMERK.ics" with the overwrite question, then
// the memorial days of this year and the ten after it as all-day events; a file that cannot be
// created records error 121, a written one is confirmed with the number of its events.
void exportiereIcal(ty_Anwendung& app);
// cmIcalEinlesen: the file dialog until a calendar is chosen, confirmed and readable (a file that
// is not iCalendar or is broken as a whole is named with its fault and nothing is read); its
// all-day events then go into the open set, and a box tells how many were read in and skipped.
void liesIcalEin(ty_Anwendung& app);
