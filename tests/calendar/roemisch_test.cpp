// Roman dating: the text of a day and the day of a Roman count and code.
#include <gtest/gtest.h>

#include "calendar/roemisch.h"
#include "calendar/tagesfunktionen.h"
#include "testhilfen.h"

TEST(Roemisch, NameEinesTages) {
    struct Fall {
        int16_t tag, monat, jahr;
        const char* name;
    };
    const Fall faelle[] = {
        {1, 1, 2001, "Kalendis Ianuarii"},
        {2, 1, 2001, "Ante diem IV Nonas Ianuarii"},
        {12, 1, 2001, "Pridie Idus Ianuarii"},
        {13, 1, 2001, "Idibus Ianuarii"},
        {14, 1, 2001, "Ante diem XIX Kalendas Februarii"},
        {7, 3, 2001, "Nonis Martii"},
        {8, 3, 2001, "Ante diem VIII Idus Martii"},
        {15, 3, 2001, "Idibus Martii"},
        {14, 12, 2001, "Ante diem XIX Kalendas Ianuarii"},
        {31, 12, 2001, "Pridie Kalendas Ianuarii"},
        {24, 2, 2000, "Ante diem VI Kalendas Martii"},
        {25, 2, 2000, "Ante diem bis VI Kalendas Martii"},
        {26, 2, 2000, "Ante diem V Kalendas Martii"},
        {29, 2, 2000, "Pridie Kalendas Martii"},
        {28, 2, 2001, "Pridie Kalendas Martii"},
        {25, 2, 2001, "Ante diem V Kalendas Martii"},
        {15, 10, 1582, "Idibus Octobris"},
    };
    for (const auto& f : faelle) {
        auto d = am<ty_DatumGregorianisch>(f.tag, f.monat, f.jahr);
        EXPECT_EQ(gibNameRoemisch(*d), f.name) << f.tag << "." << f.monat << "." << f.jahr;
    }
    // The Julian object counts in its own leap years: 1900 is one there.
    auto jul = am<ty_DatumJulianisch>(25, 2, 1900);
    EXPECT_EQ(gibNameRoemisch(*jul), "Ante diem bis VI Kalendas Martii");
}

TEST(Roemisch, TagAusZahlUndCode) {
    struct Fall {
        int16_t n, code;
        uint8_t t;
        int16_t tag, monat;
    };
    const Fall faelle[] = {
        {1, 7, jtGemeinjahr, 1, 3},    {1, 7, jtSchaltjahr, 1, 3},   {2, 7, jtSchaltjahr, 29, 2},
        {2, 7, jtGemeinjahr, 28, 2},   {6, 7, jtSchaltjahr, 24, 2},  {5, 7, jtSchaltjahr, 26, 2},
        {37, 37, jtSchaltjahr, 25, 2}, {1, 37, jtSchaltjahr, 25, 2}, {19, 1, jtGemeinjahr, 14, 12},
        {2, 1, jtGemeinjahr, 31, 12},  {14, 2, jtGemeinjahr, 0, 1},  // no such day
        {4, 2, jtGemeinjahr, 2, 1},    {1, 3, jtGemeinjahr, 13, 1},  {8, 9, jtGemeinjahr, 8, 3},
        {3, 8, jtGemeinjahr, 5, 3},    {7, 8, jtGemeinjahr, 0, 3},  // would be the 1st, which is the Kalends
        {10, 9, jtGemeinjahr, 0, 3},                                // would lie on the Nones
        {19, 7, jtGemeinjahr, 0, 2},                                // would lie on the Ides of February
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(gibRoemTagAusCode(f.n, f.code, f.t), f.tag) << f.n << "/" << f.code;
        EXPECT_EQ(gibRoemMonatAusCode(f.n, f.code), f.monat) << f.n << "/" << f.code;
    }
}

TEST(Roemisch, SetzeRoemisch) {
    ty_DatumGregorianisch d(2451545);
    d.setzeRoemisch(19, 1, 2000);  // counted back from the Kalends of January: December of the same year
    EXPECT_EQ(d.tag(), 14);
    EXPECT_EQ(d.monat(), 12);
    EXPECT_EQ(d.jahr(), 2000);
    d.setzeRoemisch(2, 7, 2001);
    EXPECT_EQ(d.tag(), 28);
    EXPECT_EQ(d.monat(), 2);
    d.setzeRoemisch(1, 37, 2004);
    EXPECT_EQ(d.tag(), 25);
    EXPECT_EQ(d.monat(), 2);
    EXPECT_EQ(gibNameRoemisch(d), "Ante diem bis VI Kalendas Martii");
}

TEST(Roemisch, UngeprueftesDatumHatKeinenNamen) {
    ty_DatumGregorianisch d(2451545);
    for (auto [tag, monat] : {std::pair<int16_t, int16_t>{1, 13}, {0, 5}, {40, 1}, {1, 0}}) {
        d.setzeDatum(tag, monat, 2000);
        EXPECT_EQ(gibNameRoemisch(d), "") << tag << "." << monat;
    }
}
