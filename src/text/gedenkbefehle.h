#pragma once
// The tool's commands on the memorial-day database:
//
//   tagmerk-text uebersicht [--daten BASIS] [--optionen N]
//   tagmerk-text einlesen QUELLE --daten BASIS
//
// Both take the command line split by zerlegeAufruf; wrong usage and refusals are thrown as
// ty_Werkzeugabbruch, errors of the database's files as its run-time errors.
#include <ostream>

#include "text/aufruf.h"

// Writes the overview of the set (options word N, default 7) in UTF-8; the set is only read.
int zeigeUebersicht(const ty_Aufruf& aufruf, std::ostream& aus, std::ostream& fehler);

// Reads the set QUELLE (an ".INH" file) or the ".DTN" file QUELLE into the set BASIS through
// working copies that replace the set's files only when everything was read in; prints how many
// entries were read in.
int liesGedenktageEin(const ty_Aufruf& aufruf, std::ostream& aus, std::ostream& fehler);
