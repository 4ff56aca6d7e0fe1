#pragma once
// Reading an iCalendar file (RFC 5545) into memorial days, with libical. An event of an export
// that carries its entry in X-TAGMERK- properties becomes that entry again, the entry's other
// events (same UID key, same entry) are left out. Other all-day events become Gregorian entries: a yearly rule on one day of one month an entry shown from the year of its
// start to the year of its last day (9999 without an end), a single all-day event an entry of
// its year. The advance notice comes from the longest alarm before the start in whole days (0 to
// 99), the description from the summary. Every other component is skipped and counted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memorial/einlesen.h"
#include "memorial/eintrag.h"

class ty_Gedenkdatei;

struct ty_Icalimport {
    std::vector<ty_Eintragsdaten> eintraege;  // the entries to insert, in the file's order
    // For each entry the key of its UID when an export of TAGMERK wrote it.
    std::vector<std::optional<uint64_t>> kennungen;
    int32_t gekuerzt = 0;  // of them with a summary cut to 255 characters
    // Skipped components by reason.
    int32_t mitUhrzeit = 0;   // events with a time of day
    int32_t andereRegel = 0;  // rules other than yearly on one day, exceptions, extra dates
    int32_t mehrtaegig = 0;   // events over several days
    int32_t fehlerhaft = 0;   // events without a valid start or with a broken rule
    int32_t andereArt = 0;    // to-dos, journal entries and the like
    int32_t feste = 0;        // feasts of an export (X-TAGMERK-FEST), which the program computes itself
    int32_t uebersprungen() const { return mitUhrzeit + andereRegel + mehrtaegig + fehlerhaft + andereArt + feste; }
};

// The largest file taken: a calendar of memorial days is far smaller.
inline constexpr std::uintmax_t kIcalHoechstgroesse = 64u << 20;

// Reads a whole iCalendar text; `name` is the file named in messages (code page 437). nullopt,
// with a German message in code page 437, when the text is no iCalendar text or is broken as a
// whole (not terminated, components that do not close as they opened, nested too deep): then
// nothing of it is to be taken.
std::optional<ty_Icalimport> liesIcal(std::string_view text, std::string_view name, std::string& meldung);
// The same for a file (found regardless of case); also a message for a file that is missing,
// unreadable or larger than kIcalHoechstgroesse.
std::optional<ty_Icalimport> liesIcalDatei(std::string_view name, std::string& meldung);

// Inserts the entries into the set through the checks of reading in (fuegeGeprueftEin); an entry
// whose UID key is that of an entry of the set counts as held already, as one of the same
// content does.
void fuegeIcalEin(ty_Gedenkdatei& datei, const ty_Icalimport& ergebnis, ty_Einlesebericht& bericht,
                  ty_Rueckfrage& rueckfrage);

// "3 Gedenktage eingelesen, 2 Einträge übersprungen (1 mit Uhrzeit, 1 mehrtägig)" in code page
// 437 for `eingelesen` entries read in, with the cut summaries when there are any; the sentence
// without its full stop.
std::string gibEinlesebericht(const ty_Icalimport& ergebnis, int32_t eingelesen);
