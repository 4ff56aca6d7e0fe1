// The Jewish calendar: new year and postponements, year lengths and types, months, and the steps
// back over the month ends.
#include <gtest/gtest.h>

#include "calendar/juedisch.h"
#include "calendar/kalendertexte.h"
#include "testhilfen.h"

namespace {

// The new year by the other common formulation (months elapsed, the noon molad and "lo ADU"
// folded into the day count, the two rare postponements found from the neighbouring year
// lengths); used only as an oracle.
int64_t vergangeneTage(int64_t y) {
    int64_t monate = (235 * y - 234) / 19;
    int64_t teile = 12084 + 13753 * monate;
    int64_t tag = 29 * monate + teile / 25920;
    if ((3 * (tag + 1)) % 7 < 3) tag += 1;
    return tag;
}

int64_t neujahrOrakel(int64_t y) {
    int64_t verschiebung = 0;
    if (vergangeneTage(y + 1) - vergangeneTage(y) == 356) {
        verschiebung = 2;
    } else if (vergangeneTage(y) - vergangeneTage(y - 1) == 382) {
        verschiebung = 1;
    }
    return 347998 + vergangeneTage(y) + verschiebung;
}

}  // namespace

TEST(Juedisch, NeujahrStimmtMitDerAnderenRechnungUeberein) {
    for (int16_t y = 3763; y <= 13761; ++y) {
        ASSERT_EQ(gibRoschHaschanah(y), neujahrOrakel(y)) << y;
        int16_t laenge = gibJuedJahreslaenge(y);
        ASSERT_TRUE((laenge >= 353 && laenge <= 355) || (laenge >= 383 && laenge <= 385)) << y;
        ASSERT_EQ(istJuedSchaltjahr(y), laenge > 355) << y;
        // The new year never falls on a Sunday, Wednesday or Friday.
        int32_t wochentag = (gibRoschHaschanah(y) + 1) % 7;
        ASSERT_TRUE(wochentag != 0 && wochentag != 3 && wochentag != 5) << y;
    }
}

TEST(Juedisch, Beispieljahre) {
    EXPECT_EQ(gibRoschHaschanah(5760), 2451433);      // 11 September 1999
    EXPECT_EQ((gibRoschHaschanah(5760) + 1) % 7, 6);  // a Saturday
    EXPECT_EQ(gibDechija(5760), dechijaAdu);
    EXPECT_EQ(gibRoschHaschanah(5784), 2460204);  // 16 September 2023
    EXPECT_EQ(gibJuedJahreslaenge(5784), 383);
    EXPECT_EQ(gibJuedJahreslaenge(5761), 353);
    struct Fall {
        int16_t jahr, dechija;
    };
    const Fall faelle[] = {
        {5761, dechijaJachUndAdu}, {5766, dechijaBatutaqafat}, {5789, dechijaGatarad}, {5786, dechijaJach}};
    for (const auto& f : faelle) EXPECT_EQ(gibDechija(f.jahr), f.dechija) << f.jahr;
    for (int16_t y = 3763; y <= 13760; ++y) {
        static const int16_t tage[6] = {1, 1, 2, 2, 1, 0};
        ASSERT_EQ(gibRoschHaschanah(y) - gibMolad(y), tage[gibDechija(y)]) << y;
    }
    EXPECT_EQ(gibJuedJahreslaenge(3765), 385);
}

TEST(Juedisch, MoladUndZyklus) {
    EXPECT_EQ(gibJahrImZyklus(5760), 3);
    EXPECT_EQ(gibJahrImZyklus(5757), 19);
    EXPECT_EQ(gibZyklenVorher(5760), 303);
    EXPECT_EQ(gibMonateVorher(2), 12);
    EXPECT_EQ(gibMonateVorher(20), 235);
    // Leap years 3, 6, 8, 11, 14, 17, 19 of the cycle.
    const bool schalt[20] = {false, false, false, true,  false, false, true,  false, true,  false,
                             false, true,  false, false, true,  false, false, true,  false, true};
    for (int16_t c = 1; c <= 19; ++c) EXPECT_EQ(istJuedSchaltjahr(5757 + c), schalt[c]) << c;
    // The approximate molad day is corrected by the exact weekday of the molad.
    for (int16_t y = 3763; y <= 13760; y += 7) {
        int32_t molad = gibMolad(y);
        ASSERT_LE(std::abs(molad - gibMoladCirca(y)), 1) << y;
        ASSERT_EQ((molad + 2) % 7, (gibMoladTeile(y) / teileProTag) % 7) << y;
        ASSERT_GE(gibRoschHaschanah(y) - molad, 0) << y;
        ASSERT_LE(gibRoschHaschanah(y) - molad, 2) << y;
    }
}

TEST(Juedisch, Jahrestypen) {
    const int16_t laengen[6] = {353, 354, 355, 383, 384, 385};
    for (int16_t i = 0; i < 6; ++i) EXPECT_EQ(gibJuedJahrestyp(laengen[i]), i);
    EXPECT_EQ(utf8(juedJahrestypTexte()[2]), "ein überzähliges Gemeinjahr");
    EXPECT_EQ(utf8(juedJahrestypKurztexte()[5]), "Überzähliges Schaltjahr");
    EXPECT_EQ(dechijaKurztexte()[2], "Dechijot Jach und Adu");
}

TEST(Juedisch, Monate) {
    // 5783 is a common year of 355 days, 5784 a leap year of 383, 5779 a leap year of 385.
    for (int16_t y : {5783, 5784, 5779, 5761}) {
        int16_t laenge = gibJuedJahreslaenge(y);
        for (int16_t t = 1; t <= laenge; ++t) {
            int16_t m = gibJuedMonat(t, y);
            ASSERT_TRUE(m != 13 || istJuedSchaltjahr(y)) << y << "/" << t;
            int16_t d = gibJuedTagImMonat(t, m, y);
            ASSERT_TRUE(d >= 1 && d <= gibJuedMonatslaenge(m, y)) << y << "/" << t;
            ASSERT_EQ(gibJuedTagImJahr(d, m, y), t) << y << "/" << t;
        }
    }
    // In a leap year of 384 days, days 179..207 lie in WeAdar.
    int16_t y384 = 5760;
    while (gibJuedJahreslaenge(y384) != 384) ++y384;
    EXPECT_EQ(gibJuedMonat(178, y384), 6);
    EXPECT_EQ(gibJuedMonat(179, y384), 13);
    EXPECT_EQ(gibJuedMonat(207, y384), 13);
    EXPECT_EQ(gibJuedMonat(208, y384), 7);
    EXPECT_EQ(gibJuedMonatslaenge(3, 5783), 30);
    EXPECT_EQ(gibJuedMonatslaenge(3, 5784), 29);
    EXPECT_EQ(utf8(gibMonatsname(1, 13)), "WeAdar");
}

TEST(Juedisch, DatumAusTageszahl) {
    struct Fall {
        int32_t tageszahl;
        int16_t tag, monat, jahr, jahrAm1Januar;
    };
    const Fall faelle[] = {
        {2451433, 1, 1, 5760, 5759},    // 11 September 1999
        {2451432, 29, 12, 5759, 5759},  // 10 September 1999
        {2451545, 23, 4, 5760, 5760},   // 1 January 2000
        {2460204, 1, 1, 5784, 5783},    // 16 September 2023
    };
    for (const auto& f : faelle) {
        ty_DatumJuedisch d(f.tageszahl);
        EXPECT_EQ(d.tag(), f.tag) << f.tageszahl;
        EXPECT_EQ(d.monat(), f.monat) << f.tageszahl;
        EXPECT_EQ(d.jahr(), f.jahr) << f.tageszahl;
        EXPECT_EQ(d.juedJahr, f.jahr);
        EXPECT_EQ(d.jahrAm1Januar, f.jahrAm1Januar);
        EXPECT_EQ(d.eintrag->bereich, bereichJuedisch);
        EXPECT_EQ(d.jahreslaengeAm1Januar, gibJuedJahreslaenge(f.jahrAm1Januar));
        EXPECT_EQ(d.charakter, gibMoladTeile(f.jahrAm1Januar));
    }
    // A day beyond the end of its month is carried into the next month.
    ty_DatumJuedisch d(2451545);
    d.setzeDatum(30, 4, 5760);  // Tebet has 29 days
    EXPECT_EQ(d.tag(), 1);
    EXPECT_EQ(d.monat(), 5);
}

TEST(Juedisch, TagZurueck) {
    struct Fall {
        int16_t tag, monat, jahr;
        int16_t nachTag, nachMonat, nachJahr;
        bool monatsende;
    };
    const Fall faelle[] = {
        {1, 7, 5784, 29, 13, 5784, false},  // 1 Nisan of a leap year: 29 WeAdar
        {1, 13, 5784, 30, 6, 5784, false},  // 1 WeAdar: 30 Adar
        {1, 1, 5784, 29, 12, 5783, false},  // 1 Tischri: 29 Elul of the year before
        {1, 7, 5783, 29, 6, 5783, false},   // 1 Nisan of a common year: 29 Adar
        {1, 3, 5783, 30, 2, 5783, true},    // a complete year: 30 Marcheschwan
        // Recurring entries (year 0).
        {1, 7, 0, 30, 6, 0, true},  // 30 Adar
        {30, 6, 0, 29, 6, 0, false},
        {1, 13, 0, 30, 6, 0, false},
        {1, 3, 0, 30, 2, 0, true},
        {1, 4, 0, 30, 3, 0, true},
        {1, 1, 0, 29, 12, 0, false},
    };
    for (const auto& f : faelle) {
        ty_Tagesangabe eintrag(f.tag, f.monat, f.jahr);
        eintrag.bereich = bereichJuedisch;
        EXPECT_EQ(eintrag.vorherigerTag(), f.monatsende) << f.tag << "." << f.monat << "." << f.jahr;
        // A dated step rebuilds the date's own record from the day count.
        const ty_Tagesangabe& e = *eintrag.datum->eintrag;
        EXPECT_EQ(e.tag, f.nachTag) << f.tag << "." << f.monat << "." << f.jahr;
        EXPECT_EQ(e.monat, f.nachMonat) << f.tag << "." << f.monat << "." << f.jahr;
        EXPECT_EQ(e.jahr, f.nachJahr) << f.tag << "." << f.monat << "." << f.jahr;
    }
}
