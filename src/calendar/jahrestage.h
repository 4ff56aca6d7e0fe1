#pragma once
// On which day of a year a recurring memorial day is kept when its own day is missing or moved
// in that year: a day of Adar in a Jewish leap year, a day of WeAdar (Adar II) in a common
// year, the 30th of a month that the year gives only 29 days, 29 February in a common year.
//
// Four rules, chosen per set:
//   feiern        birthdays and other anniversaries (the default): a day of Adar is kept in
//                 WeAdar in leap years, a day of WeAdar in Adar in common years, a missing 30th
//                 on the 1st of the next month (30 Adar -> 1 Nisan, 30 Dhul-Hiddscha -> 1
//                 Muharram), 29 February on 28 February;
//   jahrzeit      the anniversary of a death: a day of Adar stays in Adar (Adar I) in leap
//                 years, a day of WeAdar is kept in Adar in common years, 30 Adar -> 30 Schebat,
//                 the other missing 30ths and 29 February as for feiern;
//   jahrzeitBeide as jahrzeit, and a day of Adar is kept in both Adars of a leap year;
//   genau         only on the stored day, in the years that have it.
//
// The moves are the table in jahrestage.cpp; everything that looks up the memorial days of a
// day asks gibQuelltage, so that lists, marks and exports keep an entry on the same day.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/datum.h"

enum class ty_Jahrestagsregel : uint8_t {
    feiern = 0,
    jahrzeit = 1,
    jahrzeitBeide = 2,
    genau = 3,
};
inline constexpr int anzahlJahrestagsregeln = 4;

// The names of the rules on the command line ("feiern", "jahrzeit", "jahrzeit-beide", "genau").
const std::array<std::string_view, anzahlJahrestagsregeln>& jahrestagsregelNamen();
std::optional<ty_Jahrestagsregel> gibJahrestagsregel(std::string_view name);
// The rule of a stored byte; a value no rule has gives the default.
ty_Jahrestagsregel gibJahrestagsregelVonWert(uint8_t wert);

// A day of one calendar: day, month (Jewish 13 = WeAdar) and year in that calendar.
struct ty_Jahrestag {
    int16_t tag = 0;
    int16_t monat = 0;
    int16_t jahr = 0;
    bool operator==(const ty_Jahrestag&) const = default;
};

// At most three days (the own day and two that are moved onto it).
struct ty_Jahrestage {
    std::array<ty_Jahrestag, 3> tage{};
    uint8_t anzahl = 0;

    const ty_Jahrestag* begin() const { return tage.data(); }
    const ty_Jahrestag* end() const { return tage.data() + anzahl; }
    bool enthaelt(const ty_Jahrestag& t) const;
    void fuegeHinzu(const ty_Jahrestag& t) {
        if (!enthaelt(t)) tage[anzahl++] = t;
    }
};

// The days on which the anniversary of the stored day (tag, monat) of calendar `art` (0
// Gregorian, 1 Jewish, 2 Islamic) is kept in year `jahr` of that calendar: none, one or (for
// jahrzeitBeide) two. 30 Dhul-Hiddscha of a year of 354 days is kept on 1 Muharram of the next.
ty_Jahrestage gibGehalteneTage(ty_Jahrestagsregel regel, ty_Kalenderart art, int16_t tag, int16_t monat, int16_t jahr);

// The stored days (tag, monat) whose anniversary is kept on the day `heute` of calendar `art`,
// each with the year of its anniversary: the day itself first when it is kept there, then the
// days moved onto it. An invalid day gives none.
ty_Jahrestage gibQuelltage(ty_Jahrestagsregel regel, ty_Kalenderart art, const ty_Jahrestag& heute);

// Calls tue(quelle, gehalten, abstand) for each day `gehalten` of the `tage` days after the day
// `heute` of calendar `art`, abstand 1 .. tage, and each stored day `quelle` kept on it
// (gibQuelltage): the days whose memorial days are announced on `heute` when their notice is at
// least `abstand`.
using ty_Quelltagbesuch =
    std::function<void(const ty_Jahrestag& quelle, const ty_Jahrestag& gehalten, int16_t abstand)>;
void fuerJedenKommendenQuelltag(ty_Jahrestagsregel regel, ty_Kalenderart art, const ty_Jahrestag& heute, int16_t tage,
                                const ty_Quelltagbesuch& tue);

// What the moves ask of a year of one calendar: the lengths of its months 1..13 (0: the year
// lacks the month; the Gregorian reform month has its 31 numbers, of which 5 to 14 are missing).
struct ty_Jahresdaten {
    ty_Kalenderart art = kaGregorianisch;
    int16_t jahr = 0;
    std::array<int16_t, 14> laenge{};
};
ty_Jahresdaten gibJahresdaten(ty_Kalenderart art, int16_t jahr);

// The lookups of one rule in one calendar, keeping the data of the years last asked for, so that
// the days of a range find each year's data once. gibQuelltage and fuerJedenKommendenQuelltag as
// above. A search made `jahresweise`, for the days of a range, also keeps every day of the last
// two years with its stored days, so that the look-ahead of each day reads them from there
// instead of working them out again for every day that announces them.
class ty_Jahrestagssuche {
public:
    ty_Jahrestagssuche(ty_Jahrestagsregel regel, ty_Kalenderart art, bool jahresweise = false)
        : regel_(regel), art_(art), jahresweise_(jahresweise) {}

    ty_Jahrestage gibQuelltage(const ty_Jahrestag& heute);
    void fuerJedenKommendenQuelltag(const ty_Jahrestag& heute, int16_t tage, const ty_Quelltagbesuch& tue);

private:
    // The days of one year in their order, each with its stored days, and the place of each day
    // by month and day (-1: the year lacks it).
    struct ty_Jahrestafel {
        int16_t jahr = 0;
        std::vector<ty_Jahrestag> tage;
        std::vector<ty_Jahrestage> quellen;
        std::array<std::array<int16_t, 32>, 14> stelle{};
    };
    ty_Jahresdaten daten(int16_t jahr);
    // The calendars of memorial days whose months gibJahresdaten knows; any other finds none.
    bool kenntKalender() const;
    const ty_Jahrestafel& tafel(int16_t jahr);

    ty_Jahrestagsregel regel_;
    ty_Kalenderart art_;
    bool jahresweise_;
    std::array<ty_Jahresdaten, 3> jahre_{};
    std::array<bool, 3> belegt_{};
    std::size_t naechster_ = 0;
    std::array<ty_Jahrestafel, 2> tafeln_{};
    std::array<bool, 2> tafelBelegt_{};
    std::size_t naechsteTafel_ = 0;
};

// The month in which a feast or birthday on day `tag` of the Adar of a common year (month 6)
// is kept in Jewish year `jahr`: WeAdar (13) in a leap year for days 1 to 29, else the month
// itself. The same move as the rule feiern, for the feasts of the Jewish calendar.
int16_t gibGefeiertenMonat(int16_t tag, int16_t monat, int16_t jahr);

// The note of the entry dialog for a stored day that some years lack or move under the rule,
// in code page 437, for example "wird in Gemeinjahren am 1. Kislev angezeigt"; several cases are
// joined with "; ". Empty when the day is kept on itself in every year that has it.
std::string gibVerlegungshinweis(ty_Jahrestagsregel regel, ty_Kalenderart art, int16_t tag, int16_t monat);
