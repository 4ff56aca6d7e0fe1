#pragma once
// The tool's commands between memorial-day sets and iCalendar files:
//
//   tagmerk-text ical [--daten BASIS] [--von JAHR] [--bis JAHR] [--ausgabe DATEI.ics]
//   tagmerk-text ical-einlesen DATEI.ics [--daten BASIS] [--ohne-doppelte]
//
// Both take the command line split by zerlegeAufruf; wrong usage and refusals are thrown as
// ty_Werkzeugabbruch, errors of the database's files as its run-time errors.
#include <ostream>
#include <string>
#include <vector>

#include "text/aufruf.h"

// Runs `ical` or `ical-einlesen` (argumente[0]) with the command line zerlegeAufruf made of
// argumente. The tool itself hands the two commands to its helper program, which alone loads
// libical (and through it ICU), so that the other commands start without them; the helper and
// the tests run them here.
int fuehreIcalbefehlAus(const std::vector<std::string>& argumente, const ty_Aufruf& aufruf, std::ostream& aus,
                        std::ostream& fehler);

// Writes the set's memorial days of the years JAHR (Gregorian; default this year and the ten
// after it) as iCalendar events to DATEI.ics, replaced as a whole, or to standard output.
int exportiereIcal(const ty_Aufruf& aufruf, std::ostream& aus, std::ostream& fehler);

// Reads the all-day events of DATEI.ics into the set BASIS as einlesen does, and prints how
// many were read in and how many were skipped for which reason. A file that is not iCalendar or
// is broken as a whole gives its message and changes nothing.
int liesIcalEin(const ty_Aufruf& aufruf, std::ostream& aus, std::ostream& fehler);
