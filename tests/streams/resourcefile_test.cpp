/*
 * Checks resource files, which hold stored objects under string keys: a 12-byte header with
 * signature, size and index position, then the objects, then a sorted index with the position and
 * size of each object. The tests write a file with put and flush, take its bytes, damage or extend
 * them where needed, and open them again. Damage to the header or index makes the whole file
 * unusable, while damage inside an object affects only the get of that object. The last tests do
 * the same with files on disk, where opening throws instead of setting a status.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dos/codepage.h"
#include "streams/filestream.h"
#include "streams/memorystream.h"
#include "streams/resourcefile.h"
#include "streams/stringlist.h"
#include "testtypen.h"
#include "testverzeichnis.h"

namespace {

// Works only for files over a TMemoryStream; with another stream the cast throws std::bad_cast.
// The bytes are returned as a copy, so later changes to the file do not reach them.
std::vector<char> inhaltVon(TResourceFile& datei) { return dynamic_cast<TMemoryStream&>(datei.stream()).daten(); }

// The second argument starts a new file on the empty stream. Without it, as in leseDatei, an empty
// stream is refused as a damaged file.
TResourceFile neueDatei() { return TResourceFile(std::make_unique<TMemoryStream>(testRegistry()), true); }

std::unique_ptr<TResourceFile> leseDatei(std::vector<char> daten) {
    return std::make_unique<TResourceFile>(std::make_unique<TMemoryStream>(std::move(daten), testRegistry()));
}

// Four objects of different kinds, as a program resource file holds them.
std::vector<char> beispiel() {
    // The keys are deliberately not put in sorted order: the objects lie in the order of the puts,
    // whereas the index sorts them as "Fehlerliste", "Namen", "Punkt", "hilfeKapitel". Tests that
    // patch bytes by position depend on "Punkt" being the first object and "Fehlerliste" the first
    // index item.
    TResourceFile datei = neueDatei();
    datei.put(Punkt(3, "drei"), "Punkt");
    TStrListMaker fehler;
    fehler.put(120, "Fehler beim Schreiben von %s."_cp);
    fehler.put(121, "Die Datei %s kann nicht angelegt werden."_cp);
    datei.put(fehler.liste(), "Fehlerliste");
    TStringCollection namen;
    namen.insert("Ostern");
    namen.insert("Advent");
    datei.put(namen, "Namen");
    Kiste kiste;
    kiste.inhalt = std::make_unique<Punkt>(9, "innen");
    datei.put(kiste, "hilfeKapitel");
    // The index is written behind the objects at this point, so the bytes must be taken after the
    // flush.
    datei.flush();
    return inhaltVon(datei);
}

// Reads a signed 32-bit number with its low byte first, starting from the highest byte: 2C 01 00
// 00 gives 0, 0, 1 and then 0x12C, which is 300. The cast to uint8_t keeps a byte above 0x7F from
// spreading its sign over the upper bits. The caller must make sure that p + 3 lies inside d.
int32_t langAn(const std::vector<char>& d, std::size_t p) {
    uint32_t w = 0;
    for (int i = 3; i >= 0; --i) w = (w << 8) | static_cast<uint8_t>(d[p + static_cast<std::size_t>(i)]);
    return static_cast<int32_t>(w);
}

// The counterpart of langAn; it overwrites four bytes and leaves the length of d alone. Shifting
// the unsigned value makes negative numbers come out in two's complement, so -8 becomes F8 FF FF
// FF.
void setzeLong(std::vector<char>& d, std::size_t p, int32_t wert) {
    for (int i = 0; i < 4; ++i)
        d[p + static_cast<std::size_t>(i)] = static_cast<char>((static_cast<uint32_t>(wert) >> (8 * i)) & 0xFF);
}

// Checks everything a reader of the file would do; a damaged file must fail with a reason.
void liesAlles(std::vector<char> daten, const std::string& fall) {
    // Both outcomes are accepted, since a changed byte may leave a readable file. A refused file
    // must give a reason and act as empty; an opened one may still fail for single objects, but
    // then letzterFehler must say why.
    auto datei = leseDatei(std::move(daten));
    if (!datei->ok()) {
        EXPECT_FALSE(datei->fehlertext().empty()) << fall;
        EXPECT_EQ(datei->count(), 0) << fall;
        EXPECT_EQ(datei->get("Punkt"), nullptr) << fall;
        return;
    }
    for (const std::string& schluessel : datei->keys()) {
        if (!datei->get(schluessel)) {
            EXPECT_FALSE(datei->letzterFehler().empty()) << fall;
        }
    }
    // The list may have been read from damaged bytes, so the lookup only has to return; its result
    // does not matter.
    if (auto liste = datei->getAs<TStringList>("Fehlerliste")) (void)liste->get(121);
}

TEST(ResourceFile, HeaderAndIndexLayout) {
    const std::vector<char> d = beispiel();
    EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "FBPR");
    // The size field does not count the signature and itself, which are the first 8 bytes.
    EXPECT_EQ(langAn(d, 4), static_cast<int32_t>(d.size()) - 8);
    const int32_t index = langAn(d, 8);
    // The first object follows the header: type 1000, x = 3, "drei".
    EXPECT_EQ(std::vector<char>(d.begin() + 12, d.begin() + 21), bytes({0xE8, 0x03, 3, 0, 4, 'd', 'r', 'e', 'i'}));
    // The index: count 4, limit, delta, then the first item in byte order, "Fehlerliste", the
    // object behind the 9 bytes of "Punkt".
    const auto i = static_cast<std::size_t>(index);
    EXPECT_EQ(std::vector<char>(d.begin() + index, d.begin() + index + 6), bytes({4, 0, 10, 0, 10, 0}));
    // The first index item starts behind the 6 bytes of count, limit and delta, with the position
    // of its object. That is 21: 12 bytes of header and the 9 bytes of "Punkt".
    EXPECT_EQ(langAn(d, i + 6), 21);
    // The object's size takes the 4 bytes at index + 10, so the key begins at index + 14 with its
    // length, 11. The length is written in octal because a hexadecimal escape would also swallow
    // the "Fe" that follows.
    EXPECT_EQ(std::string(d.begin() + index + 14, d.begin() + index + 26), "\013Fehlerliste");
    EXPECT_EQ(d.back(), 0);  // duplicates flag
}

TEST(ResourceFile, WrittenFileReadsBack) {
    auto datei = leseDatei(beispiel());
    ASSERT_TRUE(datei->ok()) << datei->fehlertext();
    // Capital letters have smaller byte values than small ones, so "hilfeKapitel" comes last.
    EXPECT_EQ(datei->keys(), (std::vector<std::string>{"Fehlerliste", "Namen", "Punkt", "hilfeKapitel"}));

    auto punkt = datei->getAs<Punkt>("Punkt");
    ASSERT_TRUE(punkt);
    EXPECT_EQ(punkt->x, 3);
    EXPECT_EQ(punkt->name, "drei");

    auto liste = datei->getAs<TStringList>("Fehlerliste");
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->get(121), "Die Datei %s kann nicht angelegt werden."_cp);
    // A number without an entry gives an empty string, not an error.
    EXPECT_EQ(liste->get(122), "");

    auto namen = datei->getAs<TStringCollection>("Namen");
    ASSERT_TRUE(namen);
    EXPECT_EQ(namen->at(0), "Advent");

    auto kiste = datei->getAs<Kiste>("hilfeKapitel");
    ASSERT_TRUE(kiste);
    EXPECT_EQ(dynamic_cast<Punkt&>(*kiste->inhalt).name, "innen");

    // Each object occupies exactly the bytes its index item gives.
    for (const TResourceItem& item : datei->index()) {
        // Reads the object straight from the stream, past the size limit that get applies, so the
        // position afterwards shows how many bytes the object really uses.
        datei->stream().setzePosition(item.position);
        ASSERT_NE(datei->stream().get(), nullptr);
        EXPECT_EQ(datei->stream().gibPosition(), item.position + item.groesse) << item.schluessel;
    }
}

TEST(ResourceFile, MissingKeyAndWrongTypeGiveNothingWithAReason) {
    auto datei = leseDatei(beispiel());
    EXPECT_EQ(datei->get("hilfeFehlt"), nullptr);
    EXPECT_NE(datei->letzterFehler().find("hilfeFehlt"), std::string::npos);
    EXPECT_EQ(datei->get("punkt"), nullptr);  // keys are exact byte strings
    EXPECT_EQ(datei->getAs<Kiste>("Punkt"), nullptr);
    EXPECT_FALSE(datei->letzterFehler().empty());
    // A failed get leaves its reason in letzterFehler but does not change the state of the file,
    // so the next get can succeed.
    EXPECT_TRUE(datei->ok());
    EXPECT_TRUE(datei->getAs<Punkt>("Punkt"));
}

TEST(ResourceFile, PutUnderAPresentKeyNamesTheNewObject) {
    TResourceFile datei = neueDatei();
    datei.put(Punkt(1, "alt"), "P");
    datei.put(Punkt(2, "neu"), "P");
    datei.flush();
    auto gelesen = leseDatei(inhaltVon(datei));
    ASSERT_TRUE(gelesen->ok());
    // The index keeps one item per key; a second put redirects it to the new object instead of
    // adding an item or being refused as a duplicate.
    EXPECT_EQ(gelesen->count(), 1);
    EXPECT_EQ(gelesen->getAs<Punkt>("P")->name, "neu");
}

// Adding an object must leave the earlier ones readable and renew the index and the header, which
// is why an old and the new entry are both read from the flushed bytes.
TEST(ResourceFile, EntriesCanBeAddedToAnExistingFile) {
    auto datei = leseDatei(beispiel());
    ASSERT_TRUE(datei->ok());
    datei->put(Punkt(5, "dazu"), "Dazu");
    datei->flush();
    auto gelesen = leseDatei(inhaltVon(*datei));
    ASSERT_TRUE(gelesen->ok()) << gelesen->fehlertext();
    EXPECT_EQ(gelesen->count(), 5);
    EXPECT_EQ(gelesen->getAs<Punkt>("Dazu")->name, "dazu");
    EXPECT_EQ(gelesen->getAs<Punkt>("Punkt")->name, "drei");
}

TEST(ResourceFile, EmptyFileIsValid) {
    TResourceFile datei = neueDatei();
    datei.flush();
    // The 19 bytes are the header with size 11 (19 - 8) and index position 12, directly behind the
    // header, then an index with count 0, limit 10, delta 10 and the duplicates flag 0.
    EXPECT_EQ(inhaltVon(datei), bytes({'F', 'B', 'P', 'R', 11, 0, 0, 0, 12, 0, 0, 0, 0, 0, 10, 0, 10, 0, 0}));
    auto gelesen = leseDatei(inhaltVon(datei));
    EXPECT_TRUE(gelesen->ok());
    EXPECT_EQ(gelesen->count(), 0);
}

TEST(ResourceFile, PutRefusesWhatCannotBeReadBack) {
    TResourceFile datei = neueDatei();
    datei.put(NurLesbar{}, "x");
    EXPECT_FALSE(datei.ok());
    // The failed put itself does not throw; the error stays in the file and comes out as an
    // exception at the flush.
    EXPECT_THROW(datei.flush(), ty_Streamfehler);

    TResourceFile lang = neueDatei();
    // A key is stored behind a single length byte, so 255 characters are the most it can have.
    lang.put(Punkt(1, "a"), std::string(256, 'k'));
    EXPECT_EQ(lang.status(), ty_Streamstatus::formatfehler);
}

TEST(ResourceFile, DamagedHeadersAreRefused) {
    const std::vector<char> gut = beispiel();
    const int32_t index = langAn(gut, 8);
    struct Fall {
        const char* name;
        std::vector<char> daten;
    };
    // Each case changes its own copy of the good file, so exactly one kind of damage is tested at
    // a time.
    auto mit = [&](auto aendern) {
        std::vector<char> d = gut;
        aendern(d);
        return d;
    };
    // Besides the header fields, the last cases damage the first index item. Position index - 2
    // makes its object run into the index. Byte index + 15 is the first letter of "Fehlerliste";
    // as "Zehlerliste" the key would stand before "Namen" although it sorts after it.
    const Fall faelle[] = {
        {"empty", {}},
        {"shorter than the header", std::vector<char>(gut.begin(), gut.begin() + 11)},
        {"other signature", mit([](auto& d) { d[3] = 'X'; })},
        {"size past the end", mit([](auto& d) { setzeLong(d, 4, langAn(d, 4) + 1); })},
        {"negative size", mit([](auto& d) { setzeLong(d, 4, -8); })},
        {"index inside the header", mit([](auto& d) { setzeLong(d, 8, 11); })},
        {"index behind the end", mit([](auto& d) { setzeLong(d, 8, static_cast<int32_t>(d.size())); })},
        {"negative index position", mit([](auto& d) { setzeLong(d, 8, -1); })},
        {"index runs past the end", mit([&](auto& d) {
             // Five items are announced where four are stored. The limit of 10 still admits five,
             // so the header of the index passes and the read fails at the fifth item, where only
             // the flag byte is left.
             d[static_cast<std::size_t>(index)] = 5;
             d[static_cast<std::size_t>(index) + 2] = 10;
         })},
        {"item outside the data", mit([&](auto& d) { setzeLong(d, static_cast<std::size_t>(index) + 6, index - 2); })},
        {"item with negative size", mit([&](auto& d) { setzeLong(d, static_cast<std::size_t>(index) + 10, -5); })},
        {"keys out of order", mit([&](auto& d) { d[static_cast<std::size_t>(index) + 15] = 'Z'; })},
    };
    for (const Fall& f : faelle) {
        auto datei = leseDatei(f.daten);
        EXPECT_FALSE(datei->ok()) << f.name;
        EXPECT_FALSE(datei->fehlertext().empty()) << f.name;
        EXPECT_EQ(datei->count(), 0) << f.name;
    }
}

TEST(ResourceFile, BytesBehindTheStatedSizeAreIgnored) {
    std::vector<char> d = beispiel();
    // The size field keeps its old value and now ends before the data does. That is allowed,
    // whereas a size beyond the data is refused.
    d.insert(d.end(), 128, '\x1A');
    auto datei = leseDatei(d);
    ASSERT_TRUE(datei->ok()) << datei->fehlertext();
    EXPECT_TRUE(datei->getAs<Punkt>("Punkt"));
}

TEST(ResourceFile, DamagedObjectDoesNotSpoilTheOthers) {
    std::vector<char> d = beispiel();
    // The low byte of type number 1000 (E8 03) changes, which gives 0x0377, or 887. Opening reads
    // only the header and index, so the damage first shows when this object is fetched.
    d[12] = 0x77;  // the type number of "Punkt" becomes unregistered
    auto datei = leseDatei(d);
    ASSERT_TRUE(datei->ok());
    EXPECT_EQ(datei->get("Punkt"), nullptr);
    EXPECT_NE(datei->letzterFehler().find("Punkt"), std::string::npos);
    EXPECT_TRUE(datei->getAs<TStringCollection>("Namen"));
    EXPECT_TRUE(datei->ok());
}

TEST(ResourceFile, ObjectCannotReadBeyondItsStoredSize) {
    std::vector<char> d = beispiel();
    const auto index = static_cast<std::size_t>(langAn(d, 8));
    // Item 0 is "Fehlerliste"; one byte less than it needs.
    setzeLong(d, index + 10, langAn(d, index + 10) - 1);
    auto datei = leseDatei(d);
    ASSERT_TRUE(datei->ok()) << datei->fehlertext();
    EXPECT_EQ(datei->get("Fehlerliste"), nullptr);
    EXPECT_FALSE(datei->letzterFehler().empty());
}

// Below 12 bytes the header is incomplete; from there on the size field promises more bytes than
// are present.
TEST(ResourceFile, EveryTruncationIsRefused) {
    const std::vector<char> gut = beispiel();
    for (std::size_t laenge = 0; laenge < gut.size(); ++laenge) {
        auto datei = leseDatei(std::vector<char>(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(laenge)));
        EXPECT_FALSE(datei->ok()) << laenge;
    }
}

TEST(ResourceFile, TruncationsWithAMatchingSizeFieldAreHandled) {
    // The size field is made to agree, so the index and objects themselves are cut.
    const std::vector<char> gut = beispiel();
    // Starts at 12 because the size field can be patched, and the index position read, only in a
    // whole header. Up to the start of the index its position lies outside the data; after that
    // some of its bytes are absent, at the longest length just the duplicates flag.
    for (std::size_t laenge = 12; laenge < gut.size(); ++laenge) {
        std::vector<char> d(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(laenge));
        setzeLong(d, 4, static_cast<int32_t>(laenge) - 8);
        auto datei = leseDatei(d);
        EXPECT_FALSE(datei->ok()) << laenge;  // the index always loses its end
    }
}

TEST(ResourceFile, ByteFlipsNeverCrash) {
    const std::vector<char> gut = beispiel();
    for (std::size_t p = 0; p < gut.size(); ++p) {
        // The masks flip the lowest bit, the sign bit and all bits, which gives slightly wrong
        // numbers as well as negative and very large ones. Some results are valid: the 3 stored as
        // x of "Punkt" becomes 2, and the file still opens.
        for (int maske : {0x01, 0x80, 0xFF}) {
            std::vector<char> d = gut;
            d[p] = static_cast<char>(d[p] ^ maske);
            liesAlles(std::move(d), std::to_string(p) + "^" + std::to_string(maske));
        }
    }
}

class ResourceFileDatei : public ::testing::Test {
protected:
    std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }
    ty_Tempverzeichnis ordner_{"streams_rf"};
};

TEST_F(ResourceFileDatei, CreateThenOpenFromDisk) {
    {
        // The inner block ends the life of the writing object, so the file is closed before it is
        // opened for reading.
        auto datei = TResourceFile::erzeuge(pfad("TAGMERK.TVR"), testRegistry());
        datei->put(Punkt(4, "vier"), "Punkt");
        TStringCollection namen;
        namen.insert("x");
        datei->put(namen, "Namen");
        datei->flush();
    }
    // The file was created in capitals; oeffne finds it regardless of case.
    auto datei = TResourceFile::oeffne(pfad("tagmerk.tvr"), testRegistry());
    EXPECT_EQ(datei->keys(), (std::vector<std::string>{"Namen", "Punkt"}));
    EXPECT_EQ(datei->getAs<Punkt>("Punkt")->name, "vier");
    EXPECT_EQ(std::filesystem::file_size(pfad("TAGMERK.TVR")), static_cast<uintmax_t>(datei->stream().gibGroesse()));
}

TEST_F(ResourceFileDatei, DestructorWritesAChangedIndex) {
    {
        auto datei = TResourceFile::erzeuge(pfad("A.DTN"), testRegistry());
        // No flush follows: the index reaches the disk only through the destructor at the end of
        // the block.
        datei->put(Punkt(1, "a"), "a");
    }
    auto datei = TResourceFile::oeffne(pfad("A.DTN"), testRegistry());
    EXPECT_TRUE(datei->getAs<Punkt>("a"));
}

TEST_F(ResourceFileDatei, MissingOrDamagedFileThrowsWithTheName) {
    try {
        TResourceFile::oeffne(pfad("FEHLT.TVR"), testRegistry());
        FAIL() << "no error";
    } catch (const ty_Streamfehler& f) {
        EXPECT_EQ(f.status(), ty_Streamstatus::oeffnungsfehler);
        EXPECT_NE(std::string(f.what()).find("FEHLT.TVR"), std::string::npos);
    }
    {
        // This file exists and is longer than a header, but does not begin with "FBPR", so it
        // fails by its format and not by opening.
        TFileStream s(pfad("KAPUTT.TVR"), ty_Oeffnungsart::neu, 1024, testRegistry());
        s.schreibeString("kein Ressourcenformat");
    }
    try {
        TResourceFile::oeffne(pfad("KAPUTT.TVR"), testRegistry());
        FAIL() << "no error";
    } catch (const ty_Streamfehler& f) {
        EXPECT_EQ(f.status(), ty_Streamstatus::formatfehler);
        EXPECT_NE(std::string(f.what()).find("KAPUTT.TVR"), std::string::npos);
    }
}

TEST(ResourceFileVoll, FullDiskIsReportedByFlush) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // On Linux, /dev/full can be opened for writing but reports a full disk on each write.
    TResourceFile datei(std::make_unique<TFileStream>("/dev/full", ty_Oeffnungsart::neu, 1024, testRegistry()), true);
    // Stands outside the try block, so an exception from put would fail the test; the error has to
    // come from flush.
    datei.put(Punkt(1, "a"), "a");
    try {
        datei.flush();
        FAIL() << "flush reported success";
    } catch (const ty_Streamfehler& f) {
        EXPECT_EQ(f.status(), ty_Streamstatus::schreibfehler);
    }
}

}  // namespace
