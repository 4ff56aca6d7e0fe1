// Month sheets: the days of a month in every calendar, checked against the date objects.
#include <gtest/gtest.h>

#include <vector>

#include "calendar/datumsgruppe.h"
#include "calendar/monatsblatt.h"
#include "calendar/tagesbereich.h"

namespace {

// Checks the month sheets and the functions that step between months against date objects, which
// calculate the same days separately. A table lists months with an unusual length, a gap or an
// uncertain place in the year, and the first test walks through each sheet day by day while a
// ty_Datumsgruppe is set to the same day count. The day count links the two sides: it runs on
// without a gap even where the day numbers jump. The later tests cover the rows and week numbers,
// the order of months, steps by months or years, and the first and last day a sheet may show.
struct ty_Fall {
    const char* name;
    ty_Monat monat;
    ty_GregTag erster;  // Gregorian date of the first day
    int16_t wochentag;  // of the first day, 1 = Sunday
    int16_t laenge;
    std::vector<int16_t> tage;  // the day numbers, when they are not 1 … laenge
};

// In October 1582 the 4th was followed by the 15th, so the month has 4 + 17 = 21 days and its day
// numbers cannot be derived from the position alone.
std::vector<int16_t> reformtage() {
    std::vector<int16_t> t{1, 2, 3, 4};
    for (int16_t d = 15; d <= 31; ++d) t.push_back(d);
    return t;
}

// The table is built once, on the first call, and the reference stays valid for the rest of the
// run.
const std::vector<ty_Fall>& faelle() {
    // The two rows for February 1700 show the calendars apart: the Julian one has a leap day there
    // and the Gregorian one has not, and the Julian month begins ten days later. Month 13 of the
    // Jewish year is the second Adar, which follows month 6: Adar 5784 starts on 10 February 2024
    // and its 30 days lead to 11 March.
    static const std::vector<ty_Fall> f{
        {"Reformmonat", {kaGregorianisch, 10, 1582}, {1, 10, 1582}, 2, 21, reformtage()},
        {"Februar1700Gregorianisch", {kaGregorianisch, 2, 1700}, {1, 2, 1700}, 2, 28, {}},
        {"Februar1700Julianisch", {kaJulianisch, 2, 1700}, {11, 2, 1700}, 5, 29, {}},
        {"AdarImSchaltjahr", {kaJuedisch, 6, 5784}, {10, 2, 2024}, 7, 30, {}},
        {"WeAdar", {kaJuedisch, 13, 5784}, {11, 3, 2024}, 2, 29, {}},
        {"Nisan5750", {kaJuedisch, 7, 5750}, {27, 3, 1990}, 3, 30, {}},
        {"Marcheschwan29", {kaJuedisch, 2, 5784}, {16, 10, 2023}, 2, 29, {}},
        {"Marcheschwan30", {kaJuedisch, 2, 5785}, {2, 11, 2024}, 7, 30, {}},
        {"DulHiddschaImSchaltjahr", {kaIslamisch, 12, 1445}, {8, 6, 2024}, 7, 30, {}},
        {"DulHiddschaImGemeinjahr", {kaIslamisch, 12, 1446}, {29, 5, 2025}, 5, 29, {}},
        {"EpagomenImSchaltjahr", {kaKoptisch, 13, 1739}, {6, 9, 2023}, 4, 6, {}},
        {"EpagomenImGemeinjahr", {kaKoptisch, 13, 1740}, {6, 9, 2024}, 6, 5, {}},
        {"Dezember9999", {kaGregorianisch, 12, 9999}, {1, 12, 9999}, 4, 31, {}},
    };
    return f;
}

}  // namespace

TEST(Monatsblatt, TageErsterWochentagLaengeUndLueckeGegenDieDatumsobjekte) {
    for (const ty_Fall& f : faelle()) {
        SCOPED_TRACE(f.name);
        const ty_Monatsblatt blatt(f.monat);
        // This must stop the test on a mismatch, because the loop below uses the length of the
        // sheet as an index into the expected day numbers.
        ASSERT_EQ(blatt.anzahl(), f.laenge);
        EXPECT_EQ(blatt[0].wochentag, f.wochentag);

        ty_Datumsgruppe gruppe(blatt.ersterTag());
        EXPECT_EQ(gruppe.gregorianisch().tag(), f.erster.tag);
        EXPECT_EQ(gruppe.gregorianisch().monat(), f.erster.monat);
        EXPECT_EQ(gruppe.gregorianisch().jahr(), f.erster.jahr);

        for (int16_t i = 0; i < blatt.anzahl(); ++i) {
            const ty_Blatttag& t = blatt[i];
            // An empty list stands for the plain numbering from 1. For October 1582 the entry at i
            // = 4 is 15, not 5.
            const int16_t erwartet = f.tage.empty() ? int16_t(i + 1) : f.tage[std::size_t(i)];
            EXPECT_EQ(t.tag, erwartet);
            // In that same month the 15th still has a day count only 4 above the 1st.
            EXPECT_EQ(t.tageszahl, blatt.ersterTag() + i) << "no gap in the day count";
            // The group is moved first and its objects are read afterwards, so the date in the
            // calendar of the sheet and the Gregorian weekday belong to the same day.
            gruppe.setzeTageszahl(t.tageszahl);
            const ty_Datum& d = gruppe.datum(f.monat.kalender);
            EXPECT_EQ(d.tag(), t.tag);
            EXPECT_EQ(d.monat(), f.monat.monat);
            EXPECT_EQ(d.jahr(), f.monat.jahr);
            EXPECT_EQ(gruppe.gregorianisch().wochentag, t.wochentag);
        }
        // The days just outside the sheet belong to other months.
        for (int32_t aussen : {blatt.ersterTag() - 1, blatt.letzterTag() + 1}) {
            gruppe.setzeTageszahl(aussen);
            // Only the month number is compared, which is enough because neighbouring months have
            // different numbers, also across the end of a year.
            EXPECT_NE(gruppe.datum(f.monat.kalender).monat(), f.monat.monat);
        }
        // The way back from a day to its month must hold at both ends of the sheet, where an error
        // by one day would give the neighbouring month.
        EXPECT_EQ(gibMonatZuTag(f.monat.kalender, blatt.ersterTag()), f.monat);
        EXPECT_EQ(gibMonatZuTag(f.monat.kalender, blatt.letzterTag()), f.monat);
    }
}

// Column 0 is Monday. January 2005 begins in column 5, so 5 + 31 = 36 cells need 6 rows, while
// October 1582 begins on a Monday and its 21 days fill exactly 3.
TEST(Monatsblatt, ZeilenVonMontagBisSonntagMitIsoWochen) {
    const ty_Monatsblatt reform({kaGregorianisch, 10, 1582});
    EXPECT_EQ(reform.spalteDesErsten(), 0);
    EXPECT_EQ(reform.zeilen(), 3);
    const ty_Monatsblatt januar({kaGregorianisch, 1, 2005});  // 1 January is a Saturday
    EXPECT_EQ(januar.spalteDesErsten(), 5);
    EXPECT_EQ(januar.zeilen(), 6);
    // The week number belongs to the ISO year and not to the month: 1 January 2005 lies in week 53
    // of 2004, and the last row of December 2008, from the 29th, is already week 1 of 2009.
    EXPECT_EQ(januar.wocheDerZeile(0), 53);
    EXPECT_EQ(januar.wocheDerZeile(1), 1);
    const ty_Monatsblatt dezember({kaGregorianisch, 12, 2008});
    EXPECT_EQ(dezember.wocheDerZeile(dezember.zeilen() - 1), 1);
    const ty_Monatsblatt maerz({kaGregorianisch, 3, 1990});
    EXPECT_EQ(maerz.wocheDerZeile(4), 13);  // 27 March 1990
}

// The order of months is not the order of their numbers. In a Jewish leap year 13 stands between 6
// and 7, and the year changes after 12; in a common year it is missing. In the Coptic year 13
// comes last.
TEST(Monatsblatt, MonatsfolgeDesJahres) {
    EXPECT_EQ(gibMonatsfolge(kaJuedisch, 5784), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 13, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(gibMonatsfolge(kaJuedisch, 5785).size(), 12u);
    EXPECT_EQ(gibMonatsfolge(kaKoptisch, 1740).back(), 13);
    EXPECT_EQ(gibMonatVersetzt({kaJuedisch, 6, 5784}, 1), (ty_Monat{kaJuedisch, 13, 5784}));
    EXPECT_EQ(gibMonatVersetzt({kaJuedisch, 13, 5784}, 1), (ty_Monat{kaJuedisch, 7, 5784}));
    EXPECT_EQ(gibMonatVersetzt({kaJuedisch, 12, 5784}, 1), (ty_Monat{kaJuedisch, 1, 5785}));
    EXPECT_EQ(gibMonatVersetzt({kaJuedisch, 1, 5785}, -1), (ty_Monat{kaJuedisch, 12, 5784}));
    EXPECT_EQ(gibMonatVersetzt({kaKoptisch, 1, 1740}, -1), (ty_Monat{kaKoptisch, 13, 1739}));
    EXPECT_EQ(gibMonatVersetzt({kaGregorianisch, 12, 1999}, 1), (ty_Monat{kaGregorianisch, 1, 2000}));
}

// When the target month lacks the day, the step ends on a day that exists: 31 January 2000 plus
// one month is 29 February. 10 September 1582 plus a month gives 15 October, and 9 November minus
// a month gives 4 October. A missing month is replaced too, as from month 13 of 5784 to month 6 of
// 5785.
TEST(Monatsblatt, VersetzenNachMonatUndJahrLandetAufEinemTagDenEsGibt) {
    ty_Datumsgruppe g(2451545);
    // This turns a date into its day count. It moves g each time, so the count is returned at once
    // and g keeps no meaning between calls.
    auto tag = [&](ty_Kalenderart k, int16_t d, int16_t m, int16_t y) {
        g.setzeDatum(k, d, m, y);
        return g.gregorianisch().julianischerTag;
    };
    struct {
        ty_Kalenderart kalender;
        int32_t von;
        bool jahre;
        int n;
        int32_t nach;
    } const schritte[] = {
        {kaGregorianisch, tag(kaGregorianisch, 31, 1, 2000), false, 1, tag(kaGregorianisch, 29, 2, 2000)},
        {kaGregorianisch, tag(kaGregorianisch, 10, 9, 1582), false, 1, tag(kaGregorianisch, 15, 10, 1582)},
        {kaGregorianisch, tag(kaGregorianisch, 9, 11, 1582), false, -1, tag(kaGregorianisch, 4, 10, 1582)},
        {kaGregorianisch, tag(kaGregorianisch, 29, 2, 2000), true, 1, tag(kaGregorianisch, 28, 2, 2001)},
        {kaGregorianisch, tag(kaGregorianisch, 7, 10, 1583), true, -1, tag(kaGregorianisch, 4, 10, 1582)},
        {kaJuedisch, tag(kaJuedisch, 29, 13, 5784), true, 1, tag(kaJuedisch, 29, 6, 5785)},
        {kaJuedisch, tag(kaJuedisch, 30, 6, 5784), false, 1, tag(kaJuedisch, 29, 13, 5784)},
        {kaIslamisch, tag(kaIslamisch, 30, 12, 1445), true, 1, tag(kaIslamisch, 29, 12, 1446)},
        {kaKoptisch, tag(kaKoptisch, 6, 13, 1739), true, 1, tag(kaKoptisch, 5, 13, 1740)},
        // The edges of what a sheet may show.
        {kaGregorianisch, tag(kaGregorianisch, 15, 1, 3), false, -1, tag(kaGregorianisch, 1, 1, 3)},
        {kaGregorianisch, tag(kaGregorianisch, 15, 12, 9999), false, 1, tag(kaGregorianisch, 31, 12, 9999)},
        {kaGregorianisch, tag(kaGregorianisch, 15, 6, 9999), true, 1, tag(kaGregorianisch, 31, 12, 9999)},
        {kaJulianisch, tag(kaJulianisch, 1, 10, 9999), true, 1, tag(kaGregorianisch, 31, 12, 9999)},
        {kaIslamisch, tag(kaIslamisch, 10, 1, 1), false, -1, tag(kaIslamisch, 1, 1, 1)},
        // Jewish years run on beyond 9999, to 28 Marcheschwan 13760.
        {kaJuedisch, tag(kaJuedisch, 1, 1, 9999), true, 3760, tag(kaJuedisch, 1, 1, 13759)},
        {kaJuedisch, tag(kaJuedisch, 1, 1, 13760), true, 1, tag(kaGregorianisch, 31, 12, 9999)},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(testing::Message() << "Kalender " << s.kalender << " von " << s.von << " um " << s.n);
        // jahre selects the unit of n. A step that would leave the range stops at its first or
        // last day, so it does not keep the day of the month there.
        const int32_t nach = s.jahre ? versetzeUmJahre(s.kalender, s.von, s.n)
                                     : versetzeUmMonate(s.kalender, s.von, s.n);
        EXPECT_EQ(nach, s.nach);
    }
}

TEST(Monatsblatt, GrenzenJeKalender) {
    EXPECT_EQ(gibErstenBlatttag(kaGregorianisch), ersterTagDesBereichs);
    EXPECT_EQ(gibLetztenBlatttag(kaGregorianisch), letzterTagDesBereichs);
    EXPECT_EQ(gibErstenBlatttag(kaIslamisch), 1948440);
    EXPECT_EQ(gibErstenBlatttag(kaKoptisch), 1825030);
    // Every calendar's sheets end on 31 December 9999: Jewish 28 Marcheschwan 13760,
    // Islamic 9666, Coptic 9716.
    for (ty_Kalenderart k : {kaJuedisch, kaIslamisch, kaKoptisch, kaJulianisch})
        EXPECT_EQ(gibLetztenBlatttag(k), letzterTagDesBereichs) << k;
    ty_Datumsgruppe g(gibLetztenBlatttag(kaJuedisch));
    EXPECT_EQ(g.juedisch().jahr(), 13760);
    EXPECT_EQ(g.juedisch().monat(), 2);
    EXPECT_EQ(g.juedisch().tag(), 28);
    // Values outside are pulled to the nearer end on both sides, so a caller may pass a day count
    // it has not checked.
    EXPECT_EQ(begrenzeAufBlatt(kaJuedisch, letzterTagDesBereichs + 1), letzterTagDesBereichs);
    EXPECT_EQ(begrenzeAufBlatt(kaGregorianisch, 0), ersterTagDesBereichs);
}
