// The Islamic and Coptic calendars: epochs, months, leap days and the steps back over month ends.
#include <gtest/gtest.h>

#include "calendar/islamisch.h"
#include "calendar/kalendertexte.h"
#include "calendar/koptisch.h"
#include "calendar/zykluskalender.h"
#include "testhilfen.h"

TEST(IslamischKoptisch, Epochen) {
    ty_DatumIslamisch islam(1948440);
    EXPECT_EQ(islam.tag(), 1);
    EXPECT_EQ(islam.monat(), 1);
    EXPECT_EQ(islam.jahr(), 1);
    EXPECT_EQ(islam.eintrag->bereich, bereichIslamisch);
    ty_DatumKoptisch kopt(1825030);
    EXPECT_EQ(kopt.tag(), 1);
    EXPECT_EQ(kopt.monat(), 1);
    EXPECT_EQ(kopt.jahr(), 1);
    EXPECT_EQ(kopt.eintrag->bereich, 0);
    // Friday 16 July 622 and Friday 29 August 284, both Julian.
    ty_DatumJulianisch jul(1948440);
    EXPECT_EQ(jul.tag(), 16);
    EXPECT_EQ(jul.monat(), 7);
    EXPECT_EQ(jul.jahr(), 622);
    EXPECT_EQ(jul.wochentag, 6);
    ty_DatumJulianisch jul2(1825030);
    EXPECT_EQ(jul2.tag(), 29);
    EXPECT_EQ(jul2.monat(), 8);
    EXPECT_EQ(jul2.jahr(), 284);
    // The Coptic new year 1740 is 12 September 2023: 1739 has a sixth Epagomen day.
    ty_DatumGregorianisch greg(2460200);
    ty_DatumKoptisch nayrouz(2460200);
    EXPECT_EQ(greg.tag(), 12);
    EXPECT_EQ(greg.monat(), 9);
    EXPECT_EQ(nayrouz.tag(), 1);
    EXPECT_EQ(nayrouz.monat(), 1);
    EXPECT_EQ(nayrouz.jahr(), 1740);
}

TEST(IslamischKoptisch, IslamischeMonate) {
    const int16_t vorMonat[13] = {0, 0, 30, 59, 89, 118, 148, 177, 207, 236, 266, 295, 325};
    for (int16_t m = 1; m <= 12; ++m) EXPECT_EQ(gibIslamTageVorMonat(m), vorMonat[m]) << m;
    struct Fall {
        int16_t tagImJahr, monat;
    };
    const Fall faelle[] = {{1, 1}, {30, 1}, {31, 2}, {59, 2}, {60, 3}, {325, 11}, {326, 12}, {354, 12}, {355, 12}};
    for (const auto& f : faelle) EXPECT_EQ(gibIslamMonat(f.tagImJahr), f.monat) << f.tagImJahr;
    // Day 355 of a leap year (16 of a cycle) is 30 Dhul-Hiddscha.
    ASSERT_TRUE(zyklusIslamisch.istSchaltjahr(16));
    ty_DatumIslamisch d(zyklusIslamisch.gibTageszahl(355, 16));
    EXPECT_EQ(d.tag(), 30);
    EXPECT_EQ(d.monat(), 12);
    EXPECT_EQ(d.jahr(), 16);
    ty_DatumIslamisch danach(zyklusIslamisch.gibTageszahl(356, 16));
    EXPECT_EQ(danach.jahr(), 17);
    EXPECT_EQ(danach.tagImJahr, 1);
    EXPECT_EQ(gibMonatsname(2, 12), "Dhul-Hiddscha");
}

TEST(IslamischKoptisch, KoptischeEpagomen) {
    ASSERT_TRUE(zyklusKoptisch.istSchaltjahr(3));
    ty_DatumKoptisch d(zyklusKoptisch.gibTageszahl(366, 3));
    EXPECT_EQ(d.tag(), 6);
    EXPECT_EQ(d.monat(), 13);
    ty_DatumKoptisch vier(zyklusKoptisch.gibTageszahl(366, 4));
    EXPECT_EQ(vier.jahr(), 5);
    EXPECT_EQ(vier.tagImJahr, 1);
    ty_DatumKoptisch letzter(zyklusKoptisch.gibTageszahl(365, 4));
    EXPECT_EQ(letzter.tag(), 5);
    EXPECT_EQ(letzter.monat(), 13);
    EXPECT_EQ(gibMonatsname(3, 13), "Epagomen");
}

TEST(IslamischKoptisch, TagZurueck) {
    // From 1 Tut to the last epagomenal day of the year before.
    for (int16_t jahr : {4, 5}) {
        ty_DatumKoptisch d(zyklusKoptisch.gibTageszahl(1, jahr));
        int16_t j = d.jahr();
        bool monatsende = d.geheTagZurueck(j);
        EXPECT_EQ(d.monat(), 13) << jahr;
        EXPECT_EQ(d.tag(), jahr == 4 ? 6 : 5) << jahr;
        EXPECT_EQ(monatsende, jahr == 4) << jahr;
        EXPECT_EQ(d.julianischerTag, zyklusKoptisch.gibTageszahl(0, jahr));
    }
    // From 1 Muharram to the last day of Du'l-hiddscha of the year before.
    for (int16_t jahr : {17, 16}) {
        ty_DatumIslamisch d(zyklusIslamisch.gibTageszahl(1, jahr));
        int16_t j = d.jahr();
        EXPECT_EQ(d.geheTagZurueck(j), jahr == 17) << jahr;
        EXPECT_EQ(d.jahr(), jahr - 1);
        EXPECT_EQ(d.tag(), jahr == 17 ? 30 : 29) << jahr;
        EXPECT_EQ(d.julianischerTag, zyklusIslamisch.gibTageszahl(0, jahr));
    }
    // A recurring Islamic day in Du'l-hiddscha ends on the 30th.
    ty_Tagesangabe eintrag(1, 1, 0);
    eintrag.bereich = bereichIslamisch;
    EXPECT_TRUE(eintrag.vorherigerTag());
    EXPECT_EQ(eintrag.tag, 30);
    EXPECT_EQ(eintrag.monat, 12);
    EXPECT_FALSE(eintrag.vorherigerTag());
    EXPECT_EQ(eintrag.tag, 29);
    eintrag.tag = 1;
    eintrag.monat = 3;
    EXPECT_FALSE(eintrag.vorherigerTag());
    EXPECT_EQ(eintrag.tag, 29);
    EXPECT_EQ(eintrag.monat, 2);
}
