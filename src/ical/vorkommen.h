#pragma once
// The days on which the open set lists each of its memorial days on the day itself, found by
// walking the days with the lookup the templates' lists use (besucheGehaltene, under the set's
// rule), so that an entry of 30 "Marcheschwan", of "Adar" in a leap year, of 29 February or of
// 30 "Dhul-Hiddscha" falls exactly where a template shows it.
#include <cstdint>
#include <optional>
#include <vector>

#include "memorial/gedenktag.h"

class ty_Gedenkdatei;

struct ty_Vorkommen {
    int32_t satz = 0;       // the entry's ".INH" record
    int32_t tageszahl = 0;  // the day, as a Julian Day Number
    int16_t tag = 0;        // the day in the entry's own calendar
    int16_t monat = 0;
    int16_t jahr = 0;
    // The year of the anniversary kept that day, in the entry's calendar: the year before for
    // 30 Dhul-Hiddscha kept on 1 Muharram.
    int16_t gedenkjahr = 0;
};

struct ty_Gedenkvorkommen {
    // Every entry of the set by its ".INH" record (the records are numbered densely); empty for
    // a record that holds no entry.
    std::vector<std::optional<ty_Gedenktag>> eintraege;
    std::vector<ty_Vorkommen> vorkommen;  // in the order of the days
};

// Every day from 1 January vonJahr to 31 December bisJahr (years of the system's Gregorian
// calendar, 3 to 9999) with the entries the Gregorian, Jewish and Islamic lists of "heute" show.
// Each record is read once. The set is put back on its current entry afterwards.
ty_Gedenkvorkommen sammleVorkommen(ty_Gedenkdatei& datei, int16_t vonJahr, int16_t bisJahr);
