#pragma once
// The command-line tool tagmerk-text: renders a template for a day (or a range of days) and
// lists the years that meet a condition, writing UTF-8.
//
//   tagmerk-text vorlage DATEI [--kalender KALENDER] [--bis DATUM] [DATUM]
//   tagmerk-text jahre BEDINGUNG NR VON BIS
#include <ostream>
#include <string>
#include <vector>

// Exit statuses of the tool.
inline constexpr int kErfolg = 0;
inline constexpr int kDateifehler = 1;
inline constexpr int kFalscherAufruf = 2;

// Runs the tool with its arguments (without the program name, UTF-8) and returns the exit
// status. Results go to aus, messages to fehler, both in UTF-8.
int fuehreTextwerkzeugAus(const std::vector<std::string>& argumente, std::ostream& aus,
                          std::ostream& fehler);
