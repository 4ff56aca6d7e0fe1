/*
 * Checks object and string collections in memory and in their stored form: count, limit and delta
 * as 16-bit numbers, then the items, and for string collections one last byte for the duplicates
 * flag. The tests either build a collection and compare the bytes it stores, or hand prepared
 * bytes to a TMemoryStream and construct a collection from it. A failed read shows in the stream's
 * status and leaves the collection empty, while an index outside the range throws
 * ty_Laufzeitfehler.
 */
#include <gtest/gtest.h>

#include "dos/laufzeitfehler.h"
#include "streams/collection.h"
#include "streams/memorystream.h"
#include "streams/streamtypen.h"
#include "testtypen.h"

namespace {

// Keeps the order of insertion: every item "comes before" the key.
class Einfuegeliste : public TStringCollection {
public:
    using TStringCollection::TStringCollection;
    // The result is never 0, so no item counts as a duplicate of another, and a search runs past
    // all items to the place behind the last one, where insert puts the new string.
    int compare(const std::string_view&, const std::string_view&) const override { return -1; }
};

std::vector<std::string> inhalt(const TStringCollection& c) { return {c.begin(), c.end()}; }

TEST(Collection, ObjectItemsRoundTripInOrderWithEmptyItems) {
    TCollection c(2, 3);
    c.insert(std::make_unique<Punkt>(1, "eins"));
    c.insert(nullptr);
    c.insert(std::make_unique<Kiste>());
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.limit(), 5);  // grew by delta once

    TMemoryStream s(testRegistry());
    s.put(c);
    ASSERT_TRUE(s.ok());
    // The type number 50 comes first, then count 3, limit 5 and delta 3, each with its low byte
    // first. The limit is 5 because the third insert exceeded the initial 2 and added the delta of
    // 3.
    EXPECT_EQ(std::vector<char>(s.daten().begin(), s.daten().begin() + 8), bytes({50, 0, 3, 0, 5, 0, 3, 0}));

    s.setzePosition(0);
    auto gelesen = s.getAs<TCollection>();
    ASSERT_TRUE(gelesen) << s.fehlertext();
    ASSERT_EQ(gelesen->count(), 3);
    EXPECT_EQ(gelesen->limit(), 5);
    EXPECT_EQ(gelesen->delta(), 3);
    EXPECT_EQ(dynamic_cast<Punkt&>(*gelesen->at(0)).name, "eins");
    EXPECT_EQ(gelesen->at(1), nullptr);
    EXPECT_NE(dynamic_cast<Kiste*>(gelesen->at(2).get()), nullptr);
    EXPECT_EQ(s.restbytes(), 0);
}

TEST(Collection, TypedItemsRefuseObjectsOfAnotherClassAndEmptyItems) {
    struct Punkte : TCollectionOf<std::unique_ptr<Punkt>> {
        using TCollectionOf::TCollectionOf;
        uint16_t streamTyp() const override { return 1000; }
    };
    // The bytes from gespeichert begin with the count and carry no type number of the collection,
    // so the constructor of another collection class can read them directly.
    auto gespeicherteSammlung = [](std::unique_ptr<TStreamable> zweites) {
        TCollection c;
        c.insert(std::make_unique<Punkt>(1, "a"));
        c.insert(std::move(zweites));
        return gespeichert(c);
    };
    {
        TMemoryStream s(gespeicherteSammlung(std::make_unique<Punkt>(2, "b")), testRegistry());
        Punkte punkte(s);
        ASSERT_TRUE(s.ok());
        EXPECT_EQ(punkte.at(1)->name, "b");
    }
    std::vector<std::unique_ptr<TStreamable>> falsche;
    falsche.push_back(std::make_unique<Kiste>());
    falsche.push_back(nullptr);
    for (auto& zweites : falsche) {
        TMemoryStream s(gespeicherteSammlung(std::move(zweites)), testRegistry());
        Punkte punkte(s);
        EXPECT_EQ(s.status(), ty_Streamstatus::formatfehler);
        // The first item was a valid Punkt, but one unfit item rejects the whole collection, so
        // nothing read before it is kept.
        EXPECT_EQ(punkte.count(), 0);
    }
}

TEST(Collection, IndexOutsideIsRunTimeError213) {
    TCollection c;
    c.insert(nullptr);
    try {
        c.at(1);
        FAIL() << "no error";
    } catch (const ty_Laufzeitfehler& f) {
        EXPECT_EQ(f.nummer(), 213);
    }
    EXPECT_THROW(c.atInsert(3, nullptr), ty_Laufzeitfehler);
    EXPECT_THROW(c.atRemove(-1), ty_Laufzeitfehler);
}

TEST(Collection, ImpossibleHeadersAreRefused) {
    struct Fall {
        const char* name;
        std::vector<char> daten;
        ty_Streamstatus status;
    };
    // The numbers are signed 16-bit, low byte first: 0xFF 0xFF is -1, and 0xFF 0x7F is a limit of
    // 32767. The count 0x3FFC (16380) equals its limit and passes the header checks, so that case
    // fails only when the first item is read. The last case stops after the item's type number
    // 1000 and one more byte.
    const Fall faelle[] = {
        {"negative count", bytes({0xFF, 0xFF, 5, 0, 5, 0}), ty_Streamstatus::formatfehler},
        {"count above limit", bytes({3, 0, 2, 0, 5, 0}), ty_Streamstatus::formatfehler},
        {"limit above the maximum", bytes({0, 0, 0xFF, 0x7F, 5, 0}), ty_Streamstatus::formatfehler},
        {"negative delta", bytes({0, 0, 0, 0, 0xFF, 0xFF}), ty_Streamstatus::formatfehler},
        {"huge count, no items", bytes({0xFC, 0x3F, 0xFC, 0x3F, 5, 0}), ty_Streamstatus::lesefehler},
        {"header cut short", bytes({1, 0, 1}), ty_Streamstatus::lesefehler},
        {"item cut short", bytes({1, 0, 1, 0, 0, 0, 0xE8, 0x03, 1}), ty_Streamstatus::lesefehler},
    };
    for (const Fall& f : faelle) {
        TMemoryStream s(f.daten, testRegistry());
        TCollection c(s);
        EXPECT_EQ(s.status(), f.status) << f.name;
        EXPECT_EQ(c.count(), 0) << f.name;
    }
}

TEST(StringCollection, SortsByteWiseAndRefusesDuplicates) {
    TStringCollection c;
    for (const char* t : {"b", "a", "\x84", "B", "ab", "a"}) c.insert(t);
    // Bytes are compared, not letters: "B" (0x42) comes before "a" (0x61), and "\x84" comes last.
    // The second "a" was refused, so six inserts leave five items.
    EXPECT_EQ(inhalt(c), (std::vector<std::string>{"B", "a", "ab", "b", "\x84"}));
    int16_t i = -1;
    EXPECT_TRUE(c.search("ab", i));
    EXPECT_EQ(i, 2);
    // "aa" sorts between "a" at 1 and "ab" at 2, so a failed search still sets i.
    EXPECT_FALSE(c.search("aa", i));
    EXPECT_EQ(i, 2);  // where it would go
    EXPECT_EQ(c.indexOf("zz"), -1);
    EXPECT_EQ(c.insert("b"), -1);
}

TEST(StringCollection, WithDuplicatesEqualItemsAreKeptAndFoundFirst) {
    TStringCollection c;
    c.duplicates = true;
    for (const char* t : {"m", "a", "m", "z", "m"}) c.insert(t);
    EXPECT_EQ(inhalt(c), (std::vector<std::string>{"a", "m", "m", "m", "z"}));
    EXPECT_EQ(c.indexOf("m"), 1);
}

TEST(StringCollection, StoredFormIsStringsThenTheDuplicatesFlag) {
    TStringCollection c(4, 2);
    c.duplicates = true;
    c.insert("xy");
    c.insert("");
    // After count 2, limit 4 and delta 2 each string follows its length byte, so the empty string
    // is a single 0. The final 1 is the duplicates flag.
    EXPECT_EQ(gespeichert(c), bytes({2, 0, 4, 0, 2, 0, 0, 2, 'x', 'y', 1}));

    TMemoryStream s(gespeichert(c), testRegistry());
    TStringCollection gelesen(s);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(inhalt(gelesen), (std::vector<std::string>{"", "xy"}));
    EXPECT_TRUE(gelesen.duplicates);
}

// The header and the string "a" are complete and only the flag byte is absent. The string already
// read is dropped all the same.
TEST(StringCollection, MissingDuplicatesFlagIsAReadError) {
    TMemoryStream s(bytes({1, 0, 1, 0, 0, 0, 1, 'a'}), testRegistry());
    TStringCollection c(s);
    EXPECT_EQ(s.status(), ty_Streamstatus::lesefehler);
    EXPECT_EQ(c.count(), 0);
}

TEST(StringCollection, ComparisonOverrideKeepsInsertionOrder) {
    Einfuegeliste c;
    for (const char* t : {"c", "a", "c", "b"}) c.insert(t);
    EXPECT_EQ(inhalt(c), (std::vector<std::string>{"c", "a", "c", "b"}));
}

TEST(Collection, ByteOrderComparison) {
    EXPECT_LT(vergleicheBytes("ab", "abc"), 0);
    // Holds only if bytes are compared as unsigned: as a signed char, 0x81 would be -127 and come
    // before "z".
    EXPECT_GT(vergleicheBytes("\x81", "z"), 0);  // code page 437 bytes above ASCII come later
    EXPECT_EQ(vergleicheBytes("", ""), 0);
    EXPECT_GT(vergleicheBytes("b", "abc"), 0);
}

}  // namespace
