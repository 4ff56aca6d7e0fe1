/*
 * Checks the lists of years that meet a condition: a date of Easter, a postponement of the Jewish
 * New Year or a kind of Jewish year. The number n picks the case within the kind of condition. One
 * helper returns the printed text, which the layout tests compare as it stands, and the other
 * turns such text back into numbers where only the years matter.
 */
#include "templates/jahresliste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/juedisch.h"
#include "dos/codepage.h"

namespace {

std::string liste(ty_Bedingung art, int16_t n, int16_t von, int16_t bis) {
    std::ostringstream aus;
    schreibeJahresliste(aus, art, n, von, bis);
    return aus.str();
}

// Reading with >> skips blanks and line ends alike, so the layout has no influence on the result.
std::vector<int> jahreIn(const std::string& text) {
    std::vector<int> jahre;
    std::istringstream ein(text);
    for (int jahr; ein >> jahr;) jahre.push_back(jahr);
    return jahre;
}

TEST(Jahresliste, OsternAm22MaerzGregorianischZehnJeZeile) {
    // Each year is set right in 7 columns. CR LF follows the tenth year of a line, while a last
    // line that is not full ends without it.
    EXPECT_EQ(liste(bgOsternGregorianisch, 1, 1000, 2500),
              "   1041   1136   1383   1478   1573   1598   1693   1761   1818   2285\r\n"
              "   2353   2437");
}

TEST(Jahresliste, OsternAm22MaerzJulianisch) {
    EXPECT_EQ(jahreIn(liste(bgOsternJulianisch, 1, 1000, 2500)),
              (std::vector<int>{1041, 1136, 1383, 1478, 1573, 1668, 1915, 2010, 2105, 2200, 2447}));
}

TEST(Jahresliste, VolleLetzteZeileEndetMitZeilenende) {
    // The end year 2300 cuts the list to exactly ten years.
    const std::string text = liste(bgOsternGregorianisch, 1, 1000, 2300);
    EXPECT_EQ(jahreIn(text).size(), 10u);
    EXPECT_TRUE(text.ends_with("   2285\r\n"));
}

TEST(Jahresliste, LeererBereich) {
    EXPECT_EQ(liste(bgOsternGregorianisch, 1, 2500, 1000), "");
    // The range holds one year, and 5760 falls under number 2, not 1.
    EXPECT_EQ(liste(bgDechija, 1, 5760, 5760), "");
}

TEST(Jahresliste, BedingungenDerJuedischenJahre) {
    struct Fall {
        int16_t jahr;
        ty_Bedingung art;
        int16_t n;
    };
    // 5760 Adu, 5761 Jach and Adu (353 days), 5766 Batutaqafat, 5786 Jach, 5789 Gatarad;
    // 5784 has 383 days, 5760 385.
    const Fall faelle[] = {
        {5760, bgDechija, 2}, {5761, bgDechija, 3},        {5766, bgDechija, 5},        {5786, bgDechija, 1},
        {5789, bgDechija, 4}, {5761, bgJuedischeJahre, 1}, {5784, bgJuedischeJahre, 4}, {5760, bgJuedischeJahre, 6},
    };
    for (const auto& f : faelle) {
        // Each year must meet its own number and none of the other five. So 5761, with Jach and
        // Adu together, counts under 3 and not also under 1 or 2.
        for (int16_t n = 1; n <= 6; ++n)
            EXPECT_EQ(erfuelltBedingung(f.jahr, f.art, n), n == f.n)
                << f.jahr << " Bedingung " << f.art << " Nr. " << n;
    }
}

TEST(Jahresliste, OhneDechijaBeginntDasJahrAmTagDesMolad) {
    const std::vector<int> jahre = jahreIn(liste(bgDechija, 6, 5700, 5800));
    // An empty list would let the next loop pass without checking anything.
    ASSERT_FALSE(jahre.empty());
    for (int jahr : jahre) EXPECT_EQ(gibRoschHaschanah(int16_t(jahr)), gibMolad(int16_t(jahr))) << jahr;
    // The other direction: a year missing from the list must begin on another day than its Molad.
    for (int jahr = 5700; jahr <= 5800; ++jahr) {
        const bool gelistet = std::find(jahre.begin(), jahre.end(), jahr) != jahre.end();
        if (!gelistet) {
            EXPECT_NE(gibRoschHaschanah(int16_t(jahr)), gibMolad(int16_t(jahr))) << jahr;
        }
    }
}

TEST(Jahresliste, Titel) {
    struct Fall {
        ty_Bedingung art;
        int16_t n;
        const char* titel;
    };
    // For Easter n counts the days from 22 March: 11 is ten days later, 1 April, and 35 is 25
    // April.
    const Fall faelle[] = {
        {bgOsternGregorianisch, 1, "Gregorianische Jahre mit Ostern am 22. März"},
        {bgOsternJulianisch, 35, "Julianische Jahre mit Ostern am 25. April"},
        {bgOsternGregorianisch, 11, "Gregorianische Jahre mit Ostern am 1. April"},
        {bgDechija, 6, "Jüdische Jahresanfänge ohne Dechija"},
        {bgDechija, 3, "Jüdische Jahresanfänge mit Dechijot Jach und Adu"},
        {bgJuedischeJahre, 4, "Jüdische Jahre, die ein mangelhaftes Schaltjahr sind"},
    };
    for (const auto& f : faelle) EXPECT_EQ(gibJahreslistenTitel(f.art, f.n), utf8ZuCp437(f.titel));
}

}  // namespace
