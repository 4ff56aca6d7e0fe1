// The tool with memorial-day sets: lists in templates, the overview, reading in, refusals and
// damaged sets, run as a program on a fixed day.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <algorithm>
#include <array>
#include <cstdio>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dos/dateischreiben.h"
#include "gedenksaetze.h"
#include "lauf.h"
#include "memorial/einlesen.h"
#include "testverzeichnis.h"
#include "text/werkzeug.h"

namespace fs = std::filesystem;

namespace {

// Fixture that runs the program on a fixed day with a temporary directory for its files. Tests put
// sets and templates there, call tool() with bare file names, and compare exit status, both
// outputs and often the state of the whole directory.
class Gedenktage : public ::testing::Test {
protected:
    // Skipping in SetUp also keeps the test body from running; without faketime the announcements
    // would depend on the real date.
    void SetUp() override {
        if (!faketimeVorhanden()) GTEST_SKIP() << "faketime fehlt";
    }

    // Saturday 1 March 2025 = 1 Adar 5785 = 1 Ramadan 1446.
    Lauf tool(const std::vector<std::string>& argumente) {
        return starte("2025-03-01 08:30:00", argumente, verzeichnis_);
    }
    // Creates the file or replaces its whole content; binary, so that damaged index files arrive
    // byte for byte.
    void schreibe(const std::string& name, const std::string& inhalt) {
        std::ofstream(verzeichnis_ / name, std::ios::binary) << inhalt;
    }
    std::string pfad(const std::string& name) const { return (verzeichnis_ / name).string(); }

    // Declared before `verzeichnis_`, which is initialised from it.
    ty_Tempverzeichnis verzeichnisOrt_{"tagmerk_text"};
    const fs::path verzeichnis_ = verzeichnisOrt_.pfad();
};

// The fields are day, month, text, days of notice, area, kind, first and last year; what is left
// out shows up as a general birthday from 3 to 9999. The area also chooses the calendar: month 6
// is Adar for a Jewish entry, month 9 Ramadan for an Islamic one. The overview tests expect the
// order used here.
const std::vector<Eintrag> kMaerz = {
    {1, 3, "Anna", 2},
    {1, 3, "Konzil von Trient", 0, brKatholisch, bdHistorisch},
    {1, 3, "Vergangen", 1, brAllgemein, bdGeburtstag, 3, 2024},
    {3, 3, "Zahnarzt", 2, brAllgemein, bdPersoenlich},
    {1, 6, "Rosch Chodesch Adar", 0, brJuedisch, bdGedenktag},
    {14, 6, "Purim", 14, brJuedisch, bdFest},
    {1, 9, "Beginn des Fastenmonats", 0, brIslamisch, bdGedenktag},
};

// A line with a list field is repeated for each entry and vanishes when there is none; the heading
// appears only if something is announced. The "|" makes the blank before an empty $Bereich$
// visible, and "---" ends each page, which the page comparison below relies on for cutting.
constexpr const char* kListenvorlage =
    "$Wochentag$, $Tag$.$Monat$.$Jahr$\n"
    "$Gedenktag.heute$* $Bedeutung$$Beschreibung$ $Bereich$|\n"
    "$Gedenktag.bald.Überschrift$Demnächst:\n"
    "$Gedenktag.bald$  $Gedenktag.Tag$.$Gedenktag.Monat$. $Bedeutung$$Beschreibung$\n"
    "$Gedenktag.heute.jüdisch$* $Beschreibung$ $Bereich$|\n"
    "$Gedenktag.bald.jüdisch$  $Gedenktag.Tag$. $Gedenktag.Monat$: $Bedeutung$$Beschreibung$\n"
    "$Gedenktag.heute.islamisch$* $Beschreibung$ $Bereich$|\n"
    "---";

TEST_F(Gedenktage, ListenDerVorlageFuerTageMitUndOhneEintraege) {
    baueSatz(verzeichnis_, "TAGE", kMaerz);
    schreibe("t.zkr", kListenvorlage);
    // The range begins one day before the fixed day, so each page must be reckoned from its own
    // date. The dentist on 3 March has two days of notice and is missing on 28 February, three
    // days ahead. Purim, 14 Adar, is 14 March; its 14 days of notice begin exactly on 28 February.
    const Lauf lauf = tool({"vorlage", "t.zkr", "--daten", "TAGE", "28.2.2025", "--bis", "4.3.2025"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    // "Vergangen" ended in 2024: neither listed nor announced. Purim is announced from 30
    // Schebat on, in the Jewish list only.
    EXPECT_EQ(lauf.aus,
              "Freitag, 28.2.2025\n"
              "Demnächst:\n"
              "  1.3. Geburtstag von Anna\n"
              "  14. Adar: Fest: Purim\n"
              "---\n"
              "Samstag, 1.3.2025\n"
              "* Geburtstag von Anna |\n"
              "* Historisch: Konzil von Trient (kath.) |\n"
              "Demnächst:\n"
              "  3.3. Zahnarzt\n"
              "* Rosch Chodesch Adar (jüd.) |\n"
              "  14. Adar: Fest: Purim\n"
              "* Beginn des Fastenmonats (islam.) |\n"
              "---\n"
              "Sonntag, 2.3.2025\n"
              "Demnächst:\n"
              "  3.3. Zahnarzt\n"
              "  14. Adar: Fest: Purim\n"
              "---\n"
              "Montag, 3.3.2025\n"
              "* Zahnarzt |\n"
              "  14. Adar: Fest: Purim\n"
              "---\n"
              "Dienstag, 4.3.2025\n"
              "  14. Adar: Fest: Purim\n"
              "---\n");
}

// A one-day page reads its lists from the open set, a range from the entries read into memory
// first: each day's page is the same either way, also under another anniversary rule.
TEST_F(Gedenktage, EinzelneTagesseiteGleichDerSeiteImBereich) {
    baueSatz(verzeichnis_, "TAGE", kMaerz);
    schreibe("t.zkr", kListenvorlage);
    // The empty list stands for the rule used by default; the other one is appended alike to the
    // range and to the single pages.
    for (const std::vector<std::string>& regel : {std::vector<std::string>{}, {"--jahrestage", "jahrzeit"}}) {
        std::vector<std::string> bereich = {"vorlage", "t.zkr", "--daten", "TAGE", "28.2.2025", "--bis", "4.3.2025"};
        bereich.insert(bereich.end(), regel.begin(), regel.end());
        const Lauf lauf = tool(bereich);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        std::string rest = lauf.aus;
        for (const std::string tag : {"28.2.2025", "1.3.2025", "2.3.2025", "3.3.2025", "4.3.2025"}) {
            // The 4 is the length of "---\n", so the page includes its closing line.
            const std::size_t ende = rest.find("---\n") + 4;
            std::vector<std::string> einzeln = {"vorlage", "t.zkr", "--daten", "TAGE", tag};
            einzeln.insert(einzeln.end(), regel.begin(), regel.end());
            const Lauf seite = tool(einzeln);
            EXPECT_EQ(seite.status, 0) << seite.fehler;
            EXPECT_EQ(seite.aus, rest.substr(0, ende)) << tag << ::testing::PrintToString(regel);
            // Dropping the compared page puts the next day's page at the front, so the days must
            // be visited in the order of the range.
            rest.erase(0, ende);
        }
        // Nothing may be left over: the range holds exactly the five pages.
        EXPECT_EQ(rest, "");
    }
}

TEST_F(Gedenktage, OhneDatenDerSatzTagmerkDesVerzeichnisses) {
    // The full stop on a line of its own is printed even when the list is empty, so an empty list
    // can be told from a page that was not made.
    schreibe("t.zkr", "$Gedenktag.heute$$Beschreibung$\n.");
    // Without --daten a missing set is no error, only an empty list; a missing set that is named
    // is refused, as the damaged sets below show.
    EXPECT_EQ(tool({"vorlage", "t.zkr"}).aus, ".\n");
    // Without an index TAGMERK.INH is not looked at.
    schreibe("TAGMERK.INH", std::string(287, 'x'));
    EXPECT_EQ(tool({"vorlage", "t.zkr"}).aus, ".\n");
    // Clears the way for a proper set of the same name.
    fs::remove(verzeichnis_ / "TAGMERK.INH");

    // The name is in small letters here, and the tool has to find the set all the same.
    baueSatz(verzeichnis_, "tagmerk", {{1, 3, "Hochzeitstag"}});
    EXPECT_EQ(tool({"vorlage", "t.zkr"}).aus, "Hochzeitstag\n.\n");
    EXPECT_EQ(tool({"uebersicht"}).aus, " 1. 3. Hochzeitstag\n");
}

TEST_F(Gedenktage, LesendeBefehleAendernKeineDatei) {
    baueSatz(verzeichnis_, "TAGE", kMaerz);
    baueSatz(verzeichnis_, "TAGMERK", {{2, 3, "Otto", 5}});
    // A set that was closed without ever holding an entry: empty files, no index.
    schreibe("LEER.INH", "");
    schreibe("LEER.VRS", "");
    schreibe("t.zkr", kListenvorlage);
    // Has to come after the last file is written and before the state is taken, since both are the
    // baseline for every call below.
    datiereZurueck(verzeichnis_);
    // The state covers the names as well as the contents, so a working file left behind would fail
    // the comparison just as a changed set would.
    const Verzeichnisstand vorher = gibStand(verzeichnis_);

    // The calls cover a whole year of pages, a single day, a set named in small letters, the
    // default set and the set with empty files.
    const std::vector<std::vector<std::string>> aufrufe = {
        {"vorlage", "t.zkr", "--daten", "TAGE", "1.1.2025", "--bis", "31.12.2025"},
        {"vorlage", "t.zkr", "--daten", "tage", "1.3.2025"},
        {"vorlage", "t.zkr"},
        {"vorlage", "t.zkr", "--daten", "LEER"},
        {"uebersicht", "--daten", "TAGE", "--optionen", "15"},
        {"uebersicht"},
        {"uebersicht", "--daten", "LEER"},
    };
    for (const auto& aufruf : aufrufe) {
        const Lauf lauf = tool(aufruf);
        EXPECT_EQ(lauf.status, 0) << ::testing::PrintToString(aufruf) << lauf.fehler;
        // Checked after each call, not once at the end, so a failure names the call that changed
        // something.
        EXPECT_EQ(gibStand(verzeichnis_), vorher) << ::testing::PrintToString(aufruf);
    }
    // An empty set gives an empty overview, not a message.
    EXPECT_EQ(tool({"uebersicht", "--daten", "LEER"}).aus, "");
}

// The option number is a sum: 1 chooses the entries of the civil calendar, 2 the Jewish and 4 the
// Islamic ones, and 8 adds the details. Without the option all three groups are printed in short
// form. So 9 = 1 + 8 is the civil entries with details, while 8 alone chooses no entries and
// prints nothing.
TEST_F(Gedenktage, UebersichtNachOptionen) {
    baueSatz(verzeichnis_, "TAGE", kMaerz);
    struct Fall {
        std::vector<std::string> optionen;
        const char* text;
    };
    // "Vergangen" is listed although its last year is 2024: unlike the template lists, the
    // overview does not filter by year.
    const Fall faelle[] = {
        {{},
         " 1. 3. Anna\n 1. 3. Konzil von Trient\n 1. 3. Vergangen\n 3. 3. Zahnarzt\n"
         " 1. Adar Rosch Chodesch Adar\n14. Adar Purim\n 1. Ramadan Beginn des Fastenmonats\n"},
        {{"--optionen", "2"}, " 1. Adar Rosch Chodesch Adar\n14. Adar Purim\n"},
        {{"--optionen", "4"}, " 1. Ramadan Beginn des Fastenmonats\n"},
        {{"--optionen", "8"}, ""},
        {{"--optionen", "0"}, ""},
        {{"--optionen", "9"},
         " 1. 3. Anna\n  Geburtstag (allgemein)\n  Anzeigen von    3 bis 9999, nicht löschen, 2 Tage vorher ankündigen.\n\n"
         " 1. 3. Konzil von Trient\n  Historisches Ereignis (katholisch)\n"
         "  Anzeigen von    3 bis 9999, nicht löschen, 0 Tage vorher ankündigen.\n\n"
         " 1. 3. Vergangen\n  Geburtstag (allgemein)\n"
         "  Anzeigen von    3 bis 2024, nicht löschen, 1 Tag vorher ankündigen.\n\n"
         " 3. 3. Zahnarzt\n  Persönlicher Tag (allgemein)\n"
         "  Anzeigen von    3 bis 9999, nicht löschen, 2 Tage vorher ankündigen.\n\n"},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> argumente{"uebersicht", "--daten", "TAGE"};
        argumente.insert(argumente.end(), f.optionen.begin(), f.optionen.end());
        const Lauf lauf = tool(argumente);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.aus, f.text) << ::testing::PrintToString(f.optionen);
    }
}

TEST_F(Gedenktage, EinlesenEinesSatzesAuchInSichSelbst) {
    baueSatz(verzeichnis_, "QUELLE", kMaerz);
    datiereZurueck(verzeichnis_);
    // Taken while only the source exists, so that its files can be compared one by one after the
    // target has been added.
    const Verzeichnisstand quelle = gibStand(verzeichnis_);

    // The source is named in small letters and the target does not exist yet; reading in has to
    // find the one and create the other.
    const Lauf neu = tool({"einlesen", "quelle.inh", "--daten", "ZIEL"});
    EXPECT_EQ(neu.status, 0) << neu.fehler;
    EXPECT_EQ(neu.aus, "7 Gedenktage eingelesen.\n");
    EXPECT_EQ(neu.fehler, "");
    const Verzeichnisstand nachher = gibStand(verzeichnis_);
    for (const auto& [name, stand] : quelle) EXPECT_EQ(nachher.at(name), stand) << name;
    // The new set has its three files and no working copy is left.
    EXPECT_EQ(nachher.size(), quelle.size() + 3);
    for (const char* name : {"ZIEL.IDX", "ZIEL.INH", "ZIEL.VRS"}) EXPECT_TRUE(nachher.count(name)) << name;

    // With 15 all entries and their details are compared; the template run below adds the
    // announcements, which the overview does not work out.
    EXPECT_EQ(tool({"uebersicht", "--daten", "ZIEL", "--optionen", "15"}).aus,
              tool({"uebersicht", "--daten", "QUELLE", "--optionen", "15"}).aus);
    schreibe("t.zkr", kListenvorlage);
    EXPECT_EQ(tool({"vorlage", "t.zkr", "--daten", "ZIEL", "28.2.2025", "--bis", "4.3.2025"}).aus,
              tool({"vorlage", "t.zkr", "--daten", "QUELLE", "28.2.2025", "--bis", "4.3.2025"}).aus);

    // Source and target are the same set. The reading must stop at the seven entries present at
    // the start and not run on into those it is adding.
    const Lauf doppelt = tool({"einlesen", "ZIEL.INH", "--daten", "ZIEL"});
    // Duplicates are reported but still read in, so the set now holds 14 entries; the option 4
    // shows it by the one Islamic entry standing there twice.
    EXPECT_EQ(doppelt.aus, "7 Gedenktage eingelesen.\n7 Einträge waren schon im Satz.\n");
    EXPECT_EQ(tool({"uebersicht", "--daten", "ZIEL", "--optionen", "4"}).aus,
              " 1. Ramadan Beginn des Fastenmonats\n 1. Ramadan Beginn des Fastenmonats\n");
    // A retrying script no longer doubles every entry.
    const Lauf ohne = tool({"einlesen", "QUELLE.INH", "--daten", "ZIEL", "--ohne-doppelte"});
    EXPECT_EQ(ohne.status, 0) << ohne.fehler;
    // Seven are reported, not fourteen: the entries of the source are counted, not their copies in
    // the target.
    EXPECT_EQ(ohne.aus,
              "0 Gedenktage eingelesen.\n7 Einträge waren schon im Satz und wurden nicht noch einmal eingelesen.\n");
    EXPECT_EQ(tool({"uebersicht", "--daten", "ZIEL", "--optionen", "4"}).aus,
              " 1. Ramadan Beginn des Fastenmonats\n 1. Ramadan Beginn des Fastenmonats\n");
    // The option belongs to reading in; the overview rejects it as a wrong call.
    EXPECT_EQ(tool({"uebersicht", "--daten", "ZIEL", "--ohne-doppelte"}).status, 2);
}

TEST_F(Gedenktage, EinlesenEinerDtnDatei) {
    baueSatz(verzeichnis_, "ZIEL", {{2, 3, "Schon da"}});
    // Here the kind stands before the area, the other way round than in Eintrag. The umlaut is
    // stored in code page 437 and has to come out as UTF-8 in the overview.
    const std::vector<ty_Dtneintrag> eintraege = {
        {2, 3, utf8ZuCp437("Gründung"), 5, bdGedenktag, brLokal},
        {2, 3, "Zweiter am selben Tag", 0, bdNamenstag, brEvangelisch},
        {15, 7, "Pessach", 1, bdHochfest, brJuedisch},
    };
    schreibeDtn(pfad("TAGE.DTN"), eintraege);
    const Lauf lauf = tool({"einlesen", "tage.dtn", "--daten", "ZIEL"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "3 Gedenktage eingelesen.\n");
    // 11 = 1 + 2 + 8: civil and Jewish entries with details. Entries of the same day follow the
    // one already there in the order of the file, and as the file gives no years they hold from 3
    // to 9999.
    EXPECT_EQ(tool({"uebersicht", "--daten", "ZIEL", "--optionen", "11"}).aus,
              " 2. 3. Schon da\n  Geburtstag (allgemein)\n"
              "  Anzeigen von    3 bis 9999, nicht löschen, 0 Tage vorher ankündigen.\n\n"
              " 2. 3. Gründung\n  Gedenktag (lokal)\n"
              "  Anzeigen von    3 bis 9999, nicht löschen, 5 Tage vorher ankündigen.\n\n"
              " 2. 3. Zweiter am selben Tag\n  Namenstag (evangelisch)\n"
              "  Anzeigen von    3 bis 9999, nicht löschen, 0 Tage vorher ankündigen.\n\n"
              "15. Nisan Pessach\n  Hochfest (jüdisch)\n"
              "  Anzeigen von    3 bis 9999, nicht löschen, 1 Tag vorher ankündigen.\n\n");
    // The announcements were made as well.
    schreibe("t.zkr", "$Gedenktag.bald$$Gedenktag.Tag$.$Gedenktag.Monat$. $Beschreibung$\n.");
    // On 1 March only "Gründung" is announced, with five days of notice for 2 March; the other two
    // entries of that day have none.
    EXPECT_EQ(tool({"vorlage", "t.zkr", "--daten", "ZIEL"}).aus, "2.3. Gründung\n.\n");
}

TEST_F(Gedenktage, EinlesenVerweigertOhneEtwasZuAendern) {
    baueSatz(verzeichnis_, "QUELLE", {{1, 3, "Anna"}});
    baueSatz(verzeichnis_, "ZIEL", {{2, 3, "Otto"}});
    baueSatz(verzeichnis_, "LERNEN", {{3, 3, "Lektion"}});
    schreibe("MESZ.DTN", "S");
    schreibe("notiz.txt", "Anna 1.3.");
    schreibe("ZKR_TMP.INH", "");
    // An index that was lost: only the program can rebuild it, after asking.
    schreibe("OHNE.INH", std::string(287, '\0'));
    // The empty file is there so that the index is the only thing this set lacks.
    schreibe("OHNE.VRS", "");
    datiereZurueck(verzeichnis_);
    // Covers source, target and the bystanders, so a refused call may not even leave a new file
    // behind.
    const Verzeichnisstand vorher = gibStand(verzeichnis_);

    struct Fall {
        std::vector<std::string> argumente;
        int status;
        std::string fehler;
    };
    // Status 1 means that a file is missing, status 2 that the file named is not one to be read
    // in. A source that exists is reported as it is spelled on disk, "LERNEN.INH" for
    // "Lernen.Inh", whereas a target keeps the spelling of the call, "lernen.INH".
    const Fall faelle[] = {
        {{"einlesen", "fehlt.inh", "--daten", "ZIEL"}, 1, "Die Datei fehlt.inh existiert nicht.\n"},
        {{"einlesen", "mesz.dtn", "--daten", "ZIEL"}, 2, "Die Datei MESZ.DTN enthält keine Gedenktage.\n"},
        {{"einlesen", "notiz.txt", "--daten", "ZIEL"}, 2, "Die Datei notiz.txt enthält keine Gedenktage.\n"},
        {{"einlesen", "zkr_tmp.inh", "--daten", "ZIEL"},
         2,
         "Die Datei ZKR_TMP.INH dient nur der Datensicherheit. Sie kann nicht eingelesen werden.\n"},
        {{"einlesen", "Lernen.Inh", "--daten", "ZIEL"},
         2,
         "Die Datei LERNEN.INH ist nur für das Lernprogramm. Sie kann nicht eingelesen werden.\n"},
        {{"einlesen", "QUELLE.INH", "--daten", "lernen"},
         2,
         "Die Datei lernen.INH ist nur für das Lernprogramm. Sie kann nicht eingelesen werden.\n"},
        {{"einlesen", "QUELLE.INH", "--daten", "ZKR_TMP"},
         2,
         "Die Datei ZKR_TMP.INH dient nur der Datensicherheit. Sie kann nicht eingelesen werden.\n"},
        {{"einlesen", "QUELLE.INH", "--daten", "OHNE"},
         1,
         "Die Datei OHNE.IDX fehlt, aber OHNE.INH enthält Daten. Nur das Programm TAGMERK kann den Index "
         "nach einer Rückfrage neu aufbauen; der Satz bleibt unverändert.\n"},
    };
    for (const auto& f : faelle) {
        const Lauf lauf = tool(f.argumente);
        EXPECT_EQ(lauf.status, f.status) << ::testing::PrintToString(f.argumente);
        // The text is compared in full, so no usage may follow these refusals, not even those with
        // status 2.
        EXPECT_EQ(lauf.fehler, "tagmerk-text: " + std::string(f.fehler));
        EXPECT_EQ(lauf.aus, "");
        EXPECT_EQ(gibStand(verzeichnis_), vorher) << ::testing::PrintToString(f.argumente);
    }
    // A source without index gives nothing; it is not rebuilt either.
    EXPECT_EQ(tool({"einlesen", "OHNE.INH", "--daten", "ZIEL"}).aus, "0 Gedenktage eingelesen.\n");
    // The target still has only its own entry after a run that read in nothing.
    EXPECT_EQ(tool({"uebersicht", "--daten", "ZIEL"}).aus, " 2. 3. Otto\n");
}

TEST_F(Gedenktage, FalscherAufrufDerGedenkbefehle) {
    // No set is built for these calls: they have to fail on their arguments alone, before a file
    // is looked for. 65536 is one more than 16 bits can hold.
    const std::vector<std::vector<std::string>> faelle = {
        {"einlesen", "--daten", "ZIEL"},
        {"einlesen", "A.INH", "B.INH", "--daten", "ZIEL"},
        {"einlesen", "A.INH", "--daten", "ZIEL", "--optionen", "3"},
        {"uebersicht", "--optionen", "65536"},
        {"uebersicht", "--optionen", "-1"},
        {"uebersicht", "--optionen", "x"},
        {"uebersicht", "ZIEL"},
        {"uebersicht", "--daten"},
        {"vorlage", "t.zkr", "--daten"},
    };
    for (const auto& argumente : faelle) {
        const Lauf lauf = tool(argumente);
        EXPECT_EQ(lauf.status, 2) << ::testing::PrintToString(argumente);
        // The usage distinguishes a wrong call from the refusals above, which share status 2 but
        // print only their message.
        EXPECT_NE(lauf.fehler.find("Aufruf:"), std::string::npos) << lauf.fehler;
        EXPECT_EQ(lauf.aus, "");
    }
}

// Sets that cannot be read as they are: a message, status 1, and no file touched.
TEST_F(Gedenktage, BeschaedigteUndFehlendeSaetze) {
    baueSatz(verzeichnis_, "QUELLE", {{1, 3, "Anna"}});
    baueSatz(verzeichnis_, "ZAHL", kMaerz);
    baueSatz(verzeichnis_, "KURZ", kMaerz);
    baueSatz(verzeichnis_, "HALB", kMaerz);
    // A copy of the intact index to be altered in memory; the entry and announcement files of the
    // set stay as they were built.
    std::string index = gibStand(verzeichnis_).at("ZAHL.IDX").inhalt;
    index[3232] = 9;  // the number of entries no longer matches the chains
    schreibe("ZAHL.IDX", index);
    // 3000 bytes end before the count at offset 3232, so this set fails on reading and not on the
    // comparison of the numbers.
    schreibe("KURZ.IDX", index.substr(0, 3000));
    // The index still exists here, so the set counts as present but incomplete, unlike NICHTDA,
    // which has no file at all.
    fs::remove(verzeichnis_ / "HALB.VRS");
    schreibe("OHNE.INH", std::string(287, '\0'));
    schreibe("KAPUTT.DTN", "keine Ressourcendatei");
    schreibe("t.zkr", "$Gedenktag.heute$$Beschreibung$\n");
    datiereZurueck(verzeichnis_);
    const Verzeichnisstand vorher = gibStand(verzeichnis_);

    // Each command that opens the set must give the same message, whether the set is to be read,
    // is the source or is the target.
    const std::string zahl =
        "Die Datei ZAHL.IDX ist beschädigt: die Zahl der Einträge stimmt nicht mit den Ketten überein.\n";
    const std::string kurz = "KURZ.IDX: Fehler beim Lesen einer Datei.\n";
    struct Fall {
        std::vector<std::string> argumente;
        std::string fehler;
    };
    // With the damaged source and the target NEU, the error must come up before the new set is
    // created; the comparison of the directory would show its files.
    const Fall faelle[] = {
        {{"vorlage", "t.zkr", "--daten", "ZAHL"}, zahl},
        {{"uebersicht", "--daten", "ZAHL"}, zahl},
        {{"einlesen", "QUELLE.INH", "--daten", "ZAHL"}, zahl},
        {{"einlesen", "ZAHL.INH", "--daten", "QUELLE"}, zahl},
        {{"einlesen", "ZAHL.INH", "--daten", "NEU"}, zahl},
        {{"vorlage", "t.zkr", "--daten", "KURZ"}, kurz},
        {{"einlesen", "KURZ.INH", "--daten", "QUELLE"}, kurz},
        {{"uebersicht", "--daten", "HALB"}, "Die Datei HALB.VRS fehlt.\n"},
        {{"uebersicht", "--daten", "NICHTDA"}, "Den Satz NICHTDA gibt es nicht: die Datei NICHTDA.IDX fehlt.\n"},
        {{"vorlage", "t.zkr", "--daten", "OHNE"},
         "Die Datei OHNE.IDX fehlt, aber OHNE.INH enthält Daten. Nur das Programm TAGMERK kann den Index "
         "nach einer Rückfrage neu aufbauen; der Satz bleibt unverändert.\n"},
    };
    for (const auto& f : faelle) {
        const Lauf lauf = tool(f.argumente);
        EXPECT_EQ(lauf.status, 1) << ::testing::PrintToString(f.argumente);
        EXPECT_EQ(lauf.fehler, "tagmerk-text: " + std::string(f.fehler));
        EXPECT_EQ(lauf.aus, "");
        EXPECT_EQ(gibStand(verzeichnis_), vorher) << ::testing::PrintToString(f.argumente);
    }

    // A DTN file has no index and so a message of its own; status 1, because the file was
    // recognised by its name and only its content is unusable.
    const Lauf dtn = tool({"einlesen", "kaputt.dtn", "--daten", "QUELLE"});
    EXPECT_EQ(dtn.status, 1);
    EXPECT_EQ(dtn.fehler, "tagmerk-text: Die Datei KAPUTT.DTN ist beschädigt oder keine Datei mit Gedenktagen.\n");
    EXPECT_EQ(gibStand(verzeichnis_), vorher);
}

// Two writers on one set: while a set is open for changes, "einlesen" is refused at once with
// the holder named and the set untouched, and readers still get the last committed state. Two
// "einlesen" run at once: each either reads in all or is refused; the set holds exactly what
// the successful ones read in.
TEST_F(Gedenktage, ZweiSchreiberZugleich) {
    baueSatz(verzeichnis_, "QUELLE", kMaerz);
    baueSatz(verzeichnis_, "ZIEL", {{2, 3, "Otto"}});
    {
        // The set is opened below by bare file names in this process, so the working directory has
        // to change for that time and is put back at the end of the block.
        const fs::path vorher = fs::current_path();
        fs::current_path(verzeichnis_);
        ty_FesteAntwort antwort{false};
        // Opened by the test process itself, which is why the message below must name the number
        // from getpid().
        auto offen = ty_Gedenkdatei::oeffne("ZIEL.IDX", "ZIEL.INH", "ZIEL.VRS", false, antwort);
        // Baseline taken while the set is open, so whatever opening it leaves in the directory is
        // part of the comparison and not mistaken for a change by the refused call.
        datiereZurueck(verzeichnis_);
        const Verzeichnisstand stand = gibStand(verzeichnis_);
        const Lauf lauf = tool({"einlesen", "QUELLE.INH", "--daten", "ZIEL"});
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_EQ(lauf.fehler, "tagmerk-text: Der Satz ZIEL wird gerade von einem anderen Programm geändert (Prozess " +
                                   std::to_string(::getpid()) + "); bitte später noch einmal versuchen.\n");
        EXPECT_EQ(gibStand(verzeichnis_), stand);
        const Lauf lesen = tool({"uebersicht", "--daten", "ZIEL"});
        EXPECT_EQ(lesen.status, 0) << lesen.fehler;
        EXPECT_EQ(lesen.aus, " 2. 3. Otto\n");
        // The set has to be released before the race below, otherwise both programs would be
        // refused in every round.
        offen->schliesse();
        fs::current_path(vorher);
    }

    // Called through the shell without the fixed clock: no date plays a part in reading in, and
    // popen lets two runs overlap.
    const std::string befehl = "cd " + inAnfuehrung(verzeichnis_.string()) + " && " + inAnfuehrung(TAGMERK_TEXT) +
                               " einlesen QUELLE.INH --daten ZIEL";
    int eingelesen = 0;
    for (int runde = 0; runde < 8; ++runde) {
        std::array<FILE*, 2> rohre{};
        // Both programs are started before either output is read; reading inside this loop would
        // run them one after the other.
        for (auto& rohr : rohre) rohr = ::popen((befehl + " 2>&1").c_str(), "r");
        for (FILE* rohr : rohre) {
            ASSERT_NE(rohr, nullptr);
            std::string text;
            std::array<char, 512> puffer;
            // Reads until the program closes its output, so pclose afterwards only has to collect
            // the exit status.
            for (std::size_t n; (n = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0;)
                text.append(puffer.data(), n);
            const int status = WEXITSTATUS(::pclose(rohr));
            if (status == 0) {
                EXPECT_TRUE(text.starts_with("7 Gedenktage eingelesen.\n")) << text;
                // Counts the successful runs over all rounds, as the set keeps growing from round
                // to round.
                ++eingelesen;
            } else {
                EXPECT_EQ(status, 1) << text;
                EXPECT_NE(text.find("Der Satz ZIEL wird gerade von einem anderen Programm geändert"), std::string::npos)
                    << text;
            }
        }
    }
    // Without at least one success the count of lines below would prove nothing about reading in.
    EXPECT_GT(eingelesen, 0);
    const Lauf uebersicht = tool({"uebersicht", "--daten", "ZIEL"});
    EXPECT_EQ(uebersicht.status, 0) << uebersicht.fehler;
    // One line for Otto and seven for each successful run; had all 16 runs succeeded, 113 lines. A
    // half-finished run or one overwritten by the other would break the sum.
    EXPECT_EQ(std::count(uebersicht.aus.begin(), uebersicht.aus.end(), '\n'), 1 + 7 * eingelesen);
    // Nothing but the sets' files is left.
    EXPECT_EQ(gibStand(verzeichnis_).size(), 6u);
}

// A report line that cannot be written after the commit is no failure: status 0, the message on
// standard error, the entries in the set.
TEST_F(Gedenktage, BerichtAufVolleAusgabe) {
    baueSatz(verzeichnis_, "QUELLE", kMaerz);
    // Lies beside the directory and not in it, so it is removed by hand below.
    const std::string fehlerDatei = verzeichnis_.string() + ".stderr";
    const std::string befehl = "cd " + inAnfuehrung(verzeichnis_.string()) + " && " + inAnfuehrung(TAGMERK_TEXT) +
                               " einlesen QUELLE.INH --daten ZIEL > /dev/full 2> " + inAnfuehrung(fehlerDatei);
    // Every write to /dev/full fails as on a full disk, so only the report is hit, while the set
    // itself is written normally.
    const int roh = std::system(befehl.c_str());
    EXPECT_EQ(WEXITSTATUS(roh), 0);
    std::ifstream ein(fehlerDatei);
    const std::string fehler((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    fs::remove(fehlerDatei);
    EXPECT_EQ(
        fehler,
        "tagmerk-text: 7 Gedenktage eingelesen; die Meldung konnte nicht ausgegeben werden: Diskette / Festplatte voll.\n");
    // The Islamic entry stands for the seven: the set was committed although its report was lost.
    EXPECT_EQ(tool({"uebersicht", "--daten", "ZIEL", "--optionen", "4"}).aus, " 1. Ramadan Beginn des Fastenmonats\n");
}

// Makes exactly one write step fail, chosen by its number, and counts the steps on the way.
class Schrittfehler : public ty_Schreibstoerung {
public:
    explicit Schrittfehler(int fehlschritt) : fehlschritt_(fehlschritt) {}
    // The count is raised before the comparison, so steps are numbered from 1 and a `fehlschritt`
    // of 0 never fails. Only the one step is hit; what the tool does afterwards to clean up goes
    // through again.
    bool scheitert(ty_Schreibschritt, const fs::path&) override { return ++schritte == fehlschritt_; }
    // Public so that the run without a failure can tell how many steps there are.
    int schritte = 0;

private:
    int fehlschritt_;
};

// Every write, sync and rename of reading in fails once in turn: the exit status says what is in
// the set afterwards (0: read in, 1: as before), and the message says which.
TEST(EinlesenFehlschlag, StatusStimmtMitDemSatzUeberein) {
    const ty_Tempverzeichnis ort("tagmerk_schritte");
    const fs::path& verzeichnis = ort.pfad();
    baueSatz(verzeichnis, "QUELLE", {{1, 3, "Anna", 2}, {14, 6, "Purim", 14, brJuedisch, bdFest}});
    baueSatz(verzeichnis, "ZIEL", {{2, 3, "Otto", 5}});
    const fs::path vorher = fs::current_path();
    // The tool runs inside this process here, because the disturbance is an object of this
    // process; the bare file names therefore need its working directory.
    fs::current_path(verzeichnis);
    auto fuehre = [](const std::vector<std::string>& argumente, std::string& aus, std::string& fehler) {
        std::ostringstream a, f;
        const int status = fuehreTextwerkzeugAus(argumente, a, f);
        aus = a.str();
        fehler = f.str();
        return status;
    };
    // Each entry is one line in the short overview, so the line count is the size of the set. It
    // runs after the disturbance has ended and, by opening the set, sees what a later user would
    // see.
    auto eintraege = [&] {
        std::string aus, fehler;
        EXPECT_EQ(fuehre({"uebersicht", "--daten", "ZIEL"}, aus, fehler), 0) << fehler;
        return std::count(aus.begin(), aus.end(), '\n');
    };
    const std::vector<std::string> einlesen = {"einlesen", "QUELLE.INH", "--daten", "ZIEL"};
    int schritte = 0;
    {
        // A run that only counts: the steps found here set how far the loop below goes. It already
        // reads in the two entries.
        Schrittfehler zaehler(0);
        ty_SchreibstoerungEinsatz einsatz(zaehler);
        std::string aus, fehler;
        EXPECT_EQ(fuehre(einlesen, aus, fehler), 0);
        schritte = zaehler.schritte;
    }
    ASSERT_GT(schritte, 8);
    // Otto and the two entries of the counting run.
    long erwartet = 3;
    int gescheitert = 0, vervollstaendigt = 0;
    for (int fehl = 1; fehl <= schritte; ++fehl) {
        std::string aus, fehler;
        int status = 0;
        {
            // The disturbance is confined to this block, so the count taken afterwards cannot fail
            // because of it.
            Schrittfehler stoerung(fehl);
            ty_SchreibstoerungEinsatz einsatz(stoerung);
            status = fuehre(einlesen, aus, fehler);
        }
        const long jetzt = eintraege();
        // Success adds both entries again, as duplicates are not held back. A message may still be
        // there: the failure then came after the commit, and the rest of the work is left to the
        // next opening, which `eintraege` has just done.
        if (status == 0) {
            erwartet += 2;
            EXPECT_TRUE(aus.starts_with("2 Gedenktage eingelesen.\n")) << "Schritt " << fehl << ": " << aus;
            if (!fehler.empty()) {
                ++vervollstaendigt;
                EXPECT_EQ(fehler,
                          "tagmerk-text: Die Gedenktage sind gespeichert; der Satz ZIEL wird beim nächsten Öffnen "
                          "vervollständigt.\n");
            }
        } else {
            // A refused run leaves `erwartet` alone, so a single entry that slipped into the set
            // would show at once and in every later step.
            ++gescheitert;
            EXPECT_EQ(status, 1) << "Schritt " << fehl;
            EXPECT_EQ(aus, "");
            EXPECT_NE(fehler.find("Diskette / Festplatte voll."), std::string::npos) << fehler;
        }
        EXPECT_EQ(jetzt, erwartet) << "Schritt " << fehl << ": " << fehler;
    }
    // Both sides of the commit must have been hit, a failure before it and one after it; otherwise
    // the loop would have tested only half of the rule.
    EXPECT_GT(gescheitert, 0);
    EXPECT_GT(vervollstaendigt, 0);
    // The working directory belongs to the whole process, so later tests need the old one back.
    fs::current_path(vorher);
}

// A pipe, a directory, a link to an endless device or a link to nothing in place of each file
// the tool reads: every run ends within seconds with its message; nothing is created through a
// dangling link and the set's other files stay as they were.
TEST_F(Gedenktage, BesondereDateienHaltenNichtAuf) {
    if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
    // The number of the kind appears in the failure texts: 0 pipe, 1 directory, 2 endless device,
    // 3 dangling link.
    enum class Art { rohr, ordner, endlos, tot };
    struct Fall {
        const char* datei;
        std::vector<std::string> aufruf;
    };
    const std::vector<std::string> einlesen = {"einlesen", "QUELLE.INH", "--daten", "ZIEL"};
    // Pairs the file to be replaced with a call that comes across it. Some names, such as
    // ZIEL.IDX.wechsel or K.ics, do not belong to the sets built here; for them the special file
    // is added and not swapped in.
    const Fall faelle[] = {
        {"t.zkr", {"vorlage", "t.zkr", "--daten", "ZIEL"}},
        {"ZIEL.IDX", {"uebersicht", "--daten", "ZIEL"}},
        {"ZIEL.INH", {"uebersicht", "--daten", "ZIEL"}},
        {"ZIEL.VRS", {"vorlage", "t.zkr", "--daten", "ZIEL"}},
        {"ZIEL.IDX", einlesen},
        {"ZIEL.INH", einlesen},
        {"ZIEL.IDX.wechsel", einlesen},
        {"ZIEL.IDX.wechsel", {"uebersicht", "--daten", "ZIEL"}},
        {"ZIEL.IDX.sperre", einlesen},
        {"QUELLE.INH", einlesen},
        {"QUELLE.IDX", einlesen},
        {"TAGE.DTN", {"einlesen", "TAGE.DTN", "--daten", "ZIEL"}},
        {"K.ics", {"ical-einlesen", "K.ics", "--daten", "ZIEL"}},
    };
    for (const Fall& f : faelle) {
        for (Art art : {Art::rohr, Art::ordner, Art::endlos, Art::tot}) {
            // Starts afresh for every pairing, because the call before may have changed the target
            // or left its special file behind.
            fs::remove_all(verzeichnis_);
            fs::create_directories(verzeichnis_);
            baueSatz(verzeichnis_, "QUELLE", {{1, 3, "Anna"}});
            baueSatz(verzeichnis_, "ZIEL", {{2, 3, "Otto"}});
            schreibe("t.zkr", "$Gedenktag.heute$$Beschreibung$\n.");
            schreibe("TAGE.DTN", "");
            const fs::path ort = verzeichnis_ / f.datei;
            // Does nothing if the file is absent, so files of the set and additional names take
            // the same path.
            fs::remove(ort);
            // Never created by the test; if it exists after the run, the tool has written through
            // the dangling link.
            const fs::path ziel = verzeichnis_ / "nirgends";
            switch (art) {
                case Art::rohr: ASSERT_EQ(::mkfifo(ort.c_str(), 0600), 0); break;
                case Art::ordner: fs::create_directory(ort); break;
                case Art::endlos: fs::create_symlink("/dev/zero", ort); break;
                case Art::tot: fs::create_symlink(ziel, ort); break;
            }
            const std::vector<std::string>& aufruf = f.aufruf;
            const std::string fall = std::string(f.datei) + " " + std::to_string(int(art)) + " " + aufruf[0];
            // timeout ends a run after 30 seconds with status 124, which the check below takes as
            // hanging.
            std::string befehl = "cd " + inAnfuehrung(verzeichnis_.string()) + " && timeout 30 " +
                                 inAnfuehrung(TAGMERK_TEXT);
            for (const auto& a : aufruf) befehl += " " + inAnfuehrung(a);
            befehl += " 2>&1";
            FILE* rohr = ::popen(befehl.c_str(), "r");
            ASSERT_NE(rohr, nullptr);
            std::string text;
            std::array<char, 512> puffer;
            for (std::size_t n; (n = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0;)
                text.append(puffer.data(), n);
            const int status = WEXITSTATUS(::pclose(rohr));
            EXPECT_NE(status, 124) << fall << " hangs";
            EXPECT_FALSE(fs::exists(ziel)) << fall << ": created through the link";
            // A marker that is none is no commit; a source whose index is missing is empty.
            const bool harmlos = std::string_view(f.datei).ends_with(".wechsel") ||
                                 (std::string_view(f.datei) == "QUELLE.IDX" && art == Art::tot);
            // Of the 52 runs nine must succeed: both calls with the marker in all four kinds, and
            // the dangling link in place of the source's index.
            if (harmlos) {
                EXPECT_EQ(status, 0) << fall << ": " << text;
            } else {
                EXPECT_EQ(status, 1) << fall << ": " << text;
                EXPECT_NE(text.find(f.datei), std::string::npos) << fall << ": " << text;
                // Exactly one line: the message alone, with no usage and no second error after it.
                EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << fall << ": " << text;
            }
        }
    }
}

}  // namespace
