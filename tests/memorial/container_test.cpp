/*
 * Checks the chained record file ty_Nexus, the sorted tree ty_Baum and the merge ty_Abgleich that
 * walks two trees side by side. One nexus file holds several chains and a list of free records;
 * their heads live in integers of the test, which the nexus changes through pointers, and
 * setzeAnker selects the chain that the next calls work on. Records are numbered from 0, and -1
 * stands for an empty chain, the end of one or no current record. The merge tests log which
 * callback ran for which text, so the log shows both the decisions and their order.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "behaelter/abgleich.h"
#include "behaelter/baum.h"
#include "dos/laufzeitfehler.h"
#include "memorial/datenfehler.h"
#include "memorial/nexus.h"
#include "testhilfe.h"

namespace {

// Records of 8 bytes: a 4-byte payload and the link.
std::array<uint8_t, 8> satzMit(uint32_t wert) {
    // The payload goes in low byte first, so 0x141 becomes 41 01 00 00. The link bytes stay 0
    // until the nexus or setzeVerweis fills them.
    std::array<uint8_t, 8> satz{};
    for (int i = 0; i < 4; ++i) satz[i] = uint8_t(wert >> (8 * i));
    return satz;
}

// Reverses satzMit and reads just the first four bytes, so it takes a whole record as well as a
// bare payload.
uint32_t wertVon(std::span<const uint8_t> satz) {
    return uint32_t(satz[0]) | uint32_t(satz[1]) << 8 | uint32_t(satz[2]) << 16 | uint32_t(satz[3]) << 24;
}

// Collects the payloads of the chain that the current anchor selects, in link order. The walk
// hands over only record numbers, so each record is loaded with lies before inhalt is read.
std::vector<uint32_t> kette(ty_Nexus& nexus) {
    std::vector<uint32_t> werte;
    nexus.fuerJedenSatz([&](int32_t n) {
        nexus.lies(n);
        werte.push_back(wertVon(nexus.inhalt()));
    });
    return werte;
}

// The heads start at -1, which means empty. They belong to the fixture because a nexus keeps
// pointers to them and writes through them, so they must outlive each nexus built in a test.
class NexusTest : public ::testing::Test {
protected:
    ty_Testverzeichnis verzeichnis;
    int32_t kopf = -1;
    int32_t zweiterKopf = -1;
    int32_t frei = -1;
};

TEST_F(NexusTest, HaengeAnBautKettenInReihenfolgeUndSchreibtDurch) {
    {
        ty_Nexus nexus("KETTE.DAT", 8, &kopf, &frei);
        for (uint32_t w : {10u, 20u, 30u}) {
            auto satz = satzMit(w);
            nexus.haengeAn(satz);
            EXPECT_EQ(wertVon(nexus.aktuellerInhalt()), w);  // the new record is current
        }
        EXPECT_EQ(kopf, 0);  // the owner's head cell was set by the first append
        nexus.setzeAnker(&zweiterKopf);
        auto satz = satzMit(99);
        nexus.haengeAn(satz);
        // All chains share one file and one numbering: records 0 to 2 belong to the first chain,
        // so the second one begins at 3.
        EXPECT_EQ(zweiterKopf, 3);
        nexus.setzeAnker(&kopf);
        EXPECT_EQ(kette(nexus), (std::vector<uint32_t>{10, 20, 30}));
        EXPECT_EQ(nexus.anzahl(), 3);
        EXPECT_EQ(nexus.letzter(), 2);
        EXPECT_TRUE(nexus.geaendert());
    }
    // Four records of 8 bytes, with no header and no heads in the file. Reopening works only
    // because kopf still holds 0; an owner has to keep the heads itself.
    EXPECT_EQ(std::filesystem::file_size("KETTE.DAT"), 32u);
    ty_Nexus wieder("kette.dat", 8, &kopf, &frei);  // found regardless of case
    EXPECT_EQ(kette(wieder), (std::vector<uint32_t>{10, 20, 30}));
    EXPECT_FALSE(wieder.geaendert());
}

TEST_F(NexusTest, BelegeHaengtAnOhneFreieSaetze) {
    ty_Nexus nexus("F.DAT", 8, &kopf, &frei);
    for (uint32_t w = 0; w < 5; ++w) {
        auto satz = satzMit(w);
        nexus.haengeAn(satz);
    }
    auto satz = satzMit(7);
    // Records 0 to 4 exist and none is free, so the file grows by one and the new number is 5.
    EXPECT_EQ(nexus.belege(satz), 5);
    EXPECT_EQ(std::filesystem::file_size("F.DAT"), 6u * 8u);
    EXPECT_EQ(ty_Nexus::gibVerweis(satz), -1);  // the caller's buffer got the end link
}

TEST_F(NexusTest, GeloeschteSaetzeWerdenAeltesteZuerstWiederverwendet) {
    ty_Nexus nexus("F.DAT", 8, &kopf, &frei);
    for (uint32_t w : {1u, 2u, 3u}) {
        auto satz = satzMit(w);
        nexus.haengeAn(satz);
    }
    nexus.geheZu(0);
    nexus.loescheAktuellen();  // record 0 leaves first
    // Deleting moves the cursor to the record that followed in the chain.
    EXPECT_EQ(nexus.aktuell(), 1);
    nexus.geheZu(2);
    nexus.loescheAktuellen();  // the last record: the cursor ends
    EXPECT_EQ(nexus.aktuell(), -1);
    EXPECT_EQ(kopf, 1);
    EXPECT_EQ(kette(nexus), (std::vector<uint32_t>{2}));
    // frei now leads to 0 and from there to 2, in the order of deletion. New records are taken
    // from the front: 0, then 2, and once the list is empty the file grows and gives 3.
    EXPECT_EQ(frei, 0);
    EXPECT_EQ(nexus.verweisVon(0), 2);  // 2 is behind 0 at the end of the free list
    auto satz = satzMit(4);
    EXPECT_EQ(nexus.belege(satz), 0);
    EXPECT_EQ(frei, 2);
    EXPECT_EQ(nexus.belege(satz), 2);
    EXPECT_EQ(frei, -1);
    EXPECT_EQ(nexus.belege(satz), 3);
}

// Appends switch between chains as the references of an entry do, mixed with removals from the
// end, the middle and the head, and with reused free records: every chain must stay what a
// plain list says, however its end was found.
TEST_F(NexusTest, AnhaengenUeberVieleKettenMitLoeschenBleibtRichtig) {
    std::array<int32_t, 5> koepfe{-1, -1, -1, -1, -1};
    std::array<std::vector<uint32_t>, 5> erwartet;
    ty_Nexus nexus("V.DAT", 8, &koepfe[0], &frei);
    // Removes one value from both the file and the model list. Each number is appended only once,
    // so the value alone identifies the record; first(4) keeps the link out of the comparison.
    auto entferne = [&](std::size_t k, std::size_t stelle) {
        nexus.setzeAnker(&koepfe[k]);
        const auto schluessel = satzMit(erwartet[k][stelle]);
        nexus.entferneWert(std::span(schluessel).first(4));
        erwartet[k].erase(erwartet[k].begin() + std::ptrdiff_t(stelle));
    };
    for (uint32_t w = 1; w <= 400; ++w) {
        // Consecutive numbers go to different chains, 1 to chain 2, 2 to chain 4, 3 to chain 1, so
        // an end remembered from the last append belongs to the wrong chain on the next one.
        const std::size_t k = (w * 7) % koepfe.size();
        nexus.setzeAnker(&koepfe[k]);
        auto satz = satzMit(w);
        nexus.haengeAn(satz);
        erwartet[k].push_back(w);
        // A reference, so the checks below see the list as the removal before left it. That counts
        // when several apply at once, as for 143 = 11 * 13.
        auto& liste = erwartet[(k + 2) % koepfe.size()];
        if (w % 11 == 0 && !liste.empty()) entferne((k + 2) % koepfe.size(), liste.size() - 1);
        // More than two entries make size / 2 a true middle, neither head nor last: three entries
        // give index 1.
        if (w % 13 == 0 && liste.size() > 2) entferne((k + 2) % koepfe.size(), liste.size() / 2);
        if (w % 17 == 0 && !liste.empty()) entferne((k + 2) % koepfe.size(), 0);
        if (w % 19 == 0) {  // a content rewrite of the chain's last record keeps its link
            // A removal just above may have left the anchor on the other chain.
            nexus.setzeAnker(&koepfe[k]);
            nexus.geheZu(nexus.letzter());
            nexus.schreibe(nexus.aktuell());
        }
    }
    for (std::size_t k = 0; k < koepfe.size(); ++k) {
        nexus.setzeAnker(&koepfe[k]);
        EXPECT_EQ(kette(nexus), erwartet[k]) << "Kette " << k;
        // back() needs a filled list: each chain gets 80 of the 400 appends and at most 19
        // removals.
        EXPECT_EQ(wertVon(nexus.satz(nexus.letzter())), erwartet[k].back());
        EXPECT_EQ(nexus.anzahl(), int32_t(erwartet[k].size()));
    }
}

// Reads through a stream of its own, so it sees what has reached the file and not what the nexus
// holds in memory.
std::vector<uint8_t> dateiInhalt(const char* name) {
    std::ifstream datei(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// Collected writes reach the file only with schreibeAus, and then exactly as the records in
// memory are; a collection given up leaves the object faulted.
TEST_F(NexusTest, GesammelteSchreibvorgaengeErreichenDieDateiMitSchreibeAus) {
    ty_Nexus nexus("S.DAT", 8, &kopf, &frei);
    auto erster = satzMit(1);
    nexus.haengeAn(erster);
    const std::vector<uint8_t> vorher = dateiInhalt("S.DAT");
    nexus.sammle();
    for (uint32_t w = 2; w <= 6; ++w) {
        // Even numbers go to the second chain and odd ones to the first, which ends up as 1, 3, 5.
        // The collected writes thus include new records as well as changed links in older ones.
        nexus.setzeAnker(w % 2 ? &kopf : &zweiterKopf);
        auto satz = satzMit(w);
        nexus.haengeAn(satz);
    }
    EXPECT_EQ(dateiInhalt("S.DAT"), vorher);
    nexus.schreibeAus();
    // A copy is needed because this state is compared again after the next append has changed the
    // image in memory.
    const std::vector<uint8_t> abbild(nexus.abbild().begin(), nexus.abbild().end());
    EXPECT_EQ(dateiInhalt("S.DAT"), abbild);
    nexus.setzeAnker(&kopf);
    EXPECT_EQ(kette(nexus), (std::vector<uint32_t>{1, 3, 5}));
    EXPECT_FALSE(nexus.gestoert());

    nexus.sammle();
    auto spaeter = satzMit(7);
    nexus.haengeAn(spaeter);
    // From here on memory holds a record that the file lacks, which is why the object counts as
    // faulted.
    nexus.gibSammlungAuf();
    EXPECT_TRUE(nexus.gestoert());
    EXPECT_EQ(dateiInhalt("S.DAT"), abbild);  // neither the new record nor the link reached it
}

TEST_F(NexusTest, SucheVergleichtAlleNutzbytes) {
    ty_Nexus nexus("F.DAT", 8, &kopf, &frei);
    // Stored, the two payloads are 41 01 00 00 and 41 01 FF 00. They differ only in the third
    // byte, so a comparison that stops earlier would find record 0.
    auto a = satzMit(0x00000141);  // a "string" of length 1 followed by different bytes
    auto b = satzMit(0x00FF0141);
    nexus.haengeAn(a);
    nexus.haengeAn(b);
    const auto schluessel = satzMit(0x00FF0141);
    EXPECT_EQ(nexus.suche(std::span(schluessel).first(4)), 1);
    const auto fehlt = satzMit(0x00EE0141);
    EXPECT_EQ(nexus.suche(std::span(fehlt).first(4)), -1);
    EXPECT_EQ(nexus.aktuell(), 1);  // the cursor does not move
}

TEST_F(NexusTest, VorherigerUndEntferneWert) {
    ty_Nexus nexus("F.DAT", 8, &kopf, &frei);
    for (uint32_t w : {5u, 6u, 7u}) {
        auto satz = satzMit(w);
        nexus.haengeAn(satz);
    }
    nexus.geheZu(kopf);
    nexus.vorheriger();
    EXPECT_EQ(nexus.aktuell(), 0);  // on the head it stays
    nexus.geheZu(2);
    // Records link forward only, so the one before has to be found from the head; the head itself
    // has none and the cursor stays.
    nexus.vorheriger();
    EXPECT_EQ(nexus.aktuell(), 1);
    const auto schluessel = satzMit(6);
    nexus.entferneWert(std::span(schluessel).first(4));
    EXPECT_EQ(kette(nexus), (std::vector<uint32_t>{5, 7}));
    EXPECT_EQ(frei, 1);
    const auto fehlt = satzMit(42);
    // Removing a value that is not in the chain changes nothing and raises no error.
    nexus.entferneWert(std::span(fehlt).first(4));
    EXPECT_EQ(kette(nexus), (std::vector<uint32_t>{5, 7}));
}

TEST_F(NexusTest, GibInhaltIstEinProgrammierfehler) {
    ty_Nexus nexus("F.DAT", 8, &kopf, &frei);
    try {
        nexus.gibInhalt();
        // Without this the test would pass if the call simply returned.
        FAIL();
    } catch (const ty_Laufzeitfehler& fehler) {
        EXPECT_EQ(fehler.nummer(), 211);
    }
}

// A file whose chain loops back, and heads past its end: an error, never a hang or a read out
// of bounds.
TEST_F(NexusTest, BeschaedigteKettenWerdenErkannt) {
    std::vector<uint8_t> bytes;
    // Records 0, 1 and 2 point to 1, 2 and 0, so no link is ever -1 and a walk that waits for the
    // end would go round forever.
    for (auto [wert, verweis] : {std::pair{1u, 1}, {2u, 2}, {3u, 0}}) {
        auto satz = satzMit(wert);
        ty_Nexus::setzeVerweis(satz, verweis);
        bytes.insert(bytes.end(), satz.begin(), satz.end());
    }
    schreibeDateiBytes("KREIS.DAT", bytes);
    // The head is set before the nexus is built, because the constructor already checks it, as the
    // case with 17 below shows.
    kopf = 0;
    ty_Nexus nexus("KREIS.DAT", 8, &kopf, &frei);
    EXPECT_THROW(nexus.letzter(), ty_Datenfehler);
    EXPECT_THROW(nexus.anzahl(), ty_Datenfehler);
    EXPECT_THROW(kette(nexus), ty_Datenfehler);
    auto satz = satzMit(9);
    // Appending must first find the last record, so it meets the loop too, and the failed write
    // leaves the object faulted.
    EXPECT_THROW(nexus.haengeAn(satz), ty_Datenfehler);
    EXPECT_TRUE(nexus.gestoert());

    // The file has only records 0 to 2. The constructor itself must refuse this head, with a read
    // error instead of the data error of the loop.
    int32_t weitWeg = 17;
    try {
        ty_Nexus hinaus("KREIS.DAT", 8, &weitWeg, &frei);
        FAIL();
    } catch (const ty_Laufzeitfehler& fehler) {
        EXPECT_EQ(fehler.nummer(), rfLesefehler);
    }
}

// A pipe or a directory in place of the file, opened by name or handed over open, is one and the
// same read error naming the file, and the object keeps no descriptor.
TEST_F(NexusTest, NurGewoehnlicheDateienWerdenGeoeffnet) {
    ASSERT_EQ(::mkfifo("ROHR.DAT", 0600), 0);
    std::filesystem::create_directory("ORDNER.DAT");
    // Never thrown; it only supplies the segment and offset that belong to this place name, so the
    // checks need no fixed addresses.
    const ty_Laufzeitfehler erwartet(rfLesefehler, "ty_Nexus.oeffne");
    // Runs one way of opening and checks the error it must raise. fd is -1 when the nexus opens
    // the file by name itself.
    auto pruefe = [&](auto oeffne, const std::string& name, int fd) {
        try {
            oeffne();
            ADD_FAILURE() << name;
        } catch (const ty_Laufzeitfehler& fehler) {
            EXPECT_EQ(fehler.nummer(), rfLesefehler) << name;
            EXPECT_EQ(fehler.segment(), erwartet.segment()) << name;
            EXPECT_EQ(fehler.offset(), erwartet.offset()) << name;
            EXPECT_EQ(fehler.datei(), name);
        }
        if (fd >= 0) {
            // fcntl fails on a closed descriptor, so -1 shows that the nexus took the descriptor
            // over and closed it although its constructor threw.
            EXPECT_EQ(::fcntl(fd, F_GETFD), -1) << name;
        }
    };
    for (const char* name : {"ROHR.DAT", "ORDNER.DAT"}) {
        for (auto zugang : {ty_Nexuszugang::lesend, ty_Nexuszugang::schreibend}) {
            // A directory cannot even be opened for writing.
            if (std::string(name) == "ORDNER.DAT" && zugang == ty_Nexuszugang::schreibend) continue;
            pruefe([&] { ty_Nexus nexus(name, 8, &kopf, &frei, zugang); }, name, -1);
        }
        // O_NONBLOCK lets the pipe open at once without a writer. The test does not close fd
        // afterwards, since the nexus has done so.
        const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(fd, 0) << name;
        pruefe([&] { ty_Nexus nexus(fd, name, 8, &kopf, &frei); }, name, fd);
    }
}

// --- ty_Baum

std::vector<std::string> inOrdnung(ty_Baum& baum) {
    std::vector<std::string> texte;
    baum.fuerJeden([&](const std::string& t) { texte.push_back(t); });
    return texte;
}

TEST(BaumTest, GleicheTexteKommenHinterDieVorhandenen) {
    ty_Baum baum;
    for (const char* t : {"b", "a", "b"}) baum.haengeAn(t);
    EXPECT_EQ(inOrdnung(baum), (std::vector<std::string>{"a", "b", "b"}));
    ty_Knoten* erstesB = baum.suche("b");
    ASSERT_NE(erstesB, nullptr);
    ASSERT_NE(erstesB->rechts, nullptr);
    // Equal texts go to the right of the node already there, so a search from the root meets the
    // one inserted first.
    EXPECT_EQ(erstesB->rechts->inhalt, "b");
    EXPECT_EQ(erstesB->links->inhalt, "a");
    EXPECT_FALSE(baum.enthaelt("c"));
}

TEST(BaumTest, LoeschenHaeltDieOrdnungUndRuecktDenCursorWeiter) {
    ty_Baum baum;
    // m becomes the root with f and t below it, then c and h under f, p and w under t, g left of h
    // and r right of p. This gives each kind of node that the deletions need.
    for (const char* t : {"m", "f", "t", "c", "h", "p", "w", "g", "r"}) baum.haengeAn(t);
    struct Fall {
        const char* weg;
        const char* danach;
    };
    // a node with both subtrees (m: the root), one with one subtree, a leaf, and the last one
    for (Fall fall : {Fall{"m", "p"}, Fall{"h", "p"}, Fall{"c", "f"}, Fall{"w", nullptr}}) {
        baum.geheZumErsten();
        while (*baum.aktuellerInhalt() != fall.weg) baum.naechster();
        baum.loescheAktuellen();
        if (fall.danach) {
            ASSERT_NE(baum.aktuellerInhalt(), nullptr);
            EXPECT_EQ(*baum.aktuellerInhalt(), fall.danach);
        } else {
            EXPECT_TRUE(baum.amEnde());
        }
    }
    EXPECT_EQ(inOrdnung(baum), (std::vector<std::string>{"f", "g", "p", "r", "t"}));
    baum.geheZumErsten();
    baum.naechster();
    baum.naechster();
    baum.vorheriger();
    // gibInhalt returns the current text and then steps on, which is why the next line finds p.
    EXPECT_EQ(*baum.gibInhalt(), "g");
    EXPECT_EQ(*baum.aktuellerInhalt(), "p");
    EXPECT_EQ(baum.letzter()->inhalt, "t");
    baum.leere(true);
    EXPECT_TRUE(baum.istLeer());
    EXPECT_TRUE(baum.amEnde());
}

class OhneFallBaum : public ty_Baum {
public:
    // Lower-cases copies and leaves the stored texts as they are. The cast to uint8_t matters
    // because tolower is undefined for negative char values.
    int vergleiche(std::string_view a, std::string_view b) const override {
        std::string x(a), y(b);
        for (char& c : x) c = char(std::tolower(uint8_t(c)));
        for (char& c : y) c = char(std::tolower(uint8_t(c)));
        return ty_Baum::vergleiche(x, y);
    }
};

TEST(BaumTest, AbgeleiteterVergleichBestimmtOrdnungUndSuche) {
    OhneFallBaum baum;
    for (const char* t : {"b", "A", "c", "B"}) baum.haengeAn(t);
    // b and B count as equal here, so they keep the order of insertion. The search goes by the
    // same comparison and finds A for a.
    EXPECT_EQ(inOrdnung(baum), (std::vector<std::string>{"A", "b", "B", "c"}));
    EXPECT_EQ(baum.suche("a")->inhalt, "A");
}

// --- ty_Abgleich

class Protokoll : public ty_Abgleich {
public:
    // Keeps its own references to the trees, since it has to read both current texts for the log.
    Protokoll(ty_Baum& a, ty_Baum& b) : ty_Abgleich(a, b), a_(a), b_(b) {}
    int vergleiche() override {
        ++vergleiche_;
        return a_.vergleiche(*a_.aktuellerInhalt(), *b_.aktuellerInhalt());
    }
    void nurErste() override {
        // The text is logged before the step, because afterwards the cursor stands on the next
        // one. A callback must move its sequence on itself, or the run would make no progress.
        ereignisse.push_back("1:" + *a_.aktuellerInhalt());
        erste.naechster();
    }
    void nurZweite() override {
        ereignisse.push_back("2:" + *b_.aktuellerInhalt());
        weiterZweite();
    }
    void beide() override {
        ereignisse.push_back("=:" + *a_.aktuellerInhalt());
        ty_Abgleich::beide();
    }
    std::vector<std::string> ereignisse;
    int vergleiche_ = 0;

private:
    ty_Baum& a_;
    ty_Baum& b_;
};

TEST(AbgleichTest, LeereErsteFolgeRuftNurZweite) {
    ty_Baum leer, drei;
    for (const char* t : {"x", "y", "z"}) drei.haengeAn(t);
    Protokoll abgleich(leer, drei);
    abgleich.fuehreAus();
    EXPECT_EQ(abgleich.ereignisse, (std::vector<std::string>{"2:x", "2:y", "2:z"}));
    // With the first tree empty there is no text to compare, and vergleiche would dereference
    // null.
    EXPECT_EQ(abgleich.vergleiche_, 0);
}

TEST(AbgleichTest, MischtZweiSortierteFolgen) {
    ty_Baum a, b;
    for (const char* t : {"d", "a", "c"}) a.haengeAn(t);
    for (const char* t : {"c", "b", "e"}) b.haengeAn(t);
    Protokoll abgleich(a, b);
    abgleich.fuehreAus();
    // a comes before b, then b before c, c is in both and moves both on, d comes before e, and e
    // is left over once the first tree is used up.
    EXPECT_EQ(abgleich.ereignisse, (std::vector<std::string>{"1:a", "2:b", "=:c", "1:d", "2:e"}));
}

// Reports each pair as equal and moves neither sequence in beide, so only fertig can end the run.
class BrichtAb : public ty_Abgleich {
public:
    using ty_Abgleich::ty_Abgleich;
    int vergleiche() override { return 0; }
    void beide() override {
        ++aufrufe;
        fertig = true;
    }
    int aufrufe = 0;
};

TEST(AbgleichTest, FertigBeendetDenLauf) {
    ty_Baum a, b;
    a.haengeAn("q");
    b.haengeAn("q");
    BrichtAb abgleich(a, b);
    abgleich.fuehreAus();
    EXPECT_EQ(abgleich.aufrufe, 1);
}

}  // namespace
