// The memorial-day entry on its day record: a copy takes the fields of both parts and no date
// object, and an entry can never be copied as a bare day record.
#include "memorial/gedenktag.h"

#include <gtest/gtest.h>

#include <type_traits>

static_assert(!std::is_copy_constructible_v<ty_Tagesangabe> && !std::is_copy_assignable_v<ty_Tagesangabe>,
              "a memorial entry copied as its day record would lose its own fields");

namespace {

ty_Gedenktag beispiel() {
    ty_Gedenktag e(24, 12, 5760);
    e.bereich = bereichJuedisch;
    e.nummer = 4;
    e.beschreibung = std::string(255, 'x');
    e.vorausTage = 7;
    e.vonJahr = 1900;
    e.bisJahr = 2100;
    e.danachLoeschen = 1;
    e.bedeutung = 6;
    return e;
}

void vergleicheFelder(const ty_Gedenktag& a, const ty_Gedenktag& b) {
    EXPECT_EQ(a.tag, b.tag);
    EXPECT_EQ(a.monat, b.monat);
    EXPECT_EQ(a.jahr, b.jahr);
    EXPECT_EQ(a.bereich, b.bereich);
    EXPECT_EQ(a.nummer, b.nummer);
    EXPECT_EQ(a.beschreibung, b.beschreibung);
    EXPECT_EQ(a.vorausTage, b.vorausTage);
    EXPECT_EQ(a.vonJahr, b.vonJahr);
    EXPECT_EQ(a.bisJahr, b.bisJahr);
    EXPECT_EQ(a.danachLoeschen, b.danachLoeschen);
    EXPECT_EQ(a.bedeutung, b.bedeutung);
}

}  // namespace

TEST(Gedenktag, KopieNimmtBeideTeileOhneDatum) {
    ty_Gedenktag e = beispiel();
    e.erzeugeDatum();
    ty_Gedenktag kopie(e);
    vergleicheFelder(kopie, e);
    EXPECT_EQ(kopie.datum, nullptr);
    EXPECT_NE(e.datum, nullptr);

    ty_Gedenktag zugewiesen;
    zugewiesen.erzeugeDatum();
    zugewiesen = e;  // the attached date object goes with the old contents
    vergleicheFelder(zugewiesen, e);
    EXPECT_EQ(zugewiesen.datum, nullptr);
    zugewiesen = ty_Gedenktag();
    vergleicheFelder(zugewiesen, ty_Gedenktag());
}
