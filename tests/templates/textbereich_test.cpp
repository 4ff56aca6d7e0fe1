/*
 * Tests the text buffer and its search and replace functions at their limits. findeVorkommen
 * locates the nth match, ersetzeAlle writes a replaced copy of a text into a target, and
 * ersetzeWert replaces within a buffer by means of a second work buffer. Results too long for the
 * buffer are cut, not rejected.
 */
#include "templates/textbereich.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Matches may overlap, so "aa" occurs in "aaaa" at 0, 1 and 2. An empty pattern or n = 0 finds
// nothing.
TEST(FindeVorkommen, ZaehltUeberlappendeVorkommen) {
    struct Fall {
        const char* text;
        const char* muster;
        int n;
        std::optional<std::size_t> erwartet;
    };
    const Fall faelle[] = {
        {"aaaa", "aa", 1, 0},
        {"aaaa", "aa", 2, 1},
        {"aaaa", "aa", 3, 2},
        {"aaaa", "aa", 4, std::nullopt},
        {"x$Tag$y$Tag$", "$Tag$", 2, 7},
        {"abc", "", 1, std::nullopt},
        {"abc", "b", 0, std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(findeVorkommen(f.text, f.muster, f.n), f.erwartet) << f.text << " / " << f.muster << " / " << f.n;
}

// The last two arguments are the first match to replace and the maximum count. nullopt deletes
// matches, and the target is overwritten even when nothing matches.
TEST(ErsetzeAlle, ErsetzAbDemAbtenHoechstensSoOft) {
    ty_Textbereich ziel;
    EXPECT_EQ(ersetzeAlle(ziel, "a-a-a-a", "a", std::string_view("X"), 2, 2), 2);
    EXPECT_EQ(ziel.text(), "a-X-X-a");
    EXPECT_EQ(ersetzeAlle(ziel, "a-a", "a", std::nullopt, 1, 10), 2);
    EXPECT_EQ(ziel.text(), "-");
    EXPECT_EQ(ersetzeAlle(ziel, "a-a", "b", std::string_view("X"), 1, 10), 0);
    EXPECT_EQ(ziel.text(), "a-a");
}

TEST(ErsetzeAlle, DurchsuchtDenErsatzNicht) {
    ty_Textbereich ziel;
    EXPECT_EQ(ersetzeAlle(ziel, "$A$$A$", "$A$", std::string_view("$A$$A$"), 1, 100), 2);
    EXPECT_EQ(ziel.text(), "$A$$A$$A$$A$");
    // Behind a replaced occurrence the search goes on after it, not inside it.
    EXPECT_EQ(ersetzeAlle(ziel, "aaa", "aa", std::string_view("b"), 1, 100), 1);
    EXPECT_EQ(ziel.text(), "ba");
}

// Two places are free, so only "12" of "12345" fits.
TEST(Textbereich, SchneidetAnDerKapazitaetAb) {
    ty_Textbereich bereich;
    bereich.setze(std::string(kTextHoechstlaenge - 2, 'x'));
    bereich.haengeAn("12345");
    EXPECT_EQ(bereich.laenge(), kTextHoechstlaenge);
    EXPECT_EQ(bereich.text().substr(kTextHoechstlaenge - 3), "x12");

    ty_Textbereich ziel;
    const std::string voll(kTextHoechstlaenge, '$');
    ersetzeAlle(ziel, voll, "$", std::string_view("langer Ersatz"), 1, 100000);
    EXPECT_EQ(ziel.laenge(), kTextHoechstlaenge);
}

TEST(ErsetzeWert, SchneidetNamenUndWertZu) {
    ty_Textbereich bereich, arbeit;
    bereich.setze("<$X$>");
    ersetzeWert(bereich, arbeit, "$X$", std::string(200, 'w'), 10);
    EXPECT_EQ(bereich.text(), "<" + std::string(kWertHoechstlaenge, 'w') + ">");

    // A 0 byte ends the value as it ends a zero-terminated text.
    bereich.setze("<$X$>");
    ersetzeWert(bereich, arbeit, "$X$", std::string("ab\0cd", 5), 10);
    EXPECT_EQ(bereich.text(), "<ab>");

    // Only the first 80 characters of a name are compared.
    const std::string name = "$" + std::string(85, 'n') + "$";
    // Holds only 80 of the name's 87 characters; they match, and "!" stays.
    bereich.setze("<" + name.substr(0, 80) + "!>");
    ersetzeWert(bereich, arbeit, name, "w", 10);
    EXPECT_EQ(bereich.text(), "<w!>");
}

// Matches beyond the maximum remain untouched.
TEST(ErsetzeWert, HaeltDieHoechstzahlEin) {
    ty_Textbereich bereich, arbeit;
    bereich.setze("$X$ $X$ $X$");
    ersetzeWert(bereich, arbeit, "$X$", "1", 2);
    EXPECT_EQ(bereich.text(), "1 1 $X$");
}

}  // namespace
