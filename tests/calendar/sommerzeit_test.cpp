// Summer time: its bounds, one hour forward and back, and today's date taking the time of day.
#include <gtest/gtest.h>

#include "calendar/datumsgruppe.h"
#include "calendar/sommerzeit.h"
#include "dos/uhr.h"
#include "testhilfen.h"

// Checks the rule for summer time, the helpers that shift a time by one hour, and today's date
// taken from a clock. The rule takes a day of the year, the year and an hour, so the tests get the
// day from a date object first. A test clock replaces the real one in the last test, so the
// results do not depend on when it runs.
TEST(SommerzeitRegel, Grenzen2000) {
    auto beginn = am<ty_DatumGregorianisch>(26, 3, 2000);
    auto ende = am<ty_DatumGregorianisch>(29, 10, 2000);
    EXPECT_FALSE(istSommerzeit(beginn->tagImJahr - 1, 2000, 12));
    // On the first day summer time begins with hour 2; hour 1 does not exist as summer time.
    EXPECT_FALSE(istSommerzeit(beginn->tagImJahr, 2000, 1));
    EXPECT_TRUE(istSommerzeit(beginn->tagImJahr, 2000, 2));
    EXPECT_TRUE(istSommerzeit(beginn->tagImJahr + 100, 2000, 0));
    EXPECT_TRUE(istSommerzeit(ende->tagImJahr, 2000, 2));
    // On the last day hour 2 still counts as summer time and hour 3 no longer does.
    EXPECT_FALSE(istSommerzeit(ende->tagImJahr, 2000, 3));
    EXPECT_FALSE(istSommerzeit(ende->tagImJahr + 1, 2000, 0));
    // Last Sundays of March and October in another year: 2021 has 28 March and 31 October.
    auto b21 = am<ty_DatumGregorianisch>(28, 3, 2021);
    auto e21 = am<ty_DatumGregorianisch>(31, 10, 2021);
    EXPECT_FALSE(istSommerzeit(b21->tagImJahr - 1, 2021, 23));
    EXPECT_TRUE(istSommerzeit(b21->tagImJahr, 2021, 2));
    EXPECT_TRUE(istSommerzeit(e21->tagImJahr, 2021, 0));
    EXPECT_FALSE(istSommerzeit(e21->tagImJahr, 2021, 3));
}

TEST(SommerzeitRegel, StundeVorUndZurueck) {
    struct Vor {
        int16_t tag, monat, stunde, nTag, nMonat, nStunde;
    };
    const Vor vor[] = {{31, 3, 23, 1, 4, 0}, {15, 3, 10, 15, 3, 11}, {30, 4, 23, 1, 5, 0}, {29, 4, 23, 30, 4, 0}};
    for (const auto& f : vor) {
        // The helpers change their arguments in place, so they get copies of the row.
        int16_t t = f.tag, m = f.monat, h = f.stunde;
        stundeVor(t, m, h);
        EXPECT_EQ(t, f.nTag);
        EXPECT_EQ(m, f.nMonat);
        EXPECT_EQ(h, f.nStunde);
    }
    struct Zurueck {
        int16_t tag, monat, jahr, stunde, nTag, nMonat, nJahr, nStunde;
    };
    // Going back needs the year for the length of February: 29 days in 2000 but 28 in 1900.
    const Zurueck zurueck[] = {{1, 11, 2000, 0, 31, 10, 2000, 23},
                               {1, 1, 2001, 0, 31, 12, 2000, 23},
                               {1, 3, 2000, 0, 29, 2, 2000, 23},
                               {1, 3, 1900, 0, 28, 2, 1900, 23},
                               {5, 11, 2000, 7, 5, 11, 2000, 6}};
    for (const auto& f : zurueck) {
        int16_t t = f.tag, m = f.monat, j = f.jahr, h = f.stunde;
        stundeZurueck(t, m, j, h);
        EXPECT_EQ(t, f.nTag);
        EXPECT_EQ(m, f.nMonat);
        EXPECT_EQ(j, f.nJahr);
        EXPECT_EQ(h, f.nStunde);
    }
}

// Today takes the time of day and whether it is summer time, and only reads the clock: a clock
// that could be set stays as it was, on either side of a switch.
TEST(SommerzeitHeute, LiestDieUhrNur) {
    struct Fall {
        ty_Systemdatum datum;
        ty_Systemzeit zeit;
        bool sommer;
    } faelle[] = {
        {{2000, 3, 26, 0}, {1, 59, 30, 0}, false},
        {{2000, 3, 31, 5}, {23, 30, 12, 50}, true},
        {{2000, 10, 29, 0}, {2, 59, 0, 0}, true},
        {{2000, 11, 1, 3}, {0, 15, 0, 0}, false},
    };
    for (const auto& fall : faelle) {
        ty_Testuhr uhr(fall.datum, fall.zeit);
        // Neither way of asking for today takes a clock as an argument, so einsatz must stay alive
        // until both have run.
        ty_UhrEinsatz einsatz(uhr);
        // The start day differs from the date in each row, so the checks show that setzeHeute
        // replaced it.
        ty_Datumsgruppe gruppe(2451545);
        gruppe.setzeHeute();
        const auto neu = ty_DatumGregorianisch::InitHeute();
        for (const ty_DatumGregorianisch* d : {&gruppe.gregorianisch(), neu.get()}) {
            EXPECT_EQ(d->sommerzeit, fall.sommer) << fall.datum.tag << "." << fall.datum.monat;
            EXPECT_EQ(d->tag(), fall.datum.tag);
            EXPECT_EQ(d->monat(), fall.datum.monat);
            EXPECT_EQ(d->stunde, fall.zeit.stunde);
            EXPECT_EQ(d->minute, fall.zeit.minute);
            EXPECT_EQ(d->sekunde, fall.zeit.sekunde);
        }
        // The clock must still hold the values of the row, down to the hundredths.
        EXPECT_EQ(uhr.gibDatum().tag, fall.datum.tag);
        EXPECT_EQ(uhr.gibZeit().stunde, fall.zeit.stunde);
        EXPECT_EQ(uhr.gibZeit().hundertstel, fall.zeit.hundertstel);
    }
}
