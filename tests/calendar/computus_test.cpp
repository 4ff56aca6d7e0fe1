// Golden number, epacts, Easter limit and Easter Sunday in both reckonings, the feasts tied to
// them, and the reading year.
#include <gtest/gtest.h>

#include "calendar/datum.h"
#include "calendar/kalender.h"
#include "calendar/kalendertexte.h"
#include "calendar/tagesbereich.h"
#include "calendar/tagesfunktionen.h"
#include "testhilfen.h"

namespace {

// Day before month: {23, 4} is 23 April.
struct ty_Ostern {
    int16_t tag, monat;
};

// Easter by the well-known algorithms of Gauss' successors (Meeus), used only as an oracle.
ty_Ostern osternGregorianischOrakel(int y) {
    // h leads from 21 March to the full moon, l on to the Sunday, and m corrects the latest dates.
    // The sum n packs month and day in base 31, with 114 = 3 * 31 + 21 standing for 22 March. For
    // 2000: a = 5, h = 29, l = 3, m = 0, n = 146, which gives 146 % 31 + 1 = 23 and 146 / 31 = 4,
    // so 23 April.
    int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25;
    int g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
    int l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    int n = h + l - 7 * m + 114;
    return {static_cast<int16_t>(n % 31 + 1), static_cast<int16_t>(n / 31)};
}

ty_Ostern osternJulianischOrakel(int y) {
    // No century terms are needed, because the Julian leap rule has no exceptions. For 2000: c =
    // 5, d = 20, e = 6, n = 140, so 17 April.
    int a = y % 4, b = y % 7, c = y % 19, d = (19 * c + 15) % 30, e = (2 * a + 4 * b - d + 34) % 7;
    int n = d + e + 114;
    return {static_cast<int16_t>(n % 31 + 1), static_cast<int16_t>(n / 31)};
}

// The year type matters because a leap day shifts the result: 23 April is day 113 of a common year
// and day 114 of a leap year.
int16_t tagImJahr(const ty_Kalender& kal, int16_t jahr, ty_Ostern o) {
    return gibTagImJahrVon(o.tag, o.monat, kal.gibJahrestyp(jahr));
}

}  // namespace

TEST(Computus, OsternStimmtMitDenUeblichenTafelnUeberein) {
    for (int16_t y = 1; y <= letztesJahrDesBereichs; ++y) {
        // The reform took effect in October 1582, after Easter, so that year still follows the
        // Julian rule in both calendars.
        ty_Ostern greg = y <= 1582 ? osternJulianischOrakel(y) : osternGregorianischOrakel(y);
        ASSERT_EQ(gibOstersonntag(y, kalGregorianisch), tagImJahr(kalGregorianisch, y, greg)) << y;
        ASSERT_EQ(gibOstersonntag(y, kalJulianisch), tagImJahr(kalJulianisch, y, osternJulianischOrakel(y))) << y;
        // Easter is a Sunday between 22 March and 25 April, after the Paschal full moon.
        for (const ty_Kalender* kal :
             {static_cast<const ty_Kalender*>(&kalGregorianisch), static_cast<const ty_Kalender*>(&kalJulianisch)}) {
            int16_t e = gibOstersonntag(y, *kal);
            uint8_t t = kal->gibJahrestyp(y);
            ASSERT_EQ(gibWochentag(e, kal->gibSonntagsbuchstabe(y)), wtSonntag) << y;
            // The Easter limit lies 13 days before the full moon. For a full moon on 21 March of a
            // common year (day 80) it is day 67.
            int16_t vollmond = kal->gibOstergrenze(y) + 13;
            ASSERT_GE(vollmond, gibTagImJahrVon(21, 3, t)) << y;
            ASSERT_LE(vollmond, gibTagImJahrVon(18, 4, t)) << y;
            // Strictly greater: when the full moon itself falls on a Sunday, Easter moves a whole
            // week on, which is also why 7 days are allowed below.
            ASSERT_GT(e, vollmond) << y;
            ASSERT_LE(e, vollmond + 7) << y;
        }
    }
}

TEST(Computus, Beispieljahre) {
    // erstepakte is the epact belonging to golden number 1; each further year adds 11, modulo 30.
    // For 2000 in the Gregorian calendar: 29 + 5 * 11 = 84, so epact 24. The rows with epakte25
    // set start from 29, a cycle that contains both 24 (golden number 6) and 25 (golden number
    // 17).
    struct Fall {
        int16_t jahr;
        const ty_Kalender* kal;
        int16_t goldeneZahl, epakte, erstepakte;
        bool epakte25;
        ty_Ostern vollmond, ostern;
    };
    // 1818 and 2285 have the earliest possible Easter, 1943 the latest. 1582 is asked of the
    // Gregorian calendar but has the Julian values.
    const Fall faelle[] = {
        {2000, &kalGregorianisch, 6, 24, 29, true, {18, 4}, {23, 4}},
        {2000, &kalJulianisch, 6, 25, 0, false, {10, 4}, {17, 4}},  // full moon on a Sunday
        {2011, &kalGregorianisch, 17, 25, 29, true, {17, 4}, {24, 4}},
        {1582, &kalGregorianisch, 6, 25, 0, false, {10, 4}, {15, 4}},
        {1818, &kalGregorianisch, 14, 23, 0, false, {21, 3}, {22, 3}},
        {1943, &kalGregorianisch, 6, 24, 29, true, {18, 4}, {25, 4}},
        {2285, &kalGregorianisch, 6, 23, 28, false, {21, 3}, {22, 3}},
    };
    for (const auto& f : faelle) {
        uint8_t t = f.kal->gibJahrestyp(f.jahr);
        EXPECT_EQ(gibGoldeneZahl(f.jahr), f.goldeneZahl) << f.jahr;
        EXPECT_EQ(f.kal->gibEpakte(f.jahr), f.epakte) << f.jahr;
        EXPECT_EQ(gibErstepakte(f.jahr, *f.kal), f.erstepakte) << f.jahr;
        EXPECT_EQ(gibEpakte25(f.jahr, *f.kal), f.epakte25) << f.jahr;
        EXPECT_EQ(f.kal->gibOstergrenze(f.jahr) + 13, gibTagImJahrVon(f.vollmond.tag, f.vollmond.monat, t)) << f.jahr;
        int16_t e = gibOstersonntag(f.jahr, *f.kal);
        EXPECT_EQ(gibTagImMonat(e, t), f.ostern.tag) << f.jahr;
        EXPECT_EQ(gibMonat(e, t), f.ostern.monat) << f.jahr;
    }
}

TEST(Computus, ErstepakteWechseltNurInJahrhundertjahren) {
    struct Fall {
        int16_t jahr, erstepakte;
    };
    // A century year without leap day lowers the value by one, the lunar correction raises it by
    // one. 1700 has only the first (1 to 0), 2400 only the second (27 to 28), and in 4300 they
    // cancel out.
    const Fall faelle[] = {{1582, 0},  {1583, 1},  {1699, 1},  {1700, 0},  {1899, 0},  {1900, 29},
                           {2199, 29}, {2200, 28}, {2300, 27}, {2400, 28}, {4200, 19}, {4300, 19}};
    for (const auto& f : faelle) EXPECT_EQ(gibErstepakte(f.jahr, kalGregorianisch), f.erstepakte) << f.jahr;
    // Starts at 1584 because the reform itself changes the value between 1582 and 1583.
    for (int16_t y = 1584; y <= letztesJahrDesBereichs; ++y) {
        if (y % 100 == 0) continue;
        ASSERT_EQ(gibErstepakte(y, kalGregorianisch), gibErstepakte(y - 1, kalGregorianisch)) << y;
    }
}

TEST(Computus, JulianischeEpaktenUndZyklen) {
    // Index 0 is a filler, as golden numbers run from 1 to 19. The 19 consecutive years below meet
    // each of them once.
    const int16_t epakten[20] = {0, 0, 11, 22, 3, 14, 25, 6, 17, 28, 9, 20, 1, 12, 23, 4, 15, 26, 7, 18};
    for (int16_t y = 1000; y < 1019; ++y) {
        EXPECT_EQ(kalJulianisch.gibEpakte(y), epakten[gibGoldeneZahl(y)]) << y;
    }
    EXPECT_EQ(gibIndiktion(2000), 8);
    EXPECT_EQ(gibGoldeneZahl(2014), 1);
    EXPECT_EQ(gibGoldeneZahl(2013), 19);
    // The index counts days from 22 March, so 10 is 1 April and 34 is 25 April. Only the entry
    // with an umlaut needs converting before the comparison.
    EXPECT_EQ(utf8(osterdaten()[0]), "22. März");
    EXPECT_EQ(osterdaten()[10], "1. April");
    EXPECT_EQ(osterdaten()[34], "25. April");
}

TEST(Computus, FesteImJahr) {
    for (int16_t y = 1; y <= letztesJahrDesBereichs; ++y) {
        for (const ty_Kalender* kal :
             {static_cast<const ty_Kalender*>(&kalGregorianisch), static_cast<const ty_Kalender*>(&kalJulianisch)}) {
            char s = kal->gibSonntagsbuchstabe(y);
            uint8_t t = kal->gibJahrestyp(y);
            // The feast lies in January, before any leap day, so the Sunday letter suffices;
            // Advent also needs the year type.
            int16_t taufe = gibTaufeChristi(s);
            int16_t advent = gibErsterAdvent(s, t);
            ASSERT_TRUE(taufe >= 7 && taufe <= 13) << y;
            ASSERT_GE(advent, gibTagImJahrVon(27, 11, t)) << y;
            ASSERT_LE(advent, gibTagImJahrVon(3, 12, t)) << y;
            ASSERT_EQ(gibWochentag(advent, s), wtSonntag) << y;
            ASSERT_EQ(gibWeihnachten(t), gibTagImJahrVon(25, 12, t)) << y;
        }
    }
}

TEST(Computus, Lesejahr) {
    auto advent = am<ty_DatumGregorianisch>(1, 12, 2019);
    int16_t a = gibErsterAdvent(advent->sonntagsbuchstabe, advent->jahrestyp);
    EXPECT_EQ(a, advent->tagImJahr);
    EXPECT_EQ(gibLesejahr(2019, a, a), 'A');
    EXPECT_EQ(gibLesejahr(2019, a, a - 1), 'C');
    // 'E' and 1 describe 2020, whose first Sunday was 5 January. Its days before Advent still
    // belong to the reading year begun in 2019.
    EXPECT_EQ(gibLesejahr(2020, gibErsterAdvent('E', 1), 1), 'A');
}
