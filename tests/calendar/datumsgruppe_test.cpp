// The date group keeps one day in all five calendars.
#include <gtest/gtest.h>

#include <array>

#include "calendar/datumsgruppe.h"
#include "calendar/tagesbereich.h"
#include "dos/uhr.h"
#include "testhilfen.h"

namespace {

// The Gregorian date is the reference. EXPECT rather than ASSERT, so one run shows every calendar
// that deviates.
void erwarteGleicheTageszahl(const ty_Datumsgruppe& g) {
    for (const auto& d : g.daten) EXPECT_EQ(d->julianischerTag, g.gregorianisch().julianischerTag);
}

}  // namespace

TEST(Datumsgruppe, SetzeDatumInJedemKalender) {
    ty_Datumsgruppe g(2451545);
    // Months count from Tishri, which makes Nisan the seventh. The Julian date expected below lies
    // 13 days behind the Gregorian one.
    g.setzeDatum(kaJuedisch, 15, 7, 5750);  // 15 Nisan 5750
    EXPECT_EQ(g.gregorianisch().tag(), 10);
    EXPECT_EQ(g.gregorianisch().monat(), 4);
    EXPECT_EQ(g.gregorianisch().jahr(), 1990);
    EXPECT_EQ(g.julianisch().tag(), 28);
    EXPECT_EQ(g.julianisch().monat(), 3);
    EXPECT_EQ(g.julianisch().jahr(), 1990);
    erwarteGleicheTageszahl(g);

    g.setzeDatum(kaKoptisch, 1, 1, 1740);
    // This is 12 September 2023, four days before the Jewish new year, so the Jewish year must not
    // have advanced yet.
    EXPECT_EQ(g.gregorianisch().julianischerTag, 2460200);
    EXPECT_EQ(g.juedisch().jahr(), 5783);  // 5784 begins on 16 September
    erwarteGleicheTageszahl(g);

    // The Julian date still lies in December 1999, so the calendars must keep different years for
    // the same day.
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
    // The test clock has to be in place before the group is built, because the default constructor
    // takes its day and hour from the clock.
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

namespace {

// Everything the five date objects hold about their day.
using ty_Zustand = std::array<int32_t, 51>;

// Fills exactly 51 slots: 5 dates with 7 values, 2 Christian dates with 6 more, and 4 Jewish
// values (35 + 12 + 4). The index is not checked, so a value added here needs a larger ty_Zustand.
ty_Zustand zustand(const ty_Datumsgruppe& g) {
    ty_Zustand s{};
    std::size_t i = 0;
    const auto zahl = [&](int32_t n) { s[i++] = n; };
    for (const auto& d : g.daten) {
        zahl(d->julianischerTag);
        zahl(d->tagImJahr);
        zahl(d->tag());
        zahl(d->monat());
        zahl(d->jahr());
        zahl(d->eintrag->bereich);
        zahl(d->istGueltig());
    }
    // The casts give both elements one type, which a braced list in a range-for needs.
    for (const ty_DatumJulianisch* d : {static_cast<const ty_DatumJulianisch*>(&g.gregorianisch()),
                                        static_cast<const ty_DatumJulianisch*>(&g.julianisch())}) {
        zahl(d->jahrestyp);
        zahl(d->ostergrenze);
        zahl(d->ostern);
        zahl(d->kirchenjahrWoche);
        zahl(d->wochentag);
        zahl(d->sonntagsbuchstabe);
    }
    const ty_DatumJuedisch& j = g.juedisch();
    zahl(j.jahrAm1Januar);
    zahl(j.juedJahr);
    zahl(j.jahreslaengeAm1Januar);
    zahl(j.charakter);
    return s;
}

}  // namespace

// Day by day over the whole range (year changes of every calendar, the reform, the eras of the
// Islamic and Coptic calendars) the stepped group holds what a group set to the day holds.
TEST(Datumsgruppe, TagVorWieGesetzterTagUeberDieGanzeSpanne) {
    constexpr int32_t erster = ersterTagDesBereichs;
    constexpr int32_t letzter = letzterTagDesBereichs;
    ty_Datumsgruppe schritt(erster);
    ty_Datumsgruppe gesetzt(erster);
    int32_t abweichungen = 0;
    // Stops after five deviating days, since a wrong step can carry its error into the following
    // days and flood the output.
    for (int32_t j = erster + 1; j <= letzter && abweichungen < 5; ++j) {
        schritt.geheTagVor();
        gesetzt.setzeTageszahl(j);
        if (zustand(schritt) != zustand(gesetzt)) {
            ++abweichungen;
            ADD_FAILURE() << "Tag " << j << ": " << ::testing::PrintToString(zustand(schritt)) << " statt "
                          << ::testing::PrintToString(zustand(gesetzt));
        }
    }
    EXPECT_EQ(abweichungen, 0);
}

// A date set in between is carried on from there, also right before a change of year.
TEST(Datumsgruppe, TagVorNachGesetztemDatum) {
    struct ty_Fall {
        ty_Kalenderart art;
        int16_t tag, monat, jahr;
    };
    // The cases sit at or just before a break: the days dropped in October 1582, a Jewish leap
    // year in which month 13 follows month 6, the ends of Jewish, Islamic and Coptic years, and 29
    // February 1900, which exists only in the Julian calendar. Three steps lead across each break.
    const ty_Fall faelle[] = {
        {kaGregorianisch, 4, 10, 1582},  {kaJuedisch, 29, 6, 5784},     {kaJuedisch, 29, 12, 5783},
        {kaIslamisch, 29, 12, 1445},     {kaKoptisch, 5, 13, 1739},     {kaJulianisch, 28, 2, 1900},
        {kaGregorianisch, 31, 12, 1999}, {kaGregorianisch, 1, 1, 2000},
    };
    ty_Datumsgruppe schritt(2451545);
    // Stepping first fills the group with values carried along from day to day, which setzeDatum
    // must then replace completely.
    for (int i = 0; i < 40; ++i) schritt.geheTagVor();
    for (const auto& f : faelle) {
        schritt.setzeDatum(f.art, f.tag, f.monat, f.jahr);
        // Built anew for each case, so the comparison group carries nothing over from earlier
        // dates.
        ty_Datumsgruppe gesetzt(schritt.gregorianisch().julianischerTag);
        for (int i = 0; i < 3; ++i) {
            schritt.geheTagVor();
            gesetzt.setzeTageszahl(gesetzt.gregorianisch().julianischerTag + 1);
            EXPECT_EQ(zustand(schritt), zustand(gesetzt)) << f.tag << "." << f.monat << "." << f.jahr << " +" << i + 1;
        }
    }
}
