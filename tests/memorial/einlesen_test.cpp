/*
 * Checks how memorial days are read into an open set, either from another set or from a ".DTN"
 * resource file, and how the small stream types behave that carry such data. A file name is first
 * judged and confirmed by the user, then the reader for its kind adds the entries and fills a
 * ty_Einlesebericht with what was read, already present or skipped. Messages and questions end up
 * in the shared ty_Testantwort, which also supplies the yes or no; its lists grow until a test
 * clears them. Types must be registered with registriereGedenktypen before objects are written by
 * hand.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "gedenkhilfe.h"
#include "memorial/datenobjekte.h"
#include "memorial/einlesen.h"
#include "memorial/einlesetypen.h"
#include "streams/filestream.h"
#include "streams/memorystream.h"
#include "streams/resourcefile.h"
#include "testhilfe.h"

namespace {

using Liste = std::vector<std::string>;

// Members are destroyed in reverse order, so the open set goes first, then the answers it was
// opened with, and the test directory last.
class EinlesenTest : public ::testing::Test {
protected:
    void SetUp() override { datei = oeffne("TAGMERK"); }
    std::unique_ptr<ty_Gedenkdatei> oeffne(const std::string& basis) {
        return ty_Gedenkdatei::oeffne(basis + ".IDX", basis + ".INH", basis + ".VRS", false, antwort);
    }
    ty_Testverzeichnis verzeichnis;
    ty_Testantwort antwort;
    std::unique_ptr<ty_Gedenkdatei> datei;
};

// The working copy is recognised in upper and lower case and also in the middle of a longer name.
// Each refusal must give exactly one message, in code page 437 like the rest of the output, which
// is why the UTF-8 reasons are converted before the comparison.
TEST_F(EinlesenTest, ArbeitskopieUndLernsatzSindNichtEinlesbar) {
    struct Fall {
        const char* name;
        const char* grund;
    };
    for (Fall f : {Fall{"ZKR_TMP.INH", " dient nur der Datensicherheit. "},
                   Fall{"zkr_tmp.vrs", " dient nur der Datensicherheit. "},
                   Fall{"ANDERE.INH.ZKR_TMP.Ab12Cd", " dient nur der Datensicherheit. "},
                   Fall{"LERNEN.INH", " ist nur für das Lernprogramm. "}}) {
        antwort.hinweise.clear();
        EXPECT_FALSE(pruefeEinlesbar(f.name, antwort));
        ASSERT_EQ(antwort.hinweise.size(), 1u);
        EXPECT_EQ(antwort.hinweise[0],
                  "\x03"_cp + "Die Datei " + f.name + utf8ZuCp437(f.grund) + "Sie kann nicht eingelesen werden.");
    }
    EXPECT_TRUE(pruefeEinlesbar("ANDERE.INH", antwort));
}

// All five files are empty, so apart from the check that the file exists the decision rests on the
// name alone: mesz.dtn is refused although tage.dtn with the same extension is accepted. Cases
// without a meldung are the accepted ones and must lead to a question instead of a message.
TEST_F(EinlesenTest, DieGewaehlteDateiWirdGeprueft) {
    for (const char* n : {"mesz.dtn", "notiz.txt", "alt.inh", "lernen.inh", "tage.dtn"}) schreibeDateiBytes(n, {});
    struct Fall {
        const char* name;
        ty_Einleseart art;
        const char* meldung;
    };
    for (Fall f : {Fall{"fehlt.inh", ty_Einleseart::keine, "Die Datei fehlt.inh existiert nicht."},
                   Fall{"mesz.dtn", ty_Einleseart::keine, "Die Datei mesz.dtn enthält keine Gedenktage."},
                   Fall{"notiz.txt", ty_Einleseart::keine, "Die Datei notiz.txt enthält keine Gedenktage."},
                   Fall{"lernen.inh", ty_Einleseart::keine, "ist nur für das Lernprogramm."},
                   Fall{"alt.inh", ty_Einleseart::satz, nullptr}, Fall{"tage.dtn", ty_Einleseart::dtn, nullptr}}) {
        antwort.hinweise.clear();
        antwort.fragen.clear();
        const ty_Einlesewahl wahl = pruefeEinlesedatei(f.name, antwort);
        EXPECT_EQ(wahl.art, f.art) << f.name;
        if (f.meldung) {
            ASSERT_EQ(antwort.hinweise.size(), 1u) << f.name;
            EXPECT_NE(antwort.hinweise[0].find(utf8ZuCp437(f.meldung)), std::string::npos) << antwort.hinweise[0];
        } else {
            ASSERT_EQ(antwort.fragen.size(), 1u);
            EXPECT_EQ(antwort.fragen[0], "Soll die Datei " + wahl.name + " eingelesen werden?");
        }
    }
    // Answering No turns even an acceptable file into ty_Einleseart::keine, so the caller needs to
    // look only at the kind.
    antwort.ja = false;
    EXPECT_EQ(pruefeEinlesedatei("alt.inh", antwort).art, ty_Einleseart::keine);
}

// Source and destination are the same set, so the reading has to end with the two entries present
// at the start and must not go on to the ones it adds itself. The copies get the next free numbers
// of the day, 3 and 4.
TEST_F(EinlesenTest, EinSatzInSichSelbstEingelesenVerdoppeltSich) {
    fuegeEin(*datei, 1, 2, "eins", 2);
    fuegeEin(*datei, 1, 2, "zwei");
    // Closing and reopening puts both entries into the file before its bytes are taken for the
    // later comparison.
    datei->schliesse();
    datei = oeffne("TAGMERK");
    const auto inh = liesDateiBytes("TAGMERK.INH");
    ty_Einlesebericht bericht;
    liesSatzEin(*datei, "TAGMERK.INH", antwort, bericht);
    EXPECT_EQ(alleEintraege(*datei), (Liste{"1.2.#1 eins", "1.2.#2 zwei", "1.2.#3 eins", "1.2.#4 zwei"}));
    EXPECT_EQ(bericht.eingelesen, 2);
    // Both entries are found to be present already, yet they are read in, because the report was
    // not told to leave duplicates out.
    EXPECT_EQ(bericht.vorhanden, 2);
    // 31.1. is one day before 1.2. and so within the two days of notice given to "eins". Its copy
    // keeps the notice and appears too; "zwei" has none.
    EXPECT_EQ(angekuendigt(*datei, 31, 1), (Liste{"eins", "eins"}));
    EXPECT_EQ(liesDateiBytes("TAGMERK.INH"), inh);  // the source is only read
    EXPECT_TRUE(antwort.fragen.empty());
}

TEST_F(EinlesenTest, DtnDateiWirdGeschriebenUndEingelesen) {
    // An entry's resource name is day, month and number without a separator: 1.11. and 11.1. both
    // give "111" followed by the number 1. The entries must still arrive with their own dates and
    // texts.
    const std::vector<ty_Dtneintrag> eintraege = {
        {1, 11, "Allerheiligen", 3, bdHochfest, brKatholisch},
        {11, 1, "Elf eins", 0, bdHistorisch, brAllgemein},  // same resource name as 1.11 with number 1
        {1, 11, "Zweiter am 1.11.", 0, bdGedenktag, brEvangelisch},
        {15, 7, "Pessach", 1, bdFest, brJuedisch},
    };
    schreibeDtn("TAGE.DTN", eintraege);
    ty_Einlesebericht bericht;
    ASSERT_TRUE(liesEin(*datei, {ty_Einleseart::dtn, "TAGE.DTN"}, antwort, bericht));
    EXPECT_EQ(bericht.eingelesen, 4);
    EXPECT_EQ(antwort.arbeit, 1);
    // The set is ordered by month, then day, whatever the order in the file. The two entries of
    // 1.11. are told apart by their numbers.
    EXPECT_EQ(alleEintraege(*datei),
              (Liste{"11.1.#1 Elf eins", "15.7.#1 Pessach", "1.11.#1 Allerheiligen", "1.11.#2 Zweiter am 1.11."}));
    datei->geheZumAnfang();
    // One step from the start leads past 11.1. to the second entry, Pessach.
    datei->naechster();
    const ty_Gedenktag& pessach = datei->aktuell();
    EXPECT_EQ(pessach.bereich, brJuedisch);
    EXPECT_EQ(pessach.bedeutung, bdFest);
    EXPECT_EQ(pessach.vorausTage, 1);
    // The entries written above carry no years, so the reader supplies the full range, from 3 to
    // letztesJahrDesBereichs.
    EXPECT_EQ(pessach.vonJahr, 3);
    EXPECT_EQ(pessach.bisJahr, letztesJahrDesBereichs);
    EXPECT_EQ(pessach.danachLoeschen, 0);
    EXPECT_EQ(angekuendigt(*datei, 14, 7), Liste{"Pessach"});
    // A text of 51 characters is refused with an exception instead of being cut.
    EXPECT_THROW(schreibeDtn("X.DTN", std::vector<ty_Dtneintrag>{{1, 1, std::string(51, 'x'), 0, 0, 0}}),
                 ty_Streamfehler);
}

// Writes a resource file by hand: the list names keys whose entries may be missing.
void schreibeRoh(const std::string& name, bool mitListe, bool mitEintrag, const std::string& tag = "3") {
    registriereGedenktypen();
    auto datei = TResourceFile::erzeuge(name);
    ty_Einleseliste liste;
    liste.insert(std::make_unique<ty_Einleseschluessel>(tag, "5", 1));
    // With the default day the entry is stored under "35" followed by the byte 1, matching the key
    // of day 3, month 5, number 1 in the list.
    if (mitEintrag) datei->put(ty_Einleseeintrag(tag, "5", 1, "Text", "2", 0, 0), tag + "5\x01");
    if (mitListe) datei->put(liste, "Liste");
    else datei->put(ty_Text("kein"), "Anderes");
    datei->flush();
}

// Read in a second time as the program does it: the question tells how many entries the set holds
// already, Yes leaves them out, No reads them in again; a day its month never has is counted.
TEST_F(EinlesenTest, DoppelteWerdenErfragt) {
    schreibeDtn("TAGE.DTN", std::vector<ty_Dtneintrag>{{1, 11, "Allerheiligen", 3, bdHochfest, brKatholisch},
                                                       {15, 7, "Pessach", 1, bdFest, brJuedisch},
                                                       {31, 4, "Nie", 0, bdFest, brAllgemein}});
    // The set starts empty, so the first pass asks nothing and reads two entries. The second
    // answers Yes and stays at two, the third answers No and ends at four.
    for (const bool ja : {true, true, false}) {
        antwort.ja = ja;
        antwort.fragen.clear();
        const int32_t vorher = datei->anzahl();
        ty_Einlesebericht bericht;
        bericht.doppelteErfragen = true;
        ASSERT_TRUE(liesEin(*datei, {ty_Einleseart::dtn, "TAGE.DTN"}, antwort, bericht));
        // The 31st of April is counted in the last slot on every pass. It is not among the
        // duplicates, so the question speaks of two entries and not three.
        EXPECT_EQ(bericht.uebersprungen, (std::array<int32_t, anzahlMaengel>{0, 0, 0, 0, 1}));
        if (vorher == 0) {
            EXPECT_TRUE(antwort.fragen.empty());
            EXPECT_EQ(bericht.eingelesen, 2);
            continue;
        }
        EXPECT_EQ(antwort.fragen, Liste{"\x03" + gibDoppeltfrage(2)});
        EXPECT_EQ(bericht.vorhanden, 2);
        EXPECT_EQ(datei->anzahl(), vorher + (ja ? 0 : 2)) << ja;
        EXPECT_EQ(bericht.gibVorhandenText(), ja ? "2 Einträge waren schon im Satz und wurden ausgelassen."_cp
                                                 : "2 Einträge waren schon im Satz und wurden trotzdem eingelesen."_cp);
    }
    EXPECT_EQ(gibDoppeltfrage(2), "2 Einträge sind schon im Satz: auslassen?"_cp);
}

// A damaged file must be refused as a whole: one message, no entry added and the set not marked as
// changed. A list that names an entry the file lacks is such damage too.
TEST_F(EinlesenTest, BeschaedigteDtnDateienGebenEineMeldungUndAendernNichts) {
    schreibeDateiBytes("KEINE.DTN", {'M', 'Z', 0, 1, 2, 3});
    schreibeRoh("OHNELISTE.DTN", false, true);
    schreibeRoh("OHNEEINTRAG.DTN", true, false);
    struct Fall {
        const char* name;
        const char* meldung;
    };
    for (Fall f : {Fall{"KEINE.DTN", "Die Datei KEINE.DTN ist beschädigt oder keine Datei mit Gedenktagen."},
                   Fall{"OHNELISTE.DTN", "keine Liste"}, Fall{"OHNEEINTRAG.DTN", "der Gedenktag 3.5. fehlt"}}) {
        antwort.hinweise.clear();
        ty_Einlesebericht bericht;
        EXPECT_FALSE(liesDtnEin(*datei, f.name, antwort, bericht)) << f.name;
        ASSERT_EQ(antwort.hinweise.size(), 1u) << f.name;
        EXPECT_NE(antwort.hinweise[0].find(utf8ZuCp437(f.meldung)), std::string::npos) << antwort.hinweise[0];
        EXPECT_EQ(datei->anzahl(), 0);
    }
    EXPECT_FALSE(datei->inhalte().geaendert());

    // Random damage of a good file: all of it is read in, or nothing and a message.
    std::vector<ty_Dtneintrag> gut;
    // Days run from 1 to 28 and so exist in every month; no entry of the undamaged file is skipped
    // for its date.
    for (int i = 0; i < 20; ++i) gut.push_back({1 + i % 28, 1 + i % 12, "Tag " + std::to_string(i), i % 5, 1, 0});
    schreibeDtn("GUT.DTN", gut);
    const auto heil = liesDateiBytes("GUT.DTN");
    // The fixed seed makes every run damage the same bytes, so a failing case can be repeated by
    // its number.
    std::mt19937 zufall(99);
    for (int fall = 0; fall < 300; ++fall) {
        auto kaputt = heil;
        // Every third case cuts the file to a random shorter length, possibly to nothing. The
        // others change one to four bytes, and since the XOR value is never 0, each such step
        // really alters its byte.
        if (fall % 3 == 0) {
            kaputt.resize(zufall() % kaputt.size());
        } else {
            for (int i = 0; i < 1 + fall % 4; ++i) kaputt[zufall() % kaputt.size()] ^= uint8_t(1 + zufall() % 255);
        }
        schreibeDateiBytes("KAPUTT.DTN", kaputt);
        // Taken anew for each case, because files whose damage does no harm are read in and the
        // set grows during the loop.
        const int32_t vorher = datei->anzahl();
        antwort.hinweise.clear();
        ty_Einlesebericht bericht;
        const bool gelesen = liesDtnEin(*datei, "KAPUTT.DTN", antwort, bericht);
        EXPECT_EQ(gelesen, antwort.hinweise.empty());
        // The count may also stay the same after a successful reading, for instance when the
        // entries that were left had to be skipped. What must not happen is a growing count
        // together with a failure.
        EXPECT_TRUE(datei->anzahl() == vorher || (gelesen && datei->anzahl() > vorher)) << fall;
    }
}

// Every entry read in passes the checks of the memorial-day window; what fails is counted by its
// reason, the rest read in. Entries the set holds already are counted and, on request, left out.
TEST_F(EinlesenTest, EintraegeWerdenGeprueftUndDoppelteGezaehlt) {
    struct Fall {
        int32_t tag, monat;
        int16_t bereich;
        int32_t voraus, von, bis;
        int16_t bedeutung;
        ty_Eintragsmangel mangel;
    };
    // The rows lie on both sides of each limit: notice from 0 to 99 days, years from 3 to 9999.
    // Whether a day can exist depends on the area: 29.13. is valid for brJuedisch, while month 13
    // for brAllgemein is a wrong date. 29.2. passes because leap years have it, but 31.4. never
    // comes.
    const Fall faelle[] = {
        {1, 1, brAllgemein, 0, 3, 9999, bdGeburtstag, ty_Eintragsmangel::keiner},
        {30, 12, brIslamisch, 99, 3, 9999, bdFest, ty_Eintragsmangel::keiner},
        {29, 13, brJuedisch, 5, 5000, 9999, bdFest, ty_Eintragsmangel::keiner},
        {29, 2, brAllgemein, 0, 3, 9999, bdGeburtstag, ty_Eintragsmangel::keiner},
        {31, 12, brIslamisch, 0, 3, 9999, bdFest, ty_Eintragsmangel::nieImMonat},
        {30, 13, brJuedisch, 0, 3, 9999, bdFest, ty_Eintragsmangel::nieImMonat},
        {31, 4, brKatholisch, 0, 3, 9999, bdFest, ty_Eintragsmangel::nieImMonat},
        {1, 13, brAllgemein, 0, 3, 9999, bdGeburtstag, ty_Eintragsmangel::datum},
        {0, 5, brAllgemein, 0, 3, 9999, bdGeburtstag, ty_Eintragsmangel::datum},
        {32, 5, brAllgemein, 0, 3, 9999, bdGeburtstag, ty_Eintragsmangel::datum},
        {1, 5, brAllgemein, 100, 3, 9999, bdGeburtstag, ty_Eintragsmangel::voraus},
        {1, 5, brAllgemein, -1, 3, 9999, bdGeburtstag, ty_Eintragsmangel::voraus},
        {1, 5, brAllgemein, 0, 2, 9999, bdGeburtstag, ty_Eintragsmangel::jahre},
        {1, 5, brAllgemein, 0, 3, 10000, bdGeburtstag, ty_Eintragsmangel::jahre},
        {1, 5, 9, 0, 3, 9999, bdGeburtstag, ty_Eintragsmangel::art},
        {1, 5, brAllgemein, 0, 3, 9999, -1, ty_Eintragsmangel::art},
    };
    for (const Fall& f : faelle) {
        ty_Gedenktag e(f.tag, f.monat, 0);
        e.bereich = f.bereich;
        e.vorausTage = f.voraus;
        e.vonJahr = f.von;
        e.bisJahr = f.bis;
        e.bedeutung = f.bedeutung;
        EXPECT_EQ(pruefeEintrag(e), f.mangel)
            << f.tag << "." << f.monat << " " << f.voraus << " " << f.von << "-" << f.bis;
    }

    // An older set whose records the window would refuse (changed in the file itself).
    datei.reset();
    {
        auto quelle = oeffne("QUELLE");
        for (const char* text : {"gut", "laut", "alt", "fremd"}) fuegeEin(*quelle, 1, 3, text);
        quelle->schliesse();
    }
    auto inh = liesDateiBytes("QUELLE.INH");
    // Overwrites a field in record satz, counted from 0 with 287 bytes each, low byte first. For
    // example, setze(3, 281, 9, 2) writes 9 and 0 at 3 * 287 + 281 = 1142 and 1143. Record 0,
    // "gut", stays as it was.
    auto setze = [&](std::size_t satz, std::size_t stelle, uint32_t wert, int laenge) {
        for (int k = 0; k < laenge; ++k) inh[satz * 287 + stelle + std::size_t(k)] = uint8_t(wert >> (8 * k));
    };
    setze(1, 265, 0xFFFF, 4);  // the advance notice that would give 65535 references
    setze(2, 269, 2, 4);       // from the year 2
    setze(3, 281, 9, 2);       // an area beyond the table
    schreibeDateiBytes("QUELLE.INH", inh);
    auto idx = liesDateiBytes("QUELLE.IDX");
    idx.resize(3236);  // as written before the group's state was kept
    schreibeDateiBytes("QUELLE.IDX", idx);

    datei = oeffne("TAGMERK");
    // The same day and text as the one sound entry of the source, so that this entry counts as a
    // duplicate.
    fuegeEin(*datei, 1, 3, "gut");
    ty_Einlesebericht bericht;
    liesSatzEin(*datei, "QUELLE.INH", antwort, bericht);
    EXPECT_EQ(bericht.eingelesen, 1);
    EXPECT_EQ(bericht.vorhanden, 1);
    // "laut", "alt" and "fremd" each fail for one reason. The slots for an invalid date and for a
    // day its month never has stay 0, and the text below leaves out reasons with a count of 0.
    EXPECT_EQ(bericht.uebersprungen, (std::array<int32_t, anzahlMaengel>{1, 0, 1, 1, 0}));
    EXPECT_EQ(bericht.gibUebersprungText(),
              "3 Einträge übersprungen: 1 mit ungültiger Bedeutung oder ungültigem Bereich, "
              "1 mit mehr als 99 Tagen Ankündigung, 1 mit Jahren außerhalb von 3 bis 9999."_cp);
    EXPECT_EQ(alleEintraege(*datei), (Liste{"1.3.#1 gut", "1.3.#2 gut"}));

    ty_Einlesebericht ohne;
    ohne.ohneDoppelte = true;
    liesSatzEin(*datei, "QUELLE.INH", antwort, ohne);
    EXPECT_EQ(ohne.eingelesen, 0);
    // The set holds "gut" twice by now, but the count is of entries in the source that are present
    // already, not of their matches.
    EXPECT_EQ(ohne.vorhanden, 1);
    EXPECT_EQ(datei->anzahl(), 2);

    // A ".DTN" entry without a valid day is left out; the file is no failure.
    schreibeRoh("TAGNULL.DTN", true, true, "x");
    ty_Einlesebericht dtn;
    // The day "x" is no number. The entry is skipped and counted, while the reading itself still
    // succeeds.
    EXPECT_TRUE(liesDtnEin(*datei, "TAGNULL.DTN", antwort, dtn));
    EXPECT_EQ(dtn.gibUebersprungText(), "1 Eintrag übersprungen: 1 mit ungültigem Tag oder Monat."_cp);
    EXPECT_EQ(datei->anzahl(), 2);
}

// --- the five small stream types

template <class T>
std::unique_ptr<T> zurueck(const TStreamable& objekt) {
    TMemoryStream s;
    s.put(objekt);
    // Writing leaves the position behind the object; it must go back to the start before the
    // object can be read.
    s.setzePosition(0);
    auto geladen = s.getAs<T>();
    EXPECT_TRUE(s.ok()) << s.fehlertext();
    return geladen;
}

TEST(DatenobjekteTest, GespeichertUndGeladenGleich) {
    registriereGedenktypen();
    // The zero byte in the middle shows that the data are stored by length and do not end at the
    // first zero.
    const auto satz = zurueck<ty_Datensatz>(ty_Datensatz("Schlüssel"_cp, {'a', 0, 'b'}));
    ASSERT_NE(satz, nullptr);
    EXPECT_EQ(satz->schluessel(), "Schlüssel"_cp);
    EXPECT_EQ(satz->daten(), (std::vector<char>{'a', 0, 'b'}));
    EXPECT_EQ(zurueck<ty_Text>(ty_Text("Hallo"))->gibText(), "Hallo");
    ty_Wortliste woerter(';');
    woerter.haengeAn("rot");
    woerter.haengeAn("grün"_cp);
    const auto w = zurueck<ty_Wortliste>(woerter);
    // Each word is followed by the separator, the last one too.
    EXPECT_EQ(w->gibText(), "rot;grün;"_cp);
    EXPECT_EQ(w->trenner(), ';');
    ty_Datensatzliste liste;
    liste.insert(std::make_unique<ty_Datensatz>("b", std::vector<char>{'2'}));
    liste.insert(std::make_unique<ty_Datensatz>("a", std::vector<char>{'1'}));
    const auto l = zurueck<ty_Datensatzliste>(liste);
    ASSERT_EQ(l->count(), 2);
    // Inserted as "b", "a" but found as "a", "b": the list is kept in order of its keys.
    EXPECT_EQ(l->at(0)->schluessel(), "a");
    EXPECT_EQ(l->indexOf("b"), 1);
    // The stored form of a text buffer: capacity, then the whole block.
    ty_Textpuffer puffer("abc");
    TMemoryStream s;
    puffer.store(s);
    // Capacity 4 for three characters and one extra byte, stored as 4, 0 with the low byte first.
    // The block itself begins with the length 3, followed by the characters.
    EXPECT_EQ(s.daten(), (std::vector<char>{4, 0, 3, 'a', 'b', 'c'}));
}

// The capacity is the text's length plus one: 11 characters give 12, and "kurz" gives 5 once the
// buffer is shrunk. A shorter text alone does not reduce it, and appending nine characters to the
// four enlarges it to 14.
TEST(DatenobjekteTest, TextpufferBehaeltSeinenBlockWennDerTextPasst) {
    ty_Textpuffer puffer("langer Text");
    EXPECT_EQ(puffer.kapazitaet(), 12);
    puffer.setzeText("kurz");
    EXPECT_EQ(puffer.kapazitaet(), 12);
    EXPECT_EQ(puffer.gibText(), "kurz");
    puffer.verkleinere();
    EXPECT_EQ(puffer.kapazitaet(), 5);
    puffer.haengeAn(" und mehr");
    EXPECT_EQ(puffer.gibText(), "kurz und mehr");
    EXPECT_EQ(puffer.kapazitaet(), 14);
    EXPECT_TRUE(puffer.enthaelt("und"));
    ty_Wortliste woerter(',', ",rot,gruen,");
    EXPECT_TRUE(woerter.enthaelt("rot"));
    // Only whole words between separators count, so the beginning of "rot" is not found.
    EXPECT_FALSE(woerter.enthaelt("ro"));
    EXPECT_EQ(ty_Text("a").vergleiche(ty_Text("b")), -1);
    // The comparison goes by the text, so different text types with the same content are equal.
    EXPECT_EQ(ty_Text("b").vergleiche(ty_Textpuffer("b")), 0);
}

// Turns each line into a key without data. The destructor counts through a reference, because the
// object is handed over and can't be asked afterwards; the counter must outlive it.
class Sammler : public ty_Zeilenverarbeiter {
public:
    explicit Sammler(int& entsorgt) : entsorgt_(entsorgt) {}
    ~Sammler() override { ++entsorgt_; }
    void verarbeite(ty_Datensatzliste& liste, std::string_view zeile) override {
        liste.insert(std::make_unique<ty_Datensatz>(std::string(zeile), std::vector<char>{}));
    }

private:
    int& entsorgt_;
};

TEST(DatenobjekteTest, DatensatzlisteLiestEineTextdateiZeilenweise) {
    ty_Testverzeichnis verzeichnis;
    // The last line has no line end and must still be delivered. The keys compared below also show
    // that the line ends are removed before verarbeite gets a line.
    const std::string text = "zwei\r\neins\r\ndrei";
    schreibeDateiBytes("ZEILEN.TXT", std::vector<uint8_t>(text.begin(), text.end()));
    ty_Datensatzliste liste;
    liste.insert(std::make_unique<ty_Datensatz>("alt", std::vector<char>{}));
    int entsorgt = 0;
    EXPECT_TRUE(liste.liesTextdatei("zeilen.txt", std::make_unique<Sammler>(entsorgt), true));
    EXPECT_EQ(entsorgt, 1);
    // Three and not four: with true as last argument the old entry "alt" is gone before the lines
    // are added.
    ASSERT_EQ(liste.count(), 3);
    EXPECT_EQ(liste.at(0)->schluessel(), "drei");
    EXPECT_EQ(liste.at(2)->schluessel(), "zwei");
    // A missing file leaves the list as it was, even though clearing was requested, so the file
    // has to be found before the list is emptied. The processor is destroyed in this case as well.
    EXPECT_FALSE(liste.liesTextdatei("fehlt.txt", std::make_unique<Sammler>(entsorgt), true));
    EXPECT_EQ(entsorgt, 2);
    EXPECT_EQ(liste.count(), 3);
}

}  // namespace
