/*
 * Checks the settable test clock, both as the current clock for one scope and when it runs past
 * midnight and a leap day.
 */
#include "dos/uhr.h"

#include <gtest/gtest.h>

TEST(Uhr, TestuhrErsetztDieSystemuhrNurImEinsatz) {
    ty_Testuhr uhr({2000, 3, 26, 0}, {1, 59, 30, 0});
    ty_Uhr* vorher = &aktuelleUhr();
    {
        ty_UhrEinsatz einsatz(uhr);
        EXPECT_EQ(&aktuelleUhr(), &uhr);
        EXPECT_EQ(aktuelleUhr().gibDatum().wochentag, 0);  // a Sunday
        // 1 × 3600 + 59 × 60 + 30 = 7170.
        EXPECT_EQ(aktuelleUhr().gibSekundenSeitMitternacht(), 7170);
    }
    EXPECT_EQ(&aktuelleUhr(), vorher);
}

TEST(Uhr, TestuhrLaeuftUeberMitternachtUndMonatsende) {
    ty_Testuhr uhr({2000, 2, 28, 0}, {23, 30, 0, 0});
    uhr.laufe(3600);
    EXPECT_EQ(uhr.gibDatum().tag, 29);
    EXPECT_EQ(uhr.gibZeit().stunde, 0);
    EXPECT_EQ(uhr.gibZeit().minute, 30);
    uhr.laufe(86400);
    EXPECT_EQ(uhr.gibDatum().monat, 3);
    EXPECT_EQ(uhr.gibDatum().tag, 1);
    // A whole day later it is 00:30 again, 1800 seconds, and the product 32771.7 is cut to 32771.
    EXPECT_EQ(uhr.gibTicks(), uint32_t(1800 * 18.2065));
}
