/*
 * Checks the byte format and the error behaviour of the streams by writing values, comparing the
 * raw bytes with a list written by hand and reading them back. Memory streams write and read at
 * one position, so a test goes back with setzePosition(0) before it reads what it wrote. An error
 * stays in the status until loescheFehler, which is why tests that go on after a failure clear it
 * first. Objects are stored as a two-byte type number followed by their own fields, and the
 * registry given to the stream decides which numbers it accepts. The file stream cases work in a
 * temporary directory held by their fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dos/codepage.h"
#include "streams/filestream.h"
#include "streams/memorystream.h"
#include "testtypen.h"
#include "testverzeichnis.h"

namespace {

TEST(Stream, PrimitivesAreLittleEndianFieldByField) {
    TMemoryStream s(testRegistry());
    s.schreibeWort(0x1234);
    s.schreibeInteger(-2);
    s.schreibeLong(-19088744);  // 0xFEDCBA98
    s.schreibeBoolean(true);
    s.schreibeBoolean(false);
    s.schreibeString("Mär"_cp);
    s.schreibeString("");
    // A fixed string takes a length byte and then its whole field: "7" in a field of 2 becomes 1,
    // '7', 0.
    s.schreibeFesterString("12", 2);
    s.schreibeFesterString("7", 2);
    s.schreibeByte(0xE1);
    ASSERT_TRUE(s.ok());
    // -19088744 is 0xFEDCBA98 and is stored low byte first as 98 BA DC FE. The ä is the single
    // byte 0x84, so "Mär" has length 3.
    EXPECT_EQ(s.daten(), bytes({0x34, 0x12, 0xFE, 0xFF, 0x98, 0xBA, 0xDC, 0xFE, 1,   0, 3,
                                'M',  0x84, 'r',  0,    2,    '1',  '2',  1,    '7', 0, 0xE1}));

    s.setzePosition(0);
    EXPECT_EQ(s.liesWort(), 0x1234);
    EXPECT_EQ(s.liesInteger(), -2);
    EXPECT_EQ(s.liesLong(), -19088744);
    EXPECT_TRUE(s.liesBoolean());
    EXPECT_FALSE(s.liesBoolean());
    EXPECT_EQ(s.liesString(), "Mär"_cp);
    EXPECT_EQ(s.liesString(), "");
    EXPECT_EQ(s.liesFesterString(2), "12");
    EXPECT_EQ(s.liesFesterString(2), "7");
    EXPECT_EQ(s.liesByte(), 0xE1);
    EXPECT_TRUE(s.ok());
    EXPECT_EQ(s.restbytes(), 0);
}

TEST(Stream, ExtremeValuesRoundTrip) {
    TMemoryStream s(testRegistry());
    const int32_t longs[] = {0, 1, -1, INT32_MIN, INT32_MAX};
    const int16_t integers[] = {0, -1, INT16_MIN, INT16_MAX};
    for (int32_t l : longs) s.schreibeLong(l);
    for (int16_t i : integers) s.schreibeInteger(i);
    // 255 is the greatest length that the single length byte can express.
    s.schreibeString(std::string(255, '\xFF'));
    s.setzePosition(0);
    for (int32_t l : longs) EXPECT_EQ(s.liesLong(), l);
    for (int16_t i : integers) EXPECT_EQ(s.liesInteger(), i);
    EXPECT_EQ(s.liesString(), std::string(255, '\xFF'));
    EXPECT_TRUE(s.ok());
}

TEST(Stream, ReadPastTheEndIsAStickyErrorAndYieldsZeros) {
    TMemoryStream s(bytes({0x01, 0x02, 0x03}), testRegistry());
    EXPECT_EQ(s.liesWort(), 0x0201);
    EXPECT_EQ(s.liesLong(), 0);  // only one byte left: nothing is read
    EXPECT_EQ(s.status(), ty_Streamstatus::lesefehler);
    EXPECT_FALSE(s.fehlertext().empty());
    // The failed liesLong left the position at 2, so the third byte is still there to be read once
    // the error is cleared.
    EXPECT_EQ(s.gibPosition(), 2);
    EXPECT_EQ(s.liesByte(), 0);  // sticky: even the byte that is there is not read
    EXPECT_THROW(s.pruefe(), ty_Streamfehler);
    s.loescheFehler();
    EXPECT_EQ(s.liesByte(), 3);
    EXPECT_NO_THROW(s.pruefe());
}

TEST(Stream, StringWhoseLengthRunsPastTheEnd) {
    TMemoryStream s(bytes({10, 'a', 'b'}), testRegistry());
    // The length byte promises 10 characters and two follow; the result is empty, not the part
    // "ab".
    EXPECT_EQ(s.liesString(), "");
    EXPECT_EQ(s.status(), ty_Streamstatus::lesefehler);
}

TEST(Stream, HugeByteCountIsRefusedBeforeAllocating) {
    TMemoryStream s(bytes({1, 2, 3, 4}), testRegistry());
    // 2^40 bytes are asked of a stream that holds 4, so the count has to be compared with the rest
    // before a buffer of that size is made.
    EXPECT_TRUE(s.liesBytes(std::size_t{1} << 40).empty());
    EXPECT_EQ(s.status(), ty_Streamstatus::lesefehler);
}

TEST(Stream, ReadLimitStopsAtItsEnd) {
    TMemoryStream s(bytes({1, 2, 3, 4, 5, 6}), testRegistry());
    s.setzePosition(1);
    // The limit is a position in the data, not a count: from position 1 up to 3 leaves two bytes.
    // The call returns the limit it replaces, here -1 for none.
    EXPECT_EQ(s.setzeLesegrenze(3), -1);
    EXPECT_EQ(s.restbytes(), 2);
    EXPECT_EQ(s.liesWort(), 0x0302);
    // The byte 4 exists at position 3 but lies behind the limit, and that counts as the end of the
    // data.
    EXPECT_EQ(s.liesByte(), 0);
    EXPECT_EQ(s.status(), ty_Streamstatus::lesefehler);
    s.loescheFehler();
    s.setzeLesegrenze(-1);
    EXPECT_EQ(s.liesByte(), 4);
}

TEST(Stream, FixedStringCutsAnImpossibleLengthToItsField) {
    TMemoryStream s(bytes({9, 'a', 'b', 'X'}), testRegistry());
    // The length 9 is cut to the field size 2, and exactly the field is consumed, so the next read
    // meets the 'X'.
    EXPECT_EQ(s.liesFesterString(2), "ab");
    EXPECT_EQ(s.liesByte(), 'X');
    EXPECT_TRUE(s.ok());
}

TEST(Stream, WritingTooLongTextsIsAnErrorAndWritesNothing) {
    TMemoryStream a(testRegistry());
    // 256 does not fit the length byte. The check comes before any output, so not even a length
    // byte is left behind.
    a.schreibeString(std::string(256, 'x'));
    EXPECT_EQ(a.status(), ty_Streamstatus::formatfehler);
    EXPECT_TRUE(a.daten().empty());

    TMemoryStream b(testRegistry());
    b.schreibeFesterString("123", 2);
    EXPECT_EQ(b.status(), ty_Streamstatus::formatfehler);
    EXPECT_TRUE(b.daten().empty());
}

TEST(Stream, PositionOutsideTheDataIsAnError) {
    TMemoryStream s(bytes({1, 2}), testRegistry());
    // The position just behind the last byte is valid; one further, or a negative one, is refused.
    s.setzePosition(2);
    EXPECT_TRUE(s.ok());
    s.setzePosition(3);
    EXPECT_EQ(s.status(), ty_Streamstatus::zugriffsfehler);
    s.loescheFehler();
    s.setzePosition(-1);
    EXPECT_EQ(s.status(), ty_Streamstatus::zugriffsfehler);
}

TEST(ObjectStream, PutAndGetRoundTripWithTypeNumbers) {
    TMemoryStream s(testRegistry());
    Kiste kiste;
    kiste.inhalt = std::make_unique<Punkt>(7, "P");
    s.put(kiste);
    s.put(nullptr);
    ASSERT_TRUE(s.ok());
    // E9 03 is type 1001 for the box, E8 03 is type 1000 for its content with x = 7 and the name
    // "P". The closing 0, 0 is the type number that stands for the null pointer.
    EXPECT_EQ(s.daten(), bytes({0xE9, 0x03, 0xE8, 0x03, 7, 0, 1, 'P', 0, 0}));

    s.setzePosition(0);
    auto gelesen = s.getAs<Kiste>();
    ASSERT_TRUE(gelesen);
    auto* punkt = dynamic_cast<Punkt*>(gelesen->inhalt.get());
    ASSERT_TRUE(punkt);
    EXPECT_EQ(punkt->x, 7);
    EXPECT_EQ(punkt->name, "P");
    // A stored null also comes back as nullptr; the status, still ok here, tells it from a failed
    // read.
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_TRUE(s.ok());
}

TEST(ObjectStream, UnregisteredTypeNumberIsAnErrorNeverAGuess) {
    TMemoryStream s(bytes({0x39, 0x30, 1, 2, 3}), testRegistry());  // type 12345
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_EQ(s.status(), ty_Streamstatus::unbekannterTyp);
    EXPECT_NE(s.fehlertext().find("12345"), std::string::npos);
}

TEST(ObjectStream, ObjectOfAnotherClassThanExpectedIsAnError) {
    TMemoryStream s(testRegistry());
    s.put(Punkt(1, "a"));
    s.setzePosition(0);
    // The stored object is a valid Punkt of a known type. It is the class asked for that does not
    // match, hence formatfehler and not unbekannterTyp.
    EXPECT_EQ(s.getAs<Kiste>(), nullptr);
    EXPECT_EQ(s.status(), ty_Streamstatus::formatfehler);
}

TEST(ObjectStream, PutOfAnUnregisteredTypeWritesNothing) {
    TStreamRegistry leer;
    TMemoryStream s(leer);
    s.put(Punkt(1, "a"));
    EXPECT_EQ(s.status(), ty_Streamstatus::nichtRegistriert);
    EXPECT_TRUE(s.daten().empty());
}

TEST(ObjectStream, ReadOnlyTypeCannotBeStored) {
    TMemoryStream s(testRegistry());
    // NurLesbar has a type number and a reading constructor but does not override store.
    s.put(NurLesbar{});
    EXPECT_EQ(s.status(), ty_Streamstatus::nichtRegistriert);
}

TEST(ObjectStream, DeepNestingIsRefused) {
    // Builds boxes nested tiefe deep. A Kiste stores nothing but its content, so each level is
    // just its type number; depth 2 gives E9 03 E9 03 00 00, where the last pair is the empty
    // content of the innermost box.
    auto kette = [](int tiefe) {
        std::vector<char> daten;
        for (int i = 0; i < tiefe; ++i) {
            daten.push_back(static_cast<char>(0xE9));  // Kiste
            daten.push_back(0x03);
        }
        daten.push_back(0);
        daten.push_back(0);
        return daten;
    };
    // Exactly maxTiefe levels are still accepted; the null at the end does not count as one.
    TMemoryStream flach(kette(TStream::maxTiefe), testRegistry());
    EXPECT_NE(flach.get(), nullptr);
    EXPECT_TRUE(flach.ok());

    // Each level is another call of get from within the Kiste constructor, so a chain this long
    // would use up the call stack if the depth had no limit.
    TMemoryStream tief(kette(100000), testRegistry());
    EXPECT_EQ(tief.get(), nullptr);
    EXPECT_EQ(tief.status(), ty_Streamstatus::formatfehler);
}

TEST(ObjectStream, ErrorInsideAnObjectDiscardsIt) {
    // Type 1000, x = 7, then a name of length 5 with one character left. The constructor of Punkt
    // still runs to its end, so get has to look at the status before it hands the object out.
    TMemoryStream s(bytes({0xE8, 0x03, 7, 0, 5, 'a'}), testRegistry());  // name cut short
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_EQ(s.status(), ty_Streamstatus::lesefehler);
}

TEST(Registry, ConflictingRegistrationIsAProgrammingError) {
    TStreamRegistry r;
    r.registriere<Punkt>(1000, "Punkt");
    // Registering the same class again under its number and name is allowed; another class under
    // that number is not.
    EXPECT_NO_THROW(r.registriere<Punkt>(1000, "Punkt"));
    EXPECT_THROW(r.registriere<Kiste>(1000, "Kiste"), std::logic_error);
    // Number 0 cannot be given to a class, because it marks the null pointer in stored data.
    EXPECT_THROW(r.registriere<Kiste>(0, "Kiste"), std::logic_error);
    EXPECT_TRUE(r.istRegistriert(1000));
    EXPECT_FALSE(r.istRegistriert(1001));
}

class FileStreamTest : public ::testing::Test {
protected:
    std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }

    ty_Tempverzeichnis ordner_{"streams_test"};
};

TEST_F(FileStreamTest, WriteThenReadBackAndMixReadsWithWrites) {
    {
        // The inner block ends the life of this stream before the file is opened again for
        // reading.
        TFileStream s(pfad("DATEN.BIN"), ty_Oeffnungsart::neu, 4, testRegistry());
        ASSERT_TRUE(s.ok());
        s.schreibeLong(0x01020304);
        s.schreibeString("Hallo");
        s.setzePosition(0);
        EXPECT_EQ(s.liesLong(), 0x01020304);
        s.schreibeString("Welt!");  // overwrites the first string
        // 4 bytes for the long and 6 for either string, a length byte and five characters, so
        // overwriting leaves the size at 10.
        EXPECT_EQ(s.gibGroesse(), 10);
        s.leere();
        EXPECT_TRUE(s.ok());
    }
    TFileStream s(pfad("daten.bin"), ty_Oeffnungsart::lesen, 1024, testRegistry());  // any case
    ASSERT_TRUE(s.ok()) << s.fehlertext();
    EXPECT_EQ(s.gibGroesse(), 10);
    EXPECT_EQ(s.liesLong(), 0x01020304);
    EXPECT_EQ(s.liesString(), "Welt!");
    EXPECT_EQ(s.liesByte(), 0);
    EXPECT_EQ(s.status(), ty_Streamstatus::lesefehler);
}

TEST_F(FileStreamTest, MissingFileIsAnOpenError) {
    TFileStream s(pfad("FEHLT.TVR"), ty_Oeffnungsart::lesen, 1024, testRegistry());
    EXPECT_FALSE(s.offen());
    EXPECT_EQ(s.status(), ty_Streamstatus::oeffnungsfehler);
    EXPECT_NE(s.fehlertext().find("FEHLT.TVR"), std::string::npos);
    // A stream that could not be opened answers reads with zero, as it does after a read error.
    EXPECT_EQ(s.liesWort(), 0);
}

TEST_F(FileStreamTest, WritingToAReadOnlyStreamIsAWriteError) {
    // The unnamed ofstream is closed at the end of the statement, so the text is in the file
    // before the next line opens it.
    std::ofstream(pfad("A.BIN")) << "xy";
    TFileStream s(pfad("A.BIN"), ty_Oeffnungsart::lesen, 1024, testRegistry());
    s.schreibeWort(1);
    s.leere();
    EXPECT_EQ(s.status(), ty_Streamstatus::schreibfehler);
}

}  // namespace
