/*
 * Pins the conversion between UTF-8 and code page 437 in both directions, then the checks for
 * valid UTF-8, the case rules and the glyphs. Expected values are escapes or `_cp` literals, which
 * hold code page 437. Single bytes go into the case functions as unsigned values, since a plain
 * char may be negative for an umlaut.
 */
#include "dos/codepage.h"

#include <gtest/gtest.h>

TEST(Codepage, UmlauteUndRahmenzeichenHinUndZurueck) {
    const std::string utf8 = "Grüße aus März: ÄÖÜ äöü ß ═║╔╗ √ °";
    const std::string cp = utf8ZuCp437(utf8);
    // The ß stands in octal, as a hex escape would swallow the e behind it as another digit.
    EXPECT_EQ(cp, std::string("Gr\x81\341e aus M\x84rz: \x8E\x99\x9A \x84\x94\x81 \xE1 \xCD\xBA\xC9\xBB \xFB \xF8"));
    EXPECT_EQ(cp437ZuUtf8(cp), utf8);
}

TEST(Codepage, JedesByteUeberstehtDieRundreise) {
    std::string alle;
    for (int c = 0; c < 256; ++c) alle += char(c);
    EXPECT_EQ(utf8ZuCp437(cp437ZuUtf8(alle)), alle);
}

TEST(Codepage, UnbekanntesUndKaputtesWirdFragezeichen) {
    EXPECT_EQ(utf8ZuCp437("a\u20ACb"), "a?b");              // Euro has no place in the code page
    EXPECT_EQ(utf8ZuCp437(std::string("a\xC3")), "a?");     // truncated sequence
    // Neither byte can begin a sequence, so each gives its own question mark.
    EXPECT_EQ(utf8ZuCp437(std::string("\xC0\xAF")), "??");  // overlong form
}

TEST(Codepage, ErkenntUtf8MitMehrbytefolgen) {
    EXPECT_TRUE(istUtf8MitUmlauten("M\xC3\xA4rz"));
    EXPECT_FALSE(istUtf8MitUmlauten("Maerz"));
    EXPECT_FALSE(istUtf8MitUmlauten("M\x84rz"));  // code page 437 ä
    EXPECT_TRUE(istUtf8("M\xC3\xA4rz"));
    // The length 7 keeps the zero byte, at which a plain C string would end after five.
    EXPECT_TRUE(istUtf8(std::string_view("Maerz\0\x7F", 7)));
    EXPECT_TRUE(istUtf8(""));
    EXPECT_FALSE(istUtf8("M\x84rz"));
    EXPECT_FALSE(istUtf8("M\xC3"));  // a sequence cut off at the end
}

TEST(Codepage, GrossKleinNachDeutschenRegeln) {
    EXPECT_EQ(grossbuchstabe(uint8_t("ä"_cp[0])), uint8_t("Ä"_cp[0]));
    EXPECT_EQ(kleinbuchstabe(uint8_t("Ü"_cp[0])), uint8_t("ü"_cp[0]));
    EXPECT_EQ(grossbuchstabe(uint8_t("ß"_cp[0])), uint8_t("ß"_cp[0]));
    EXPECT_TRUE(gleichOhneFall("Grüße.ZKR"_cp, "GRÜßE.zkr"_cp));
    EXPECT_EQ(grossbuchstaben("Grüße.zkr"_cp), "GRÜßE.ZKR"_cp);
    EXPECT_FALSE(gleichOhneFall("abc", "abd"));
}

TEST(Codepage, GlyphenDerSteuerzeichen) {
    EXPECT_EQ(cp437Glyphe(0x10), U'\u25BA');
    EXPECT_EQ(cp437Glyphe('A'), U'A');
    EXPECT_EQ(unicodeZuCp437(U'\u25BA'), 0x10);
}
