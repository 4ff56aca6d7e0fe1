#pragma once
// The command-line tool tagmerk-text: renders a template for a day (or a range of days) with
// the memorial days of a set, lists the years that meet a condition, writes the overview of a
// set and reads memorial days into a set, writing UTF-8.
//
//   tagmerk-text vorlage DATEI [--kalender KALENDER] [--bis DATUM] [--daten BASIS] [--roh] [--perikopen] [DATUM]
//   tagmerk-text jahre BEDINGUNG NR VON BIS
//   tagmerk-text uebersicht [--daten BASIS] [--optionen N]
//   tagmerk-text einlesen QUELLE --daten BASIS [--ohne-doppelte]
//   tagmerk-text ical --daten BASIS [--von JAHR] [--bis JAHR] [--feste] [--ausgabe DATEI.ics]
//   tagmerk-text ical-einlesen DATEI.ics --daten BASIS [--ohne-doppelte]
//   tagmerk-text monat [--kalender KALENDER] [--markiert] [--daten BASIS] [MONAT.JAHR]
//   tagmerk-text jahr [--kalender KALENDER] [--markiert] [--daten BASIS] [JAHR]
//   tagmerk-text termine [--tage N] [--daten BASIS] [--jahrestage REGEL] [DATUM]
//   tagmerk-text feste [--kalender KALENDER] [--land LAND] [--juedisch diaspora|israel|aus]
//                      [--islamisch|--ohne-islamisch] [--koptisch|--ohne-koptisch] [JAHR]
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class ty_Datumsgruppe;

// Exit statuses of the tool.
inline constexpr int kErfolg = 0;
inline constexpr int kDateifehler = 1;
inline constexpr int kFalscherAufruf = 2;

// The three fields of a date T.M.J: one to nine digits each; nullopt for any other text.
struct ty_Datumsfelder {
    std::string tag, monat, jahr;
};
std::optional<ty_Datumsfelder> zerlegeDatum(std::string_view text);
// Checks a date as the date dialog does (year, month, day) and sets the group to it. The
// message of the first failing check goes to fehler, after the date given (`angabe`).
bool setzeGeprueftesDatum(ty_Datumsgruppe& gruppe, int16_t art, const ty_Datumsfelder& d, std::string_view angabe,
                          std::ostream& fehler);

// Every message on standard error begins with the tool's name.
inline constexpr std::string_view kMeldungsanfang = "tagmerk-text: ";
// The message (UTF-8) with the tool's name in front, unless it has it already.
std::string alsMeldung(std::string_view text);

// "Monat 13 gibt es im gregorianischen Kalender nicht." for an input kind of the five calendars.
std::string gibMonatFehltText(int16_t art, std::string_view monat);

// Runs the tool with its arguments (without the program name, UTF-8) and returns the exit
// status. Results go to aus, messages to fehler, both in UTF-8; `terminal` tells that aus is a
// terminal, which gets control characters only as symbols.
int fuehreTextwerkzeugAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                          bool terminal = false);
