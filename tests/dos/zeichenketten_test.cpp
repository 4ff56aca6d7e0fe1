/*
 * Tests the string helpers, where positions count from 1 and 0 means not found, then two
 * comparisons and the time of day. `teile` changes the string it is given, cutting off the front
 * part and the separator, so a caller can loop over the fields. A fixed clock stands in for the
 * real one in the last check.
 */
#include "dos/zeichenketten.h"

#include "dos/codepage.h"
#include "dos/uhr.h"

#include <gtest/gtest.h>

namespace {

TEST(Zeichenketten, GrossUndKleinNachDeutschenRegeln) {
    EXPECT_EQ(klein("ÄRGER ÜBER ÖL"_cp), "ärger über öl"_cp);
    EXPECT_EQ(gross("grüße, señor"_cp), "GRÜßE, SEÑOR"_cp) << "ß has no capital and stays";
    EXPECT_EQ(gross("äåæöüñ"_cp), "ÄÅÆÖÜÑ"_cp);
    EXPECT_EQ(klein("ÄÅÆÖÜÑ"_cp), "äåæöüñ"_cp);
    EXPECT_EQ(klein("É"_cp), "É"_cp) << "only the capitals of the rule change";
    EXPECT_EQ(gross("é"_cp), "é"_cp);
}

TEST(Zeichenketten, TeileUndSuchen) {
    // Removing the inner `ab` of `aabbx` leaves `abx`, where a second one has formed.
    EXPECT_EQ(ohne("ab", "aabbx"), "x") << "an occurrence formed by a removal goes too";
    EXPECT_EQ(ohne("", "abc"), "abc");
    EXPECT_EQ(vorDem(":", "Einstellungen:F+"), "Einstellungen");
    EXPECT_EQ(nachDem(":", "Einstellungen:F+"), "F+");
    EXPECT_EQ(vorDem(":", "ohne"), "");
    EXPECT_EQ(nachDem(":", "ohne"), "");

    std::string rest = "a,b,c";
    EXPECT_EQ(teile(",", rest), "a");
    EXPECT_EQ(rest, "b,c");
    // With no separator left, the whole rest is the last field.
    rest = "abc";
    EXPECT_EQ(teile(",", rest), "abc");
    EXPECT_EQ(rest, "");

    struct Fall {
        const char* p;
        const char* s;
        int n;
        int stelle;
    };
    // Occurrences may overlap: `aa` begins at 1, 2 and 3 in `aaaa`. An empty pattern or a count of
    // 0 finds nothing.
    const Fall faelle[] = {
        {"aa", "aaaa", 1, 1}, {"aa", "aaaa", 2, 2}, {"aa", "aaaa", 3, 3}, {"aa", "aaaa", 4, 0},
        {"b", "abcb", 2, 4},  {"x", "abc", 1, 0},   {"", "abc", 1, 0},    {"a", "abc", 0, 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(findeNtes(f.p, f.s, f.n), f.stelle) << f.p << " in " << f.s << " #" << f.n;
}

TEST(Zeichenketten, Ersetzen) {
    EXPECT_EQ(ersetzeAb("a-a-a-a", "a", "X", 2, 2), "a-X-X-a");
    EXPECT_EQ(ersetzeAb("a-a", "a", "aa", 1, 10), "aa-aa") << "the replacement is not searched again";
    EXPECT_EQ(ersetzeAb("abc", "x", "y", 1, 5), "abc");
    // Four times three characters would be 12; the last argument cuts the result to 5.
    EXPECT_EQ(ersetzeAb("aaaa", "a", "bbb", 1, 4, 5), "bbbbb");
    std::string s = "eins zwei eins";
    ersetzeErstes(s, "eins", "drei");
    EXPECT_EQ(s, "drei zwei eins");
    EXPECT_EQ(fuelle("ab", 4), "ab  ");
    EXPECT_EQ(fuelle("abcde", 4), "abcde");
    EXPECT_EQ(leerzeichen, std::string(255, ' '));
    EXPECT_EQ(alsText(-2147483647 - 1), "-2147483648");
}

TEST(Zeichenketten, VergleicheUndUhrzeit) {
    bool bKleiner = false, gleich = false;
    EXPECT_EQ(kleiner(5, 3, bKleiner, gleich), 3);
    EXPECT_TRUE(bKleiner);
    EXPECT_FALSE(gleich);
    EXPECT_EQ(groesser(5, 3, bKleiner, gleich), 5);
    EXPECT_EQ(kleiner(4, 4, bKleiner, gleich), 4);
    EXPECT_FALSE(bKleiner);
    EXPECT_TRUE(gleich);
    EXPECT_EQ(groesser(-1, 7, bKleiner, gleich), 7);

    ty_Testuhr uhr({2026, 12, 22, 2}, {23, 59, 58, 50});
    ty_UhrEinsatz einsatz(uhr);
    // 23 * 3600 + 59 * 60 + 58 = 86398; the 50 behind the seconds adds nothing.
    EXPECT_EQ(sekundenSeitMitternacht(), 86398);
}

}  // namespace
