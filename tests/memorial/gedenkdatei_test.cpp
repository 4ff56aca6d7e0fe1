#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "dos/codepage.h"
#include "dos/laufzeitfehler.h"
#include "gedenkhilfe.h"
#include "memorial/datenfehler.h"
#include "memorial/gedenkdatei.h"
#include "memorial/satzsperre.h"
#include "satztest.h"
#include "testhilfe.h"

namespace {

namespace fs = std::filesystem;
using Liste = std::vector<std::string>;

using GedenkdateiTest = ty_Satztest;

TEST_F(GedenkdateiTest, NeuerSatzOhneAenderungSchreibtKeinenIndex) {
    auto datei = oeffne();
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(datei->anzahl(), 0);
    EXPECT_EQ(datei->index().inhaltFrei, -1);
    EXPECT_EQ(datei->index().zelle[402].verweisKopf, -1);
    datei->schliesse();
    EXPECT_TRUE(antwort.fragen.empty());
    EXPECT_FALSE(fs::exists("TAGMERK.IDX"));
    EXPECT_EQ(fs::file_size("TAGMERK.INH"), 0u);
    EXPECT_EQ(fs::file_size("TAGMERK.VRS"), 0u);
    // No working copy and no lock file is left.
    EXPECT_EQ(dateinamen(), (Liste{"TAGMERK.INH", "TAGMERK.VRS"}));
}

TEST_F(GedenkdateiTest, EintraegeKommenInKalenderordnungUndBleibenNachDemSchliessen) {
    {
        auto datei = oeffne();
        fuegeEin(*datei, 5, 5, "Anna");
        fuegeEin(*datei, 1, 13, "WeAdar");
        fuegeEin(*datei, 5, 5, "Bernd");
        fuegeEin(*datei, 31, 1, "Ende Januar");
        fuegeEin(*datei, 1, 1, "Neujahr");
        EXPECT_EQ(alleEintraege(*datei),
                  (Liste{"1.1.#1 Neujahr", "31.1.#1 Ende Januar", "5.5.#1 Anna", "5.5.#2 Bernd", "1.13.#1 WeAdar"}));
        datei->schliesse();
    }
    // The index with the group's state behind it.
    EXPECT_EQ(fs::file_size("TAGMERK.IDX"), 3236u + 28u);
    EXPECT_EQ(fs::file_size("TAGMERK.INH"), 5u * 287u);
    // The index cell of 5 May lies at ((5 - 1) * 13 + 4) * 8 and names record 0 (Anna).
    const auto idx = liesDateiBytes("TAGMERK.IDX");
    const std::size_t zelle = ((5 - 1) * 13 + 4) * 8;
    EXPECT_EQ(idx[zelle], 0);
    EXPECT_EQ(idx[zelle + 4], 0xFF);  // nothing to announce
    EXPECT_EQ(idx[3232], 5);          // anzahl
    auto datei = oeffne();
    EXPECT_EQ(alleEintraege(*datei),
              (Liste{"1.1.#1 Neujahr", "31.1.#1 Ende Januar", "5.5.#1 Anna", "5.5.#2 Bernd", "1.13.#1 WeAdar"}));
}

TEST_F(GedenkdateiTest, LoeschenNummeriertDenTagNeu) {
    auto datei = oeffne();
    fuegeEin(*datei, 5, 5, "Anna");
    fuegeEin(*datei, 5, 5, "Bernd");
    fuegeEin(*datei, 5, 5, "Clara");
    int32_t n = 0;
    datei->geheZumAnfang(&n);
    EXPECT_EQ(n, 1);
    datei->loescheAktuellen(&n);
    EXPECT_EQ(datei->aktuell().beschreibung, "Bernd");  // the follower, at the same place
    EXPECT_EQ(n, 1);
    EXPECT_EQ(alleEintraege(*datei), (Liste{"5.5.#1 Bernd", "5.5.#2 Clara"}));
    datei->geheZumAnfang(&n);
    datei->naechster(&n);
    EXPECT_EQ(n, 2);
    datei->loescheAktuellen(&n);  // the last one: the blank position behind it
    EXPECT_EQ(n, 2);
    EXPECT_EQ(datei->anzahl(), 1);
    EXPECT_EQ(datei->index().inhaltFrei, 0);  // Anna's record first, then Clara's
    EXPECT_EQ(datei->inhalte().verweisVon(0), 2);
    datei->schliesse();
    auto wieder = oeffne();
    EXPECT_EQ(alleEintraege(*wieder), (Liste{"5.5.#1 Bernd"}));
}

TEST_F(GedenkdateiTest, LoeschenAmTagesendeRuecktZumNaechstenTagOderHinterDasEnde) {
    auto datei = oeffne();
    fuegeEin(*datei, 1, 1, "A");
    fuegeEin(*datei, 1, 1, "B");
    fuegeEin(*datei, 9, 3, "C");
    int32_t n = 0;
    datei->geheZumAnfang(&n);
    datei->naechster(&n);
    ASSERT_EQ(datei->aktuell().beschreibung, "B");
    datei->loescheAktuellen(&n);  // the last of its day: the next day's first takes its place
    EXPECT_EQ(datei->aktuell().beschreibung, "C");
    EXPECT_EQ(n, 2);
    datei->loescheAktuellen(&n);  // the last of the set: the blank position behind it
    EXPECT_EQ(n, 2);
    EXPECT_EQ(datei->anzahl(), 1);
    datei->vorheriger(n);
    EXPECT_EQ(datei->aktuell().beschreibung, "A");
    EXPECT_EQ(n, 1);
    datei->loescheAktuellen(&n);
    EXPECT_EQ(datei->anzahl(), 0);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(datei->index().zelle[0].inhaltKopf, -1);
}

// After the last entry of the set is deleted nothing stored is current any more: the window
// stands on the blank record, and an insertion there shows the blank record again, never the
// deleted entry.
TEST_F(GedenkdateiTest, NachDemLetztenGeloeschtenEintragIstKeinerMehrAktuell) {
    auto datei = oeffne();
    fuegeEin(*datei, 1, 1, "A");
    fuegeEin(*datei, 9, 3, "B");
    fuegeEin(*datei, 9, 3, "C");
    int32_t n = 0;
    datei->geheZumAnfang(&n);
    datei->naechster(&n);
    datei->naechster(&n);
    ASSERT_EQ(datei->aktuell().beschreibung, "C");
    datei->loescheAktuellen(&n);  // the last of its day and of the set
    EXPECT_EQ(n, 3);
    EXPECT_EQ(datei->aktuell().tag, 0);
    EXPECT_EQ(datei->aktuell().beschreibung, "");
    auto satz = satzFuer(5, 2, "neu");
    datei->fuegeEin(satz, &n);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(erzeugeAusDatensatz(std::span(satz).first<datensatzLaenge>())->beschreibung, "");
    datei->vorheriger(n);
    EXPECT_EQ(datei->aktuell().beschreibung, "B");
    EXPECT_EQ(n, 3);
    datei->loescheAktuellen();  // without a counter, too
    EXPECT_EQ(datei->aktuell().tag, 0);
    EXPECT_EQ(datei->aktuell().beschreibung, "");
    EXPECT_EQ(alleEintraege(*datei), (Liste{"1.1.#1 A", "5.2.#1 neu"}));
}

TEST_F(GedenkdateiTest, AnkuendigungenUeberdeckenDieVorausTage) {
    auto datei = oeffne();
    fuegeEin(*datei, 1, 3, "Maerz", 2);
    EXPECT_EQ(angekuendigt(*datei, 29, 2), Liste{"Maerz"});
    EXPECT_EQ(angekuendigt(*datei, 28, 2), Liste{"Maerz"});
    EXPECT_EQ(angekuendigt(*datei, 27, 2), Liste{"Maerz"});
    EXPECT_TRUE(angekuendigt(*datei, 26, 2).empty());
    EXPECT_TRUE(angekuendigt(*datei, 1, 3).empty());  // never on the day itself
    datei->geheZumAnfang();
    datei->loescheAktuellen();
    for (int t : {27, 28, 29}) EXPECT_TRUE(angekuendigt(*datei, t, 2).empty());
    EXPECT_EQ(datei->anzahl(), 0);
}

TEST_F(GedenkdateiTest, JuedischeAnkuendigungenGeltenAuchImWeAdar) {
    auto datei = oeffne();
    fuegeEin(*datei, 2, 7, "Nisan", 3, brJuedisch);
    struct Fall {
        int tag, monat;
        bool angekuendigt;
    };
    for (Fall f : {Fall{1, 7, true},
                   {30, 6, true},
                   {29, 6, true},
                   {28, 6, true},
                   {27, 6, false},
                   {29, 13, true},
                   {28, 13, true},
                   {30, 13, false},
                   {27, 13, false}}) {
        EXPECT_EQ(!angekuendigt(*datei, f.tag, f.monat).empty(), f.angekuendigt) << f.tag << "." << f.monat;
    }
    datei->geheZumAnfang();
    datei->loescheAktuellen();
    for (Fall f : {Fall{1, 7, true}, {30, 6, true}, {29, 6, true}, {28, 6, true}, {29, 13, true}, {28, 13, true}})
        EXPECT_TRUE(angekuendigt(*datei, f.tag, f.monat).empty()) << f.tag << "." << f.monat;
}

TEST_F(GedenkdateiTest, SchrittweiseVorUndZurueckMitZaehler) {
    auto datei = oeffne();
    fuegeEin(*datei, 2, 2, "B");
    fuegeEin(*datei, 1, 1, "A");
    fuegeEin(*datei, 31, 13, "Z");
    fuegeEin(*datei, 2, 2, "C");
    int32_t n = 0;
    datei->geheZumAnfang(&n);
    std::string weg;
    for (int i = 0; i < 4; ++i) {
        weg += datei->aktuell().beschreibung + std::to_string(n);
        datei->naechster(&n);
    }
    EXPECT_EQ(weg, "A1B2C3Z4");
    EXPECT_EQ(n, 4);  // behind the last entry the counter stays
    EXPECT_EQ(datei->aktuell().tag, 0);
    EXPECT_EQ(datei->aktuell().monat, 1);
    n = 5;  // the blank record after the last entry
    weg.clear();
    for (int i = 0; i < 4; ++i) {
        datei->vorheriger(n);
        weg += datei->aktuell().beschreibung + std::to_string(n);
    }
    EXPECT_EQ(weg, "Z4C3B2A1");
    datei->vorheriger(n);  // before the first entry
    EXPECT_EQ(datei->aktuell().tag, 0);
    EXPECT_EQ(n, 1);
}

// The window inserts on the blank record behind the last entry and then steps back to show the
// last entry of the set; that holds also when the entry it stood on lies on 1 January.
TEST_F(GedenkdateiTest, ZurueckVomLeerenSatzFuehrtZumLetztenEintrag) {
    auto datei = oeffne();
    int32_t n = 1;
    auto neujahr = satzFuer(1, 1, "Neujahr");
    datei->fuegeEin(neujahr, &n);
    datei->vorheriger(n);
    ASSERT_EQ(datei->aktuell().beschreibung, "Neujahr");
    ASSERT_EQ(n, 1);
    n = 2;  // on to the blank record; the set stays on its last entry
    auto ostern = satzFuer(5, 4, "Ostern");
    datei->fuegeEin(ostern, &n);
    EXPECT_EQ(n, 3);
    datei->vorheriger(n);
    EXPECT_EQ(datei->aktuell().beschreibung, "Ostern");
    EXPECT_EQ(n, 2);
    datei->vorheriger(n);
    EXPECT_EQ(datei->aktuell().beschreibung, "Neujahr");
    EXPECT_EQ(n, 1);
}

TEST_F(GedenkdateiTest, EinfuegenMitZaehlerZeigtDenAktuellenOderLeerenSatz) {
    auto datei = oeffne();
    fuegeEin(*datei, 5, 5, "Mai");
    fuegeEin(*datei, 6, 6, "Juni");
    int32_t n = 0;
    datei->geheZumAnfang(&n);
    auto satz = satzFuer(1, 1, "Januar");
    datei->fuegeEin(satz, &n);
    EXPECT_EQ(n, 2);  // the current entry moved one place down and is shown again
    EXPECT_EQ(erzeugeAusDatensatz(std::span(satz).first<datensatzLaenge>())->beschreibung, "Mai");
    EXPECT_EQ(datei->aktuell().beschreibung, "Mai");
    // From the blank record behind the last entry the window stays on a blank record.
    n = 3;
    datei->naechster(&n);
    datei->naechster(&n);
    n = 4;
    auto spaet = satzFuer(9, 9, "September");
    datei->fuegeEin(spaet, &n);
    EXPECT_EQ(n, 5);
    const auto angezeigt = erzeugeAusDatensatz(std::span(spaet).first<datensatzLaenge>());
    EXPECT_EQ(angezeigt->beschreibung, "");
    EXPECT_EQ(angezeigt->vonJahr, 3);
    EXPECT_EQ(angezeigt->bisJahr, 9999);
    EXPECT_EQ(alleEintraege(*datei), (Liste{"1.1.#1 Januar", "5.5.#1 Mai", "6.6.#1 Juni", "9.9.#1 September"}));
}

TEST_F(GedenkdateiTest, VerwerfenLaesstDieDateienDesSatzesUnveraendert) {
    {
        auto datei = oeffne();
        fuegeEin(*datei, 3, 3, "bleibt");
        datei->schliesse();
    }
    const auto idx = liesDateiBytes("TAGMERK.IDX"), inh = liesDateiBytes("TAGMERK.INH"),
               vrs = liesDateiBytes("TAGMERK.VRS");
    {
        auto datei = oeffne();
        datei->verwerfen = true;
        fuegeEin(*datei, 4, 4, "weg", 5);
        datei->geheZumAnfang();
        datei->loescheAktuellen();
        datei->schliesse();
    }
    EXPECT_EQ(liesDateiBytes("TAGMERK.IDX"), idx);
    EXPECT_EQ(liesDateiBytes("TAGMERK.INH"), inh);
    EXPECT_EQ(liesDateiBytes("TAGMERK.VRS"), vrs);
    EXPECT_EQ(dateinamen(), (Liste{"TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS"}));
}

TEST_F(GedenkdateiTest, DirektGeoeffneterSatzSchreibtNichts) {
    {
        auto datei = oeffne();
        fuegeEin(*datei, 3, 3, "alt");
        datei->schliesse();
    }
    const auto idx = liesDateiBytes("TAGMERK.IDX");
    auto quelle = oeffne(true);
    EXPECT_EQ(alleEintraege(*quelle), Liste{"3.3.#1 alt"});
    quelle->schliesse();
    EXPECT_EQ(liesDateiBytes("TAGMERK.IDX"), idx);
    EXPECT_EQ(dateinamen(), (Liste{"TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS"}));
}

// Three entries in chains and a deleted one in the free list: without the index they all come
// back, after the question.
class NeuaufbauTest : public GedenkdateiTest {
protected:
    void SetUp() override {
        auto datei = oeffne();
        for (const char* t : {"eins", "zwei", "drei", "vier"}) fuegeEin(*datei, 7, 7, t, 1);
        datei->geheZumAnfang();
        datei->loescheAktuellen();
        datei->schliesse();
        fs::remove("TAGMERK.IDX");
        inh = liesDateiBytes("TAGMERK.INH");
    }
    std::vector<uint8_t> inh;
};

TEST_F(NeuaufbauTest, JaStelltAlleSaetzeWiederHer) {
    auto datei = oeffne();
    ASSERT_NE(datei, nullptr);
    ASSERT_EQ(antwort.fragen.size(), 1u);
    EXPECT_EQ(antwort.fragen[0].front(), '\x03');
    EXPECT_NE(antwort.fragen[0].find("Die Datei TAGMERK.IDX fehlt."), std::string::npos);
    EXPECT_EQ(antwort.arbeit, 1);
    EXPECT_EQ(alleEintraege(*datei), (Liste{"7.7.#1 eins", "7.7.#2 zwei", "7.7.#3 drei", "7.7.#4 vier"}));
    EXPECT_EQ(angekuendigt(*datei, 6, 7).size(), 4u);
}

// Records of a damaged file that cannot be entries are left out of the rebuild: no day of the
// index, or an advance notice beyond what an entry can have (which would otherwise give tens of
// thousands of references each).
TEST_F(NeuaufbauTest, UnmoeglicheSaetzeWerdenAusgelassen) {
    auto bytes = inh;
    struct Fall {
        int32_t tag, monat, voraus;
    };
    for (Fall f : {Fall{0, 7, 1}, Fall{7, 14, 1}, Fall{7, 7, 0xFFFF}, Fall{7, 7, 100}}) {
        const auto satz = satzFuer(f.tag, f.monat, "kaputt", f.voraus);
        bytes.insert(bytes.end(), satz.begin(), satz.end());
    }
    const auto gut = satzFuer(7, 7, "fuenf", 0x10063);  // 99 in the low 16 bits: a usable entry
    bytes.insert(bytes.end(), gut.begin(), gut.end());
    schreibeDateiBytes("TAGMERK.INH", bytes);
    auto datei = oeffne();
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(alleEintraege(*datei),
              (Liste{"7.7.#1 eins", "7.7.#2 zwei", "7.7.#3 drei", "7.7.#4 vier", "7.7.#5 fuenf"}));
    EXPECT_EQ(angekuendigt(*datei, 30, 3), Liste{"fuenf"});  // 99 days before 7 July
}

TEST_F(NeuaufbauTest, NeinLaesstDenSatzUnberuehrt) {
    antwort.ja = false;
    EXPECT_EQ(oeffne(), nullptr);
    EXPECT_EQ(liesDateiBytes("TAGMERK.INH"), inh);
    EXPECT_FALSE(fs::exists("TAGMERK.IDX"));
}

TEST_F(GedenkdateiTest, EinKurzerIndexIstEinLesefehler) {
    schreibeDateiBytes("TAGMERK.IDX", std::vector<uint8_t>(3235, 0xFF));
    try {
        oeffne();
        FAIL();
    } catch (const ty_Laufzeitfehler& fehler) {
        EXPECT_EQ(fehler.nummer(), rfLesefehler);
    }
    EXPECT_EQ(fs::file_size("TAGMERK.IDX"), 3235u);
}

// A working copy left by a process that died is never used for the set, and the next writer
// removes it; a file of another set that merely looks alike stays.
TEST_F(GedenkdateiTest, ArbeitskopieEinesTotenProzessesWirdEntfernt) {
    {
        auto datei = oeffne();
        fuegeEin(*datei, 3, 3, "eins");
        datei->schliesse();
    }
    fs::copy_file("TAGMERK.INH", "TAGMERK.INH.zkr_tmp.Ab12Cd");
    fs::copy_file("TAGMERK.VRS", "tagmerk.vrs.zkr_tmp.xyzXYZ");
    fs::copy_file("TAGMERK.INH", "ANDERE.INH.zkr_tmp.Ab12Cd");
    fs::remove("TAGMERK.INH");
    EXPECT_THROW(oeffne(), ty_Laufzeitfehler);
    EXPECT_FALSE(fs::exists("TAGMERK.INH"));
    EXPECT_EQ(dateinamen(), (Liste{"ANDERE.INH.zkr_tmp.Ab12Cd", "TAGMERK.IDX", "TAGMERK.VRS"}));
}

// With the set's files in two directories, each file's leftovers are found in its own directory.
TEST_F(GedenkdateiTest, ResteWerdenAuchInGetrenntenVerzeichnissenEntfernt) {
    fs::create_directory("a");
    fs::create_directory("b");
    auto oeffneGetrennt = [&] { return ty_Gedenkdatei::oeffne("S.IDX", "a/S.INH", "b/S.VRS", false, antwort); };
    {
        auto datei = oeffneGetrennt();
        fuegeEin(*datei, 3, 3, "eins");
        datei->schliesse();
    }
    fs::copy_file("a/S.INH", "a/S.INH.zkr_tmp.Ab12Cd");
    fs::copy_file("b/S.VRS", "b/S.VRS.zkr_tmp.Ab12Cd");
    fs::copy_file("b/S.VRS", "a/S.VRS.zkr_tmp.Ab12Cd");  // not beside its set's file: stays
    oeffneGetrennt()->schliesse();
    EXPECT_EQ(dateinamen(), (Liste{"S.IDX", "a", "b"}));
    auto namenIn = [](const char* verzeichnis) {
        Liste namen;
        for (const auto& e : fs::directory_iterator(verzeichnis)) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    EXPECT_EQ(namenIn("a"), (Liste{"S.INH", "S.VRS.zkr_tmp.Ab12Cd"}));
    EXPECT_EQ(namenIn("b"), Liste{"S.VRS"});
}

// While the set is open its working copies lie beside its files, readable only by its owner.
TEST_F(GedenkdateiTest, ArbeitskopienLiegenPrivatBeimSatz) {
    fs::create_directory("daten");
    auto datei = ty_Gedenkdatei::oeffne("daten/S.IDX", "daten/S.INH", "daten/S.VRS", false, antwort);
    fuegeEin(*datei, 1, 2, "eins");
    std::vector<std::string> kopien;
    for (const auto& e : fs::directory_iterator("daten")) {
        const std::string name = e.path().filename().string();
        if (name.find(".zkr_tmp.") == std::string::npos) continue;
        kopien.push_back(name.substr(0, name.find(".zkr_tmp.")));
        EXPECT_EQ(fs::status(e.path()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    std::sort(kopien.begin(), kopien.end());
    EXPECT_EQ(kopien, (Liste{"S.INH", "S.VRS"}));
    EXPECT_EQ(dateinamen(), Liste{"daten"});
    datei->schliesse();
    EXPECT_EQ(std::distance(fs::directory_iterator("daten"), fs::directory_iterator()), 3);
}

// The names of the old working copies are no danger to a set of that name any more.
TEST_F(GedenkdateiTest, SatzMitDemNamenDerArbeitskopieBleibtErhalten) {
    {
        auto datei = ty_Gedenkdatei::oeffne("ZKR_TMP.IDX", "ZKR_TMP.INH", "ZKR_TMP.VRS", false, antwort);
        fuegeEin(*datei, 3, 3, "eins", 2);
        datei->schliesse();
    }
    auto datei = ty_Gedenkdatei::oeffne("zkr_tmp.IDX", "zkr_tmp.INH", "zkr_tmp.VRS", false, antwort);
    fuegeEin(*datei, 4, 4, "zwei");
    datei->schliesse();
    auto quelle = ty_Gedenkdatei::oeffne("ZKR_TMP.IDX", "ZKR_TMP.INH", "ZKR_TMP.VRS", true, antwort);
    EXPECT_EQ(alleEintraege(*quelle), (Liste{"3.3.#1 eins", "4.4.#1 zwei"}));
}

// One writer at a time: a second one is refused at once, naming the set and the holder; a reader
// still sees the last committed state; the lock goes with its holder, also when the holder dies.
TEST_F(GedenkdateiTest, ZweiterSchreiberWirdAbgewiesen) {
    {
        auto datei = oeffne();
        fuegeEin(*datei, 1, 1, "alt");
        datei->schliesse();
    }
    auto erster = oeffne();
    fuegeEin(*erster, 2, 2, "neu");
    try {
        oeffne();
        ADD_FAILURE() << "zweiter Schreiber";
    } catch (const ty_Sperrfehler& f) {
        EXPECT_EQ(f.halter(), ::getpid());
        EXPECT_EQ(f.nummer(), rfZugriffVerweigert);
        EXPECT_EQ(f.text(), "Der Satz TAGMERK wird gerade von einem anderen Programm geändert (Prozess "_cp +
                                std::to_string(::getpid()) + "); bitte später noch einmal versuchen."_cp);
    }
    // Names found regardless of case are the same set.
    EXPECT_THROW(ty_Gedenkdatei::oeffne("tagmerk.idx", "tagmerk.inh", "tagmerk.vrs", false, antwort), ty_Sperrfehler);
    EXPECT_EQ(alleEintraege(*oeffne(true)), Liste{"1.1.#1 alt"});
    erster->schliesse();
    EXPECT_EQ(alleEintraege(*oeffne(true)), (Liste{"1.1.#1 alt", "2.2.#1 neu"}));

    // A holder killed with the set open leaves its working copies, which the next writer removes.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        auto datei = oeffne();
        fuegeEin(*datei, 3, 3, "verloren");
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_GT(dateinamen().size(), 3u);
    auto danach = oeffne();
    EXPECT_EQ(alleEintraege(*danach), (Liste{"1.1.#1 alt", "2.2.#1 neu"}));
    danach->schliesse();
    EXPECT_EQ(dateinamen(), (Liste{"TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS"}));
}

}  // namespace
