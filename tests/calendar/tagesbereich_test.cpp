/*
 * Checks that the first and last day number of the range fall on the first and last year
 * constants, so neither pair can be changed alone.
 */
#include "calendar/tagesbereich.h"

#include <gtest/gtest.h>

#include "calendar/datumsgruppe.h"

// The day numbers of the range and its years name the same days.
TEST(Tagesbereich, TageUndJahreSindDieselbenGrenzen) {
    // The lower end is read as a Julian date and the upper end as a Gregorian one.
    const ty_Datumsgruppe erster(ersterTagDesBereichs);
    EXPECT_EQ(erster.julianisch().tag(), 1);
    EXPECT_EQ(erster.julianisch().monat(), 1);
    EXPECT_EQ(erster.julianisch().jahr(), erstesJahrDesBereichs);
    const ty_Datumsgruppe letzter(letzterTagDesBereichs);
    EXPECT_EQ(letzter.gregorianisch().tag(), 31);
    EXPECT_EQ(letzter.gregorianisch().monat(), 12);
    EXPECT_EQ(letzter.gregorianisch().jahr(), letztesJahrDesBereichs);
    EXPECT_EQ(gibKleinstesJahr(kaGregorianisch), erstesJahrDesBereichs);
    EXPECT_EQ(gibGroesstesJahr(kaGregorianisch), letztesJahrDesBereichs);
    EXPECT_EQ(gibKleinstesJahr(kaJulianisch), erstesJahrDesBereichs);
}
