// The markup of a help page line: links reduced to their shown text, targets, centring.
#include "help/seitenzeile.h"

#include <gtest/gtest.h>

#include "dos/codepage.h"

namespace {

struct Fall {
    const char* name;
    std::string zeile;
    int breite;
    std::string text;
    // The links expected in their order in the line; spalte counts in the finished text, after the
    // marks are gone and the centring blanks are added.
    std::vector<ty_Verweisstelle> verweise;
};

TEST(Seitenzeile, VerweiseUndZentrierung) {
    const Fall faelle[] = {
        {"ohne Markup", "Nur Text", 78, "Nur Text", {}},
        {"Verweis", "Siehe ~Index~ hier", 78, "Siehe Index hier", {{6, "Index", "Index"}}},
        {"Ziel nach Wurzelzeichen", "Zum ~Anfang√Kapitel~."_cp, 78, "Zum Anfang.", {{4, "Anfang", "Kapitel"}}},
        {"zwei Verweise", "~A~ und ~B√C~"_cp, 78, "A und B", {{0, "A", "A"}, {6, "B", "C"}}},
        {"offener Verweis bis zum Zeilenende", "Weiter mit ~Hilfe", 78, "Weiter mit Hilfe", {{11, "Hilfe", "Hilfe"}}},
        {"zentriert", "ⁿMitte"_cp, 20, "       Mitte", {}},
        {"zentriert mit Verweis", "ⁿZu ~X√Index~"_cp, 10, "   Zu X", {{6, "X", "Index"}}},
        {"zentriert, zu breit", "ⁿabcdef"_cp, 4, "abcdef", {}},
        {"Verweis ohne Ziel macht keinen Knopf", "leer ~x√~ da"_cp, 78, "leer x da", {}},
    };
    for (const Fall& fall : faelle) {
        // Centring uses the shown text only. "ⁿZu ~X√Index~" at width 10 shows the 4 characters
        // "Zu X", so (10 − 4) div 2 = 3 blanks go before it and the link moves from column 3 to 6.
        // A text wider than the line gets no blanks.
        const ty_Seitenzeile z = bearbeiteSeitenzeile(fall.zeile, fall.breite);
        EXPECT_EQ(z.text, fall.text) << fall.name;
        // The loop reads both lists with the same index, so a different number of links must end
        // the test here.
        ASSERT_EQ(z.verweise.size(), fall.verweise.size()) << fall.name;
        for (std::size_t i = 0; i < z.verweise.size(); ++i) {
            EXPECT_EQ(z.verweise[i].spalte, fall.verweise[i].spalte) << fall.name << " " << i;
            EXPECT_EQ(z.verweise[i].text, fall.verweise[i].text) << fall.name << " " << i;
            EXPECT_EQ(z.verweise[i].ziel, fall.verweise[i].ziel) << fall.name << " " << i;
        }
    }
}

TEST(Seitenzeile, LangeTexteWerdenGekuerzt) {
    // Of the 302 characters the cut leaves the opening mark and 254 letters. The closing mark is
    // lost, so the link runs to the end of the line, and its text and target are limited to 80
    // characters each.
    const ty_Seitenzeile z = bearbeiteSeitenzeile("~" + std::string(300, 'a') + "~", 78);
    EXPECT_EQ(z.text.size(), 254u) << "the line is cut to 255 characters before its marks go";
    ASSERT_EQ(z.verweise.size(), 1u);
    EXPECT_EQ(z.verweise[0].text.size(), 80u);
    EXPECT_EQ(z.verweise[0].ziel.size(), 80u);
}

}  // namespace
