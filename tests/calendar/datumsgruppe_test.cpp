// The date group keeps one day in all five calendars.
#include <gtest/gtest.h>

#include "calendar/datumsgruppe.h"
#include "dos/uhr.h"
#include "testhilfen.h"

namespace {

void erwarteGleicheTageszahl(const ty_Datumsgruppe& g) {
    for (const auto& d : g.daten) EXPECT_EQ(d->julianischerTag, g.gregorianisch().julianischerTag);
}

}  // namespace

TEST(Datumsgruppe, SetzeDatumInJedemKalender) {
    ty_Datumsgruppe g(2451545);
    g.setzeDatum(kaJuedisch, 15, 7, 5750);  // 15 Nisan 5750
    EXPECT_EQ(g.gregorianisch().tag(), 10);
    EXPECT_EQ(g.gregorianisch().monat(), 4);
    EXPECT_EQ(g.gregorianisch().jahr(), 1990);
    EXPECT_EQ(g.julianisch().tag(), 28);
    EXPECT_EQ(g.julianisch().monat(), 3);
    EXPECT_EQ(g.julianisch().jahr(), 1990);
    erwarteGleicheTageszahl(g);

    g.setzeDatum(kaKoptisch, 1, 1, 1740);
    EXPECT_EQ(g.gregorianisch().julianischerTag, 2460200);
    EXPECT_EQ(g.juedisch().jahr(), 5783);  // 5784 begins on 16 September
    erwarteGleicheTageszahl(g);

    g.setzeDatum(kaGregorianisch, 1, 1, 2000);
    EXPECT_EQ(g.juedisch().tag(), 23);
    EXPECT_EQ(g.juedisch().monat(), 4);
    EXPECT_EQ(g.juedisch().jahr(), 5760);
    EXPECT_EQ(g.julianisch().tag(), 19);
    EXPECT_EQ(g.julianisch().jahr(), 1999);
    erwarteGleicheTageszahl(g);
}

TEST(Datumsgruppe, Heute) {
    ty_Testuhr uhr({2000, 1, 1, 6}, {8, 0, 0, 0});
    ty_UhrEinsatz einsatz(uhr);
    ty_Datumsgruppe g;
    EXPECT_EQ(g.gregorianisch().julianischerTag, 2451545);
    EXPECT_EQ(g.gregorianisch().stunde, 8);
    erwarteGleicheTageszahl(g);
    uhr.stelle({2023, 9, 16, 6}, {8, 0, 0, 0});
    g.setzeHeute();
    EXPECT_EQ(g.juedisch().tag(), 1);
    EXPECT_EQ(g.juedisch().monat(), 1);
    EXPECT_EQ(g.juedisch().jahr(), 5784);
    EXPECT_EQ(g.datum(kaIslamisch).julianischerTag, 2460204);
    erwarteGleicheTageszahl(g);
}
