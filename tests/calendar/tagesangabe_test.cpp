// The record that holds a day: its date object by area, its steps back, and who owns whom.
#include <gtest/gtest.h>

#include "calendar/islamisch.h"
#include "calendar/juedisch.h"
#include "calendar/tagesangabe.h"

TEST(Tagesangabe, DatumNachBereich) {
    struct Fall {
        int16_t bereich;
        const char* kalender;
    };
    const Fall faelle[] = {{0, "greg"}, {1, "greg"}, {2, "jued"}, {3, "islam"}, {5, "greg"}, {8, "greg"}};
    for (const auto& f : faelle) {
        ty_Tagesangabe e(3, 5, 0);
        e.bereich = f.bereich;
        e.erzeugeDatum();
        ASSERT_NE(e.datum, nullptr);
        std::string art = dynamic_cast<ty_DatumGregorianisch*>(e.datum) ? "greg"
                          : dynamic_cast<ty_DatumJuedisch*>(e.datum)    ? "jued"
                          : dynamic_cast<ty_DatumIslamisch*>(e.datum)   ? "islam"
                                                                        : "?";
        EXPECT_EQ(art, f.kalender) << f.bereich;
        EXPECT_EQ(e.datum->eintrag, &e);
        e.erzeugeDatum();  // replaces the first one
        EXPECT_EQ(e.datum->eintrag, &e);
        e.gibDatumFrei();
        EXPECT_EQ(e.datum, nullptr);
    }
}

TEST(Tagesangabe, VorherigerTagOhneJahr) {
    ty_Tagesangabe e(1, 3, 0);
    EXPECT_TRUE(e.vorherigerTag());
    EXPECT_EQ(e.tag, 29);
    EXPECT_EQ(e.monat, 2);
    EXPECT_FALSE(e.vorherigerTag());
    EXPECT_EQ(e.tag, 28);
    e.tag = 1;
    e.monat = 1;
    EXPECT_FALSE(e.vorherigerTag());
    EXPECT_EQ(e.tag, 31);
    EXPECT_EQ(e.monat, 12);
    EXPECT_EQ(e.jahr, 0);
    e.tag = 1;
    e.monat = 11;
    EXPECT_FALSE(e.vorherigerTag());
    EXPECT_EQ(e.tag, 31);
    EXPECT_EQ(e.monat, 10);
}

TEST(Tagesangabe, VorherigerTagMitJahr) {
    ty_Tagesangabe e(1, 3, 1900);
    EXPECT_FALSE(e.vorherigerTag());
    EXPECT_EQ(e.tag, 28);
    ASSERT_NE(e.datum, nullptr);
    EXPECT_EQ(e.datum->tagImJahr, 59);
    e.tag = 1;
    e.monat = 1;
    e.erzeugeDatum();
    EXPECT_FALSE(e.vorherigerTag());
    EXPECT_EQ(e.tag, 31);
    EXPECT_EQ(e.monat, 12);
    EXPECT_EQ(e.jahr, 1899);
}

TEST(Tagesangabe, Normalisiere) {
    ty_Tagesangabe leer;
    leer.normalisiere();
    EXPECT_EQ(leer.tag, 1);
    EXPECT_EQ(leer.monat, 1);
    ty_Tagesangabe e(24, 12, 0);
    e.normalisiere();
    EXPECT_EQ(e.tag, 24);
    EXPECT_EQ(e.monat, 12);
}

// Either side may go first; the sanitizer build checks that nothing leaks or is freed twice.
TEST(Tagesangabe, Besitzverhaeltnisse) {
    {
        auto d = std::make_unique<ty_DatumGregorianisch>(2451545);
        ty_Tagesangabe* eigener = d->eintrag;
        EXPECT_EQ(eigener->datum, d.get());
        eigener->gibDatumFrei();  // a back link only: the date object stays
        EXPECT_EQ(d->eintrag, eigener);
        d->setzeTageszahl(2451546);
        EXPECT_EQ(d->tag(), 2);
    }
    {
        ty_Tagesangabe fremd(10, 2, 0);
        auto d = std::make_unique<ty_DatumGregorianisch>(fremd);
        EXPECT_EQ(d->eintrag, &fremd);
        d->setzeTageszahl(2451545);  // takes a record of its own; the foreign one stays untouched
        EXPECT_NE(d->eintrag, &fremd);
        EXPECT_EQ(fremd.tag, 10);
        EXPECT_EQ(d->tag(), 1);
    }
    {
        auto e = std::make_unique<ty_Tagesangabe>(15, 7, 5750);
        e->bereich = bereichJuedisch;
        e->erzeugeDatum();  // a dated Jewish day is rebuilt into a record of the date's own
        ASSERT_NE(e->datum, nullptr);
        EXPECT_EQ(e->datum->julianischerTag, 2447992);
        e.reset();
    }
}
