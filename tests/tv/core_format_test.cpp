// The string formatter and the key-code helpers.
#include <gtest/gtest.h>

#include "dos/codepage.h"
#include "tv/events.h"
#include "tv/format.h"

namespace {

TEST(FormatStr, Faelle) {
    // The backing arrays of the lists live as long as `faelle`, because the aggregates are
    // initialised in place; copied into a vector, `werte` would point at expired arrays.
    struct Fall {
        const char* format;
        std::initializer_list<TFormatWert> werte;
        std::string erwartet;
    };
    // The sign counts towards the width (%05d of -42 is -0042), and a width does not cut longer
    // text. Missing values give an empty text or 0, a text for %d gives 0 even if it holds digits,
    // and an unknown or unfinished specifier is copied as it stands.
    const Fall faelle[] = {
        {"Datei %s fehlt.", {std::string("A.TXT")}, "Datei A.TXT fehlt."},
        {"%s und %s", {std::string("x"), std::string("y")}, "x und y"},
        {"%d Tage", {int32_t{-12}}, "-12 Tage"},
        {"%02d.%02d.", {int32_t{5}, int32_t{11}}, "05.11."},
        {"[%5d]", {int32_t{42}}, "[   42]"},
        {"[%-5d]", {int32_t{42}}, "[42   ]"},
        {"[%05d]", {int32_t{-42}}, "[-0042]"},
        {"[%6s][%-6s]", {std::string("ab"), std::string("cd")}, "[    ab][cd    ]"},
        {"[%2s]", {std::string("lang")}, "[lang]"},
        {"%x/%X", {int32_t{255}, int32_t{255}}, "ff/FF"},
        {"%c%c", {int32_t{'A'}, std::string("Be")}, "AB"},
        {"100%%", {}, "100%"},
        {"fehlt: %s|%d", {}, "fehlt: |0"},
        {"Zahl als Text: %s", {int32_t{7}}, "Zahl als Text: 7"},
        {"Text als Zahl: %d", {std::string("7")}, "Text als Zahl: 0"},
        {"unbekannt %q bleibt", {}, "unbekannt %q bleibt"},
        {"Ende %", {}, "Ende %"},
        {"Wert liegt nicht im Bereich zwischen %d und %d.",
         {int32_t{1}, int32_t{31}},
         "Wert liegt nicht im Bereich zwischen 1 und 31."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.format);
        EXPECT_EQ(formatStr(f.format, f.werte), f.erwartet);
    }
}

TEST(FormatStr, CodePageTextBleibtByteweise) { EXPECT_EQ(formatStr("%s!"_cp, {"Grüße"_cp}), "Grüße!"_cp); }

TEST(Tastencodes, ZeichenUndAlt) {
    struct Fall {
        uint8_t zeichen;
        uint16_t taste;
        uint16_t alt;
    };
    // A key code has the scan code in the high byte and the character in the low one: 'a' is
    // 0x1E61 and 'A' 0x1E41, both with the same Alt code. An `alt` of 0 means there is no Alt
    // code; ä has no scan code either.
    const Fall faelle[] = {
        {'a', 0x1E61, kbAltA}, {'A', 0x1E41, kbAltA}, {'x', 0x2D78, kbAltX},
        {'z', 0x2C7A, kbAltZ}, {'1', 0x0231, kbAlt1}, {'0', 0x0B30, kbAlt0},
        {' ', kbSpace, 0},     {'\r', kbEnter, 0},    {0x84 /* ä */, 0x0084, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.zeichen));
        EXPECT_EQ(tastencodeFuerZeichen(f.zeichen), f.taste);
        EXPECT_EQ(altCodeFuerZeichen(f.zeichen), f.alt);
        // The way back gives the capital letter, since kbAltA stands for both cases.
        if (f.alt) {
            EXPECT_EQ(zeichenFuerAltCode(f.alt), grossbuchstabe(f.zeichen));
        }
    }
    EXPECT_EQ(zeichenFuerAltCode(kbF2), 0);
    // Ctrl keeps the scan code 0x2E of the C key and puts control character 3 in the low byte.
    EXPECT_EQ(ctrlCodeFuerZeichen('c'), 0x2E03);
}

TEST(Ereignis, VierWorteHinUndZurueck) {
    struct Fall {
        std::array<uint16_t, 4> worte;
        uint16_t what;
    };
    // The round trip must return all four words exactly, so unused ones have to stay 0.
    const Fall faelle[] = {
        {{evKeyDown, kbF2, 0, 0}, evKeyDown},     {{evCommand, 1201, 0x1234, 0x0001}, evCommand},
        {{evBroadcast, 55, 3, 0}, evBroadcast},   {{evMouseDown, 0x0101, 40, 12}, evMouseDown},
        {{evMouseUp, 0x0002, 79, 24}, evMouseUp}, {{evNothing, 0, 0, 0}, evNothing},
    };
    for (const Fall& f : faelle) {
        TEvent e = TEvent::ausWorten(f.worte);
        EXPECT_EQ(e.what, f.what);
        EXPECT_EQ(e.alsWorte(), f.worte);
    }
    TEvent maus = TEvent::ausWorten({evMouseDown, 0x0101, 40, 12});
    EXPECT_EQ(maus.buttons, mbLeftButton);
    EXPECT_TRUE(maus.doubleClick);
    EXPECT_EQ(maus.where, (TPoint{40, 12}));
    TEvent befehl = TEvent::ausWorten({evCommand, 1201, 0x1234, 0x0001});
    EXPECT_EQ(befehl.command, 1201);
    // infoLong is built from two words, the low one first: 0x1234 + 0x0001 * 0x10000.
    EXPECT_EQ(befehl.infoLong, 0x00011234);
    EXPECT_EQ(TEvent::ausWorten({evKeyDown, kbF2, 0, 0}).keyCode, kbF2);
}

}  // namespace
