#pragma once
// A month of one calendar as a sheet: which days it has, their Julian Day Numbers and weekdays,
// the ISO weeks of its rows, and the moves of a cursor by month and year. Months are numbered
// as the date dialog numbers them (Jewish: Tischri 1 … Elul 12, WeAdar 13 between Adar and
// Nisan; Coptic: Epagomen 13). Every day of a sheet is a real day: the Gregorian October 1582
// runs 1 to 4 and then 15 to 31 on consecutive day counts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/datum.h"

struct ty_Monat {
    ty_Kalenderart kalender = kaGregorianisch;
    int16_t monat = 1;
    int16_t jahr = 1;

    friend bool operator==(const ty_Monat&, const ty_Monat&) = default;
};

struct ty_Blatttag {
    int16_t tag = 0;        // day of the month as the calendar numbers it
    int32_t tageszahl = 0;  // Julian Day Number
    int16_t wochentag = 0;  // 1 = Sunday … 7 = Saturday
};

// A day of the Gregorian reckoning (Julian up to 4 October 1582), for spans and titles.
struct ty_GregTag {
    int16_t tag = 0;
    int16_t monat = 0;
    int16_t jahr = 0;
};

class ty_Monatsblatt {
public:
    explicit ty_Monatsblatt(const ty_Monat& monat);

    const ty_Monat& monat() const { return monat_; }
    // At most 31 days, in order; the day counts follow each other without a gap.
    const ty_Blatttag* begin() const { return tage_.data(); }
    const ty_Blatttag* end() const { return tage_.data() + anzahl_; }
    int16_t anzahl() const { return anzahl_; }
    const ty_Blatttag& operator[](int16_t i) const { return tage_[std::size_t(i)]; }
    int32_t ersterTag() const { return tage_[0].tageszahl; }
    int32_t letzterTag() const { return tage_[std::size_t(anzahl_ - 1)].tageszahl; }
    bool enthaelt(int32_t tageszahl) const { return tageszahl >= ersterTag() && tageszahl <= letzterTag(); }
    // Index of a day of the sheet, -1 for a day outside it.
    int16_t indexVon(int32_t tageszahl) const;
    // Column 0 (Monday) … 6 (Sunday) of a day, and the number of week rows (Monday to Sunday).
    static int16_t spalteVon(int16_t wochentag) { return static_cast<int16_t>((wochentag + 5) % 7); }
    int16_t spalteDesErsten() const { return spalteVon(tage_[0].wochentag); }
    int16_t zeilen() const { return static_cast<int16_t>((spalteDesErsten() + anzahl_ + 6) / 7); }
    // The ISO week number of a row (in the Gregorian reckoning, Julian before the reform).
    int16_t wocheDerZeile(int16_t zeile) const;

private:
    ty_Monat monat_;
    std::array<ty_Blatttag, 31> tage_{};
    int16_t anzahl_ = 0;
};

// The month of a calendar that holds a day.
ty_Monat gibMonatZuTag(ty_Kalenderart kalender, int32_t tageszahl);
// The months of a year in their order (12 or 13: the Jewish leap year has WeAdar after Adar,
// the Coptic year ends with the Epagomen).
std::vector<int16_t> gibMonatsfolge(ty_Kalenderart kalender, int16_t jahr);
// The first and the last day of a year of a calendar.
struct ty_Jahresspanne {
    int32_t von;
    int32_t bis;
};
ty_Jahresspanne gibJahresspanne(ty_Kalenderart kalender, int16_t jahr);
// The month n places later (earlier for n < 0) in the order of the years.
ty_Monat gibMonatVersetzt(const ty_Monat& monat, int n);

// The days a sheet of a calendar may show: from 1 January 3 (Julian) and the first day of the
// calendar's year 1 to 31 December 9999.
int32_t gibErstenBlatttag(ty_Kalenderart kalender);
int32_t gibLetztenBlatttag(ty_Kalenderart kalender);
int32_t begrenzeAufBlatt(ty_Kalenderart kalender, int32_t tageszahl);

// The same day n months or n years later (earlier for n < 0), within the days a sheet may show.
// A year step keeps the month; WeAdar becomes Adar in a common year.
int32_t versetzeUmMonate(ty_Kalenderart kalender, int32_t tageszahl, int n);
int32_t versetzeUmJahre(ty_Kalenderart kalender, int32_t tageszahl, int n);

// The Gregorian days of a span as "27.3.", `strich`, "25.4.1990"; with both years when the span
// crosses a new year.
std::string gibSpanne(int32_t von, int32_t bis, std::string_view strich);
// The Gregorian date of a day as "6.5.2027".
std::string gibGregorianischesDatum(int32_t tageszahl);
