/*
 * Checks the list that finds strings by a 16-bit key: how it is built, stored, read back and how
 * it treats damaged data. A maker puts the strings one after another into a block, each behind its
 * length byte, while the index keeps one record for each run of consecutive keys. A lookup takes
 * the record that covers the key and counts along the strings from its offset. A key that no
 * record covers gives an empty text, the same answer as a stored empty string.
 */
#include <gtest/gtest.h>

#include "dos/codepage.h"
#include "streams/memorystream.h"
#include "streams/stringlist.h"
#include "testtypen.h"

namespace {

TStringList beispiel() {
    TStrListMaker maker;
    maker.put(120, "Schreibfehler in %s"_cp);
    maker.put(121, "Datei %s nicht anlegbar"_cp);
    maker.put(122, "");
    // The step from 122 back to 5 breaks the run and starts a second record; keys need not ascend.
    maker.put(5, "fünf"_cp);
    return maker.nimm();
}

TEST(StringList, LookupByKeyAndKeysNoRecordCovers) {
    const TStringList liste = beispiel();
    struct Fall {
        uint16_t schluessel;
        std::string text;
    };
    const Fall faelle[] = {
        {120, "Schreibfehler in %s"_cp},
        {121, "Datei %s nicht anlegbar"_cp},
        {122, ""},
        {5, "fünf"_cp},
        {119, ""},
        {123, ""},
        {0, ""},
        {6, ""},
        {65535, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(liste.get(f.schluessel), f.text) << f.schluessel;
}

TEST(StringList, ConsecutiveKeysShareOneIndexRecord) {
    const TStringList liste = beispiel();
    ASSERT_EQ(liste.index().size(), 2u);
    EXPECT_EQ(liste.index()[0].schluessel, 120);
    // The empty string under 122 belongs to the run like any other and takes one length byte in
    // the block.
    EXPECT_EQ(liste.index()[0].anzahl, 3);
    EXPECT_EQ(liste.index()[0].offset, 0);
    EXPECT_EQ(liste.index()[1].schluessel, 5);
    EXPECT_EQ(liste.index()[1].anzahl, 1);
}

TEST(StringList, StoredFormReadsBack) {
    TStrListMaker maker;
    maker.put(7, "ab");
    maker.put(8, "c");
    maker.put(1, "");
    const std::vector<char> form = gespeichert(maker.liste());
    // Block size 6, the strings, record count 2, then the records as key, count and offset: 7, 2,
    // 0 and 1, 1, 5. Offset 5 comes from 3 bytes for "ab" and 2 for "c".
    EXPECT_EQ(form, bytes({6, 0, 2, 'a', 'b', 1, 'c', 0, 2, 0, 7, 0, 2, 0, 0, 0, 1, 0, 1, 0, 5, 0}));

    TMemoryStream s(form, testRegistry());
    TStringList gelesen(s);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(gelesen.get(7), "ab");
    EXPECT_EQ(gelesen.get(8), "c");
    EXPECT_EQ(gelesen.get(1), "");
    EXPECT_EQ(gelesen.get(9), "");
}

TEST(StringList, StoredAsObjectOfType52) {
    TMemoryStream s(testRegistry());
    s.put(beispiel());
    s.setzePosition(0);
    EXPECT_EQ(s.liesWort(), 52);
    // getAs reads the type number itself, so the position has to go back in front of it.
    s.setzePosition(0);
    auto liste = s.getAs<TStringList>();
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->get(121), "Datei %s nicht anlegbar"_cp);
}

TEST(StringList, MakerRefusesWhatCannotBeStored) {
    TStrListMaker maker;
    maker.put(10, "a");
    maker.put(11, "b");
    EXPECT_THROW(maker.put(10, "x"), ty_Streamfehler);
    EXPECT_THROW(maker.put(11, "x"), ty_Streamfehler);
    EXPECT_THROW(maker.put(12, std::string(256, 'x')), ty_Streamfehler);
    // A refused put leaves the earlier entries as they were.
    EXPECT_EQ(maker.liste().get(10), "a");

    // The strings block holds at most 65,535 bytes.
    TStrListMaker voll;
    // Each string takes 256 bytes with its length, 65,280 in all, which leaves 255. A string of
    // 255 would need 256; one of 254 fills the block exactly.
    for (uint16_t k = 0; k < 255; ++k) voll.put(k, std::string(255, 'x'));
    EXPECT_THROW(voll.put(255, std::string(255, 'y')), ty_Streamfehler);
    voll.put(255, std::string(254, 'y'));
    EXPECT_EQ(voll.liste().block().size(), 65535u);
    EXPECT_EQ(voll.liste().get(255), std::string(254, 'y'));
}

TEST(StringList, DamagedBlocksNeverReadOutside) {
    // Record says 5 strings from offset 0, but the block holds two, the second cut short.
    TMemoryStream s(bytes({4, 0, 1, 'a', 5, 'b', 1, 0, 10, 0, 5, 0, 0, 0}), testRegistry());
    TStringList liste(s);
    // The header is consistent, so loading succeeds, and the damage shows only in the lookup: key
    // 11 has length 5 with one byte left, and key 14 has no string at all.
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(liste.get(10), "a");
    EXPECT_EQ(liste.get(11), "");
    EXPECT_EQ(liste.get(14), "");
}

TEST(StringList, DamagedHeadersAreRefused) {
    struct Fall {
        const char* name;
        std::vector<char> daten;
        ty_Streamstatus status;
    };
    // In order: offset 2 in a block of 1 byte, a count of -1, a block of 65,535 bytes with 2 left,
    // and 16 records with 4 bytes left.
    const Fall faelle[] = {
        {"offset behind the block", bytes({1, 0, 0, 1, 0, 1, 0, 1, 0, 2, 0}), ty_Streamstatus::formatfehler},
        {"negative record count", bytes({0, 0, 0xFF, 0xFF}), ty_Streamstatus::formatfehler},
        {"block size past the end", bytes({0xFF, 0xFF, 1, 'a'}), ty_Streamstatus::lesefehler},
        {"records cut short", bytes({0, 0, 0x10, 0x00, 1, 0, 1, 0}), ty_Streamstatus::lesefehler},
    };
    for (const Fall& f : faelle) {
        TMemoryStream s(f.daten, testRegistry());
        TStringList liste(s);
        EXPECT_EQ(s.status(), f.status) << f.name;
        // The first damaged record names key 1, so this also shows that nothing of a refused list
        // can be found.
        EXPECT_EQ(liste.get(1), "") << f.name;
    }
}

}  // namespace
