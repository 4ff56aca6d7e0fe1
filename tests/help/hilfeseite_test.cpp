// The stored form of a help page as the resource builder writes it, read by the page type.
#include "help/hilfeseite.h"

#include <gtest/gtest.h>

#include "help/hilfefenster.h"
#include "streams/memorystream.h"

namespace {

// Checks that a page written as ty_Hilfeseitenquelle can be read as ty_Hilfeseite from the same
// bytes. SetUp writes one two-line page, and the tests open readers of their own over those bytes,
// so the written stream stays as the reference.
class Hilfeseitenstrom : public ::testing::Test {
protected:
    void SetUp() override {
        registriereHilfetypen(typen);
        geschrieben.put(ty_Hilfeseitenquelle("Erste Zeile\n~Index~ und mehr\n", "Weiter"));
        ASSERT_TRUE(geschrieben.ok());
    }
    TStreamRegistry typen;
    TMemoryStream geschrieben{typen};
};

TEST_F(Hilfeseitenstrom, LiestUndSchreibtDieSeite) {
    TMemoryStream lesen(geschrieben.daten(), typen);
    auto seite = lesen.getAs<ty_Hilfeseite>();
    ASSERT_TRUE(seite) << lesen.fehlertext();
    EXPECT_EQ(seite->zeile(0), "Erste Zeile");
    EXPECT_EQ(seite->zeile(1), "~Index~ und mehr") << "the markup is kept in the buffer";
    EXPECT_EQ(seite->naechsteSeite, "Weiter");
    // Two text lines, each closed by a newline, give a height of 3, one more than the lines with
    // text.
    EXPECT_EQ(seite->limit.y, 3);
    EXPECT_FALSE(seite->zeichnet);

    TMemoryStream wieder(typen);
    wieder.put(*seite);
    EXPECT_EQ(wieder.daten(), geschrieben.daten());
}

TEST_F(Hilfeseitenstrom, AbgeschnitteneSeiteGibtKeinObjekt) {
    const auto& daten = geschrieben.daten();
    // Drops the last byte, then half, then all but 3 bytes; the stream must fail as well as the
    // object.
    for (std::size_t laenge : {daten.size() - 1, daten.size() / 2, std::size_t(3)}) {
        TMemoryStream lesen(std::span<const char>(daten.data(), laenge), typen);
        EXPECT_FALSE(lesen.getAs<ty_Hilfeseite>()) << laenge;
        EXPECT_FALSE(lesen.ok()) << laenge;
    }
}

}  // namespace
