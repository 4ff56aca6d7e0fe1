// The day count, the two civil reckonings with the reform year, and the small day functions.
#include <gtest/gtest.h>

#include "calendar/datum.h"
#include "calendar/kalendertexte.h"
#include "calendar/tagesfunktionen.h"
#include "calendar/zykluskalender.h"
#include "dos/uhr.h"
#include "testhilfen.h"

namespace {

// One known day: its day count, the civil date it must give and its weekday. The same count may
// stand twice with different dates, as 2299161 does, once for each calendar.
struct ty_Anker {
    int32_t tageszahl;
    int16_t tag, monat, jahr;
    // Runs from 1 for Sunday to 7 for Saturday, which is (tageszahl + 1) % 7 + 1: for 2451545 the
    // remainder is 6, giving 7.
    int16_t wochentag;
    // Chooses which of the two date classes is built from the count.
    bool gregorianisch;
};

}  // namespace

TEST(Kern, AnkerDerTageszahl) {
    const ty_Anker faelle[] = {
        {1721424, 1, 1, 1, 7, false},      // Saturday 1 January 1 (Julian)
        {2299160, 4, 10, 1582, 5, true},   // Thursday 4 October 1582
        {2299161, 15, 10, 1582, 6, true},  // Friday 15 October 1582
        {2299161, 5, 10, 1582, 6, false},  // the same day in the Julian calendar
        {2451545, 1, 1, 2000, 7, true},    // Saturday 1 January 2000
        {2451545, 19, 12, 1999, 7, false}, {2341973, 1, 1, 1700, 6, true}, {5373484, 31, 12, 9999, 6, true},
    };
    for (const auto& f : faelle) {
        // The Gregorian date is held through a pointer to the Julian class, so the checks below
        // also cover calls made through the base type.
        std::unique_ptr<ty_DatumJulianisch> d;
        if (f.gregorianisch) {
            d = std::make_unique<ty_DatumGregorianisch>(f.tageszahl);
        } else {
            d = std::make_unique<ty_DatumJulianisch>(f.tageszahl);
        }
        EXPECT_EQ(d->tag(), f.tag) << f.tageszahl;
        EXPECT_EQ(d->monat(), f.monat) << f.tageszahl;
        EXPECT_EQ(d->jahr(), f.jahr) << f.tageszahl;
        EXPECT_EQ(d->wochentag, f.wochentag) << f.tageszahl;
        // The way back: from the civil date the same count must result, so 15 October 1582
        // Gregorian and 5 October 1582 Julian both give 2299161.
        d->setzeDatum(f.tag, f.monat, f.jahr);
        EXPECT_EQ(d->julianischerTag, f.tageszahl);
    }
}

TEST(Kern, Reformjahr) {
    EXPECT_EQ(kalGregorianisch.gibJahrestyp(1582), jtReformjahr);
    // 365 days less the ten dropped ones, 5 to 14 October.
    EXPECT_EQ(kalGregorianisch.gibJahreslaenge(1582), 355);
    auto silvester = am<ty_DatumGregorianisch>(31, 12, 1582);
    EXPECT_EQ(silvester->tagImJahr, 355);
    // Gregorian days 1..277 are 1 January .. 4 October, 278 is 15 October.
    EXPECT_EQ(gibTagImJahrVon(4, 10, jtReformjahr), 277);
    // 273 days lie before October, so the 4th is day 277; from the 15th on ten must be taken off,
    // 273 + 15 - 10 = 278.
    EXPECT_EQ(gibTagImJahrVon(15, 10, jtReformjahr), 278);
    EXPECT_EQ(gibTagImMonat(278, jtReformjahr), 15);
    EXPECT_EQ(gibMonatslaenge(10, jtReformjahr), 21);
    // Julian 22 December 1582 is Gregorian 1 January 1583.
    auto jul = am<ty_DatumJulianisch>(22, 12, 1582);
    // The day count is the common ground of both calendars, so a date is converted by building the
    // other class from it. Here ten days are added: 22 December becomes the 32nd, that is 1
    // January.
    ty_DatumGregorianisch greg(jul->julianischerTag);
    EXPECT_EQ(greg.tag(), 1);
    EXPECT_EQ(greg.monat(), 1);
    EXPECT_EQ(greg.jahr(), 1583);
}

TEST(Kern, ZurueckUeberDieReformluecke) {
    auto d = am<ty_DatumGregorianisch>(15, 10, 1582);
    int16_t jahr = d->jahr();
    // One step back lowers the count by one, from 2299161 to 2299160, while the day of the month
    // falls from 15 to 4.
    EXPECT_FALSE(d->geheTagZurueck(jahr));
    EXPECT_EQ(d->tag(), 4);
    EXPECT_EQ(d->monat(), 10);
    EXPECT_EQ(d->julianischerTag, 2299160);
}

TEST(Kern, DifferenzAmNeujahr) {
    // In a century year that is leap only in the Julian calendar the difference grows by one at
    // the end of February, so 1700 starts with 10 and goes on with 11. 1600 and 2000 are leap in
    // both and keep their value.
    EXPECT_EQ(kalGregorianisch.gibDifferenzAmNeujahr(1700), 10);
    EXPECT_EQ(kalGregorianisch.gibDifferenz(1700), 11);
    EXPECT_EQ(kalGregorianisch.gibDifferenzAmNeujahr(1600), 10);
    EXPECT_EQ(kalGregorianisch.gibDifferenzAmNeujahr(2000), 13);
    EXPECT_EQ(kalGregorianisch.gibDifferenzAmNeujahr(2100), 13);
    EXPECT_EQ(kalGregorianisch.gibDifferenz(2100), 14);
    EXPECT_EQ(kalJulianisch.gibDifferenzAmNeujahr(2000), 0);
    // 1 March 1700 (Gregorian) is 19 February 1700 (Julian).
    auto greg = am<ty_DatumGregorianisch>(1, 3, 1700);
    ty_DatumJulianisch jul(greg->julianischerTag);
    EXPECT_EQ(jul.tag(), 19);
    EXPECT_EQ(jul.monat(), 2);
}

TEST(Kern, Schaltjahre) {
    struct Fall {
        int16_t jahr;
        uint8_t gregorianisch, julianisch;
    };
    // 1 stands for a leap year, 0 for a common one. 1500 is leap in the Gregorian column too,
    // because the years before the reform follow the Julian rule.
    const Fall faelle[] = {{1500, 1, 1}, {1600, 1, 1}, {1700, 0, 1}, {1800, 0, 1}, {1900, 0, 1},
                           {2000, 1, 1}, {2001, 0, 0}, {2004, 1, 1}, {2100, 0, 1}};
    for (const auto& f : faelle) {
        EXPECT_EQ(kalGregorianisch.gibJahrestyp(f.jahr), f.gregorianisch) << f.jahr;
        EXPECT_EQ(kalJulianisch.gibJahrestyp(f.jahr), f.julianisch) << f.jahr;
    }
    // Islamic leap years of a cycle, and the Coptic ones.
    const bool islam[31] = {false, false, true, false, false, true,  false, true, false, false, true,
                            false, false, true, false, false, true,  false, true, false, false, true,
                            false, false, true, false, true,  false, false, true, false};
    for (int16_t y = 1; y <= 30; ++y) {
        EXPECT_EQ(zyklusIslamisch.istSchaltjahr(y), islam[y]) << y;
        // 47 whole cycles of 30 years later the pattern must be the same: year 2 corresponds to
        // 1412, and year 30 to 1440, where the remainder is 0.
        EXPECT_EQ(zyklusIslamisch.istSchaltjahr(y + 30 * 47), islam[y]) << y;
        EXPECT_EQ(zyklusKoptisch.istSchaltjahr(y), y % 4 == 3) << y;
    }
}

TEST(Kern, MonatsarithmetikTabellen) {
    // Indexed by month from 1, so entry 0 is only a filler. Entry 13 is the end of December and
    // thus the length of the year.
    const int16_t gemein[14] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    for (int16_t m = 1; m <= 13; ++m) {
        EXPECT_EQ(gibTageVorMonat(m, jtGemeinjahr), gemein[m]) << m;
        // The leap day counts only from March on, as it comes after the first two months have
        // begun.
        EXPECT_EQ(gibTageVorMonat(m, jtSchaltjahr), gemein[m] + (m > 2 ? 1 : 0)) << m;
    }
    EXPECT_EQ(gibTageVorMonat(13, jtReformjahr), 355);
    EXPECT_EQ(gibMonatslaenge(2, jtSchaltjahr), 29);
    EXPECT_EQ(gibMonatslaenge(2, jtReformjahr), 28);
    EXPECT_EQ(gibMonatslaenge(13, jtGemeinjahr), 0);
    // The days 5..14 October 1582 fall onto 25 September .. 4 October.
    EXPECT_EQ(gibTagImJahrVon(5, 10, jtReformjahr), gibTagImJahrVon(25, 9, jtReformjahr));
}

TEST(Kern, SonntagsbuchstabeUndWochentag) {
    EXPECT_EQ(kalGregorianisch.gibSonntagsbuchstabe(2000), 'B');
    EXPECT_EQ(kalJulianisch.gibSonntagsbuchstabe(2000), 'C');
    // With the letter B day 2 of the year is a Sunday. Day 61 is 59 days later, 59 % 7 = 3, hence
    // Wednesday. Counting days of the year instead of dates lets one letter serve the whole leap
    // year.
    EXPECT_EQ(gibWochentag(61, 'B'), 4);  // 1 March 2000, a Wednesday
    EXPECT_EQ(gibWochentag(1, 'B'), 7);
    EXPECT_EQ(gibSonntagNach(2, 'B'), 9);  // a Sunday gives the next one
    EXPECT_EQ(gibSonntagNach(1, 'B'), 2);
    EXPECT_EQ(gibSonntagNach(365, 'B'), 366);
    EXPECT_EQ(utf8(gibWochentagName(4)), "Mittwoch");
    EXPECT_EQ(gibWochentagName(0), gibWochentagName(7));
}

TEST(Kern, WochentagDerTageszahlAuchVorDemTagNull) {
    const std::pair<int32_t, int16_t> faelle[] = {
        {2451605, 4},  // 1 March 2000, a Wednesday
        {0, 2},       {-1, 1}, {-2, 7}, {-3, 6}, {-8, 1}, {-700001, 1}, {-699998, 4},
    };
    // For negative counts the remainder must be brought into 0..6, since % in C++ keeps the sign:
    // -2 gives (-2 + 1) % 7 = -1, which has to count as 6 and so yield Saturday, 7.
    for (const auto& [tageszahl, wochentag] : faelle) EXPECT_EQ(gibWochentagVon(tageszahl), wochentag) << tageszahl;
}

TEST(Kern, Kalenderwoche) {
    struct Fall {
        int16_t tag, monat, jahr, woche;
    };
    const Fall faelle[] = {
        {1, 1, 2005, 53},   // a Saturday
        {31, 12, 2008, 1},  // a Wednesday
        {1, 1, 2010, 53},  {4, 1, 2010, 1},    {29, 12, 2014, 1}, {28, 12, 2014, 52},
        {1, 1, 2016, 53},  {31, 12, 2020, 53}, {1, 1, 2021, 53},  {4, 1, 2021, 1},
        {1, 1, 2001, 1},   {30, 12, 2001, 52}, {31, 12, 2001, 1},
    };
    // Weeks start on Monday and week 1 holds 4 January, so days at the turn of the year can take
    // the number of a neighbouring year's week: 1 January 2005 is still in week 53 of 2004, 31
    // December 2008 already in week 1 of 2009.
    for (const auto& f : faelle) {
        auto d = am<ty_DatumGregorianisch>(f.tag, f.monat, f.jahr);
        EXPECT_EQ(gibKalenderwoche(d->tagImJahr, f.jahr), f.woche) << f.tag << "." << f.monat << "." << f.jahr;
    }
}

TEST(Kern, VorDerReformGiltDieJulianischeRechnung) {
    // 2299160 is the last day before the reform, the upper edge of this rule.
    for (int32_t j : {1900000, 2100000, 2299160}) {
        ty_DatumGregorianisch greg(j);
        ty_DatumJulianisch jul(j);
        EXPECT_EQ(greg.tag(), jul.tag());
        EXPECT_EQ(greg.monat(), jul.monat());
        EXPECT_EQ(greg.jahr(), jul.jahr());
        EXPECT_EQ(greg.wochentag, jul.wochentag);
        EXPECT_EQ(greg.sonntagsbuchstabe, jul.sonntagsbuchstabe);
        EXPECT_EQ(greg.ostern, jul.ostern);
    }
    // 1 January 1500 was a Wednesday; with the Julian weekdays that is week 1 of 1500.
    auto d = am<ty_DatumGregorianisch>(1, 1, 1500);
    EXPECT_EQ(d->wochentag, 4);
    EXPECT_EQ(gibKalenderwoche(1, 1500), 1);
}

TEST(Kern, ZweiwochenzyklusWechseltAmSonntag) {
    for (int32_t j = 2451545; j < 2451545 + 28; ++j) {
        // A Sunday has (j + 1) % 7 == 0. The 28 days contain four of them, and between them the
        // value must stay the same.
        bool sonntag = (j + 1) % 7 == 0;
        EXPECT_EQ(gibZweiwochenzyklus(j) != gibZweiwochenzyklus(j - 1), sonntag) << j;
    }
}

TEST(Kern, JahrNullIstNichtGueltig) {
    // Year 0 marks a recurring entry, which has no day count of its own; the count stays 0. The 29
    // February of 2000 below shows that the year, not the day, makes it invalid.
    ty_Tagesangabe eintrag(29, 2, 0);
    ty_DatumGregorianisch d(eintrag);
    EXPECT_FALSE(d.istGueltig());
    EXPECT_EQ(d.julianischerTag, 0);
    auto heute = am<ty_DatumGregorianisch>(29, 2, 2000);
    EXPECT_TRUE(heute->istGueltig());
}

TEST(Kern, Gruss) {
    ty_DatumGregorianisch d(2451545);
    struct Fall {
        int16_t stunde;
        const char* gruss;
    };
    const Fall faelle[] = {{0, "Morgen"}, {12, "Morgen"}, {13, "Tag"},         {17, "Tag"},
                           {18, "Abend"}, {24, "Abend"},  {25, "unverändert"}, {-1, "unverändert"}};
    for (const auto& f : faelle) {
        // Set anew for each hour, because gibGruss leaves the string untouched outside 0..24, as
        // for 25 and -1.
        std::string s = "unverändert";
        d.stunde = f.stunde;
        d.gibGruss(s);
        EXPECT_EQ(s, f.gruss) << f.stunde;
    }
}

TEST(Kern, HeuteVonDerUhr) {
    ty_Testuhr uhr({2024, 2, 29, 4}, {9, 41, 7, 0});
    // Must come before InitHeute, as the expected date and time are those of uhr.
    ty_UhrEinsatz einsatz(uhr);
    auto d = ty_DatumGregorianisch::InitHeute();
    EXPECT_EQ(ty_DatumGregorianisch::gibHeutigeTageszahl(), 2460370);
    EXPECT_EQ(d->tag(), 29);
    EXPECT_EQ(d->monat(), 2);
    EXPECT_EQ(d->jahr(), 2024);
    // The clock counts Thursday as 4, the date object as 5, since its week begins with 1.
    EXPECT_EQ(d->wochentag, 5);
    EXPECT_EQ(d->stunde, 9);
    EXPECT_EQ(d->minute, 41);
    EXPECT_EQ(d->sekunde, 7);
    uhr.stelle({2024, 3, 1, 5}, {18, 0, 0, 0});
    // The same object takes over the new day and hour, here across the end of a leap February.
    d->setzeHeute();
    EXPECT_EQ(d->tag(), 1);
    EXPECT_EQ(d->monat(), 3);
    EXPECT_EQ(d->stunde, 18);
}
