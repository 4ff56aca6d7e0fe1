/*
 * Each test hands fuehreAus the arguments of one run and compares the status, output and error
 * text that come back. The fixture puts a fixed clock in place before the test body, so "today"
 * and the time of day are known. Templates are first written into a temporary directory and then
 * passed by path. Runs that work are checked by their exact output; runs that fail by status and
 * message, mostly together with an empty output.
 */
#include "text/werkzeug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "dos/uhr.h"
#include "im_prozess.h"
#include "testverzeichnis.h"

namespace fs = std::filesystem;

namespace {

// Saturday 1 January 2000, 9:05 on a fixed clock, with a template directory of its own.
class Textwerkzeug : public ::testing::Test {
protected:
    Textwerkzeug() : uhr_({2000, 1, 1, 6}, {9, 5, 30, 0}), einsatz_(uhr_) {}

    // Writes the bytes unchanged (binary mode) and returns the path for the command line. The
    // temporary stream closes at the end of its statement, so the file is complete before the tool
    // opens it. A further call overwrites the same file.
    std::string vorlage(const std::string& inhalt) {
        const fs::path pfad = verzeichnis_ / "t.zkr";
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad.string();
    }

    // The order of these members matters: einsatz_ takes uhr_ and verzeichnis_ is read from
    // verzeichnisOrt_, so the source has to be declared first.
    ty_Testuhr uhr_;
    ty_UhrEinsatz einsatz_;
    ty_Tempverzeichnis verzeichnisOrt_{"tpl_werkzeug"};
    const std::filesystem::path verzeichnis_ = verzeichnisOrt_.pfad();
};

TEST_F(Textwerkzeug, VorlageFuerHeute) {
    const auto e = fuehreAus({"vorlage", vorlage("$Tag$.$Monat$.$Jahr$ $Stunde$:$Minute$ $Wochentag$\n")});
    EXPECT_EQ(e.status, kErfolg);
    // The template ends in a newline of its own and the tool adds another after the rendered day,
    // hence two.
    EXPECT_EQ(e.aus, "1.1.2000 9:05 Samstag\n\n");
    EXPECT_EQ(e.fehler, "");
}

TEST_F(Textwerkzeug, VorlageFuerEinenTagEinesAnderenKalenders) {
    const std::string datei = vorlage(
        "$Tag$.$Monat$.$Jahr$ = $Tag.julianisch$.$Monat.julianisch$. = "
        "$Tag.jüdisch$. $Monat.jüdisch$ $Stunde$:$Minute$");
    // The date is read in the calendar of --kalender: 15.7.5750 is 15 Nisan, or 10 April 1990.
    // Plain fields stay Gregorian, and the time still comes from the clock.
    const auto e = fuehreAus({"vorlage", datei, "--kalender", "juedisch", "15.7.5750"});
    EXPECT_EQ(e.status, kErfolg);
    EXPECT_EQ(e.aus, "10.4.1990 = 28.3. = 15. Nisan 9:05\n");
    EXPECT_EQ(fuehreAus({"vorlage", datei, "15.7.5750", "--kalender", "juedisch"}).aus, e.aus);
}

// "$Zeitform$" follows the day shown, not the day of the run.
TEST_F(Textwerkzeug, ZeitformDesGezeigtenTages) {
    // Clock and date lie on opposite sides of the change of time, so a result taken from the clock
    // would come out as the wrong word.
    uhr_.stelle({2000, 7, 1, 6}, {12, 0, 0, 0});
    const auto e = fuehreAus({"vorlage", vorlage("$Zeitform$"), "1.1.2000"});
    EXPECT_EQ(e.aus, "Winterzeit\n");
    uhr_.stelle({2000, 1, 1, 6}, {12, 0, 0, 0});
    EXPECT_EQ(fuehreAus({"vorlage", vorlage("$Zeitform$"), "15.7.2000"}).aus, "Sommerzeit\n");
    // The tool never moves the clock.
    EXPECT_EQ(uhr_.gibZeit().stunde, 12);
}

TEST_F(Textwerkzeug, TageBisZumEnddatumNacheinander) {
    const std::string datei = vorlage("$Tag$.$Monat$.");
    EXPECT_EQ(fuehreAus({"vorlage", datei, "30.12.1999", "--bis", "2.1.2000"}).aus, "30.12.\n31.12.\n1.1.\n2.1.\n");
    // --bis is read in the chosen calendar too: days 1 and 2 of 1421 are 6 and 7 April 2000.
    EXPECT_EQ(fuehreAus({"vorlage", datei, "--kalender", "islamisch", "--bis", "2.1.1421", "1.1.1421"}).aus,
              "6.4.\n7.4.\n");
    // Without a start date the range starts today.
    EXPECT_EQ(fuehreAus({"vorlage", datei, "--bis", "2.1.2000"}).aus, "1.1.\n2.1.\n");
}

TEST_F(Textwerkzeug, AusgabeInUtf8OhneWagenruecklauf) {
    // The bytes are code page text: 0x81 is ü, octal 341 is ß, 0xC4 is ─. Octal is needed where a
    // hex digit follows, because "\xE1e" would be read as one longer escape. The placeholder's
    // name holds such a byte too.
    std::ofstream(verzeichnis_ / "cp.zkr", std::ios::binary) << "Gr\x81\341e \xC4\xC4 $Monat.j\201disch$\r\nx";
    const auto e = fuehreAus({"vorlage", (verzeichnis_ / "cp.zkr").string()});
    EXPECT_EQ(e.aus, "Grüße ── Tebet\nx\n");
}

TEST_F(Textwerkzeug, UngueltigesDatumMitDerMeldungDesDatumsdialogs) {
    struct Fall {
        std::vector<std::string> datum;
        const char* meldung;
    };
    // Several cases sit right at a rule: 1900 is no Gregorian leap year, 5783 is a common Jewish
    // year and 1724 a common Coptic one. The Jewish year 3763 begins in the autumn of year 2, so
    // 1.1.3763 has an accepted year but still lies before 1.1.3.
    const Fall faelle[] = {
        {{"10.10.1582"}, "Dieser Tag entfiel wegen der Kalenderreform."},
        {{"29.2.1900"}, "So viele Tage hat dieser Monat nicht."},
        {{"1.13.2000"}, "Monat 13 gibt es im gregorianischen Kalender nicht."},
        {{"--kalender", "koptisch", "1.14.1700"}, "Monat 14 gibt es im koptischen Kalender nicht."},
        {{"0.1.2000"}, "Der Wert im Feld »Tag« muss mindestens 1 sein."},
        {{"1.1.2"},
         "Da der julianische Kalender erst ab 3 n. Chr. regulär gehandhabt wurde, ist eine "
         "Berechnung vorher unmöglich."},
        {{"1.1.10000"}, "Nur Jahreszahlen zwischen 3 und 9999 können verarbeitet werden."},
        {{"--kalender", "juedisch", "1.1.3762"},
         "Der julianische Kalender wurde erst ab 3 n. Chr. (3763 der jüdischen Weltära) regulär gehandhabt."},
        {{"--kalender", "juedisch", "1.1.3763"}, "Nur Tage vom 1.1.3 bis zum 31.12.9999 können verarbeitet werden."},
        {{"--kalender", "juedisch", "1.13.5783"}, "Den Monat Adar II gibt es nur in Schaltjahren."},
        {{"--kalender", "koptisch", "6.13.1724"}, "Den 6. Epagomen gibt es nur im Schaltjahr."},
        {{"--kalender", "islamisch", "30.12.15"}, "Dieser Monat hat nur 29 Tage."},
        {{"1.1.2000", "--bis", "31.2.2000"}, "So viele Tage hat dieser Monat nicht."},
    };
    const std::string datei = vorlage("$Tag$");
    for (const auto& f : faelle) {
        std::vector<std::string> argumente{"vorlage", datei};
        argumente.insert(argumente.end(), f.datum.begin(), f.datum.end());
        const auto e = fuehreAus(argumente);
        EXPECT_EQ(e.status, kFalscherAufruf) << f.meldung;
        // The message names the date that is wrong.
        const bool bis = f.datum.size() == 3 && f.datum[1] == "--bis";
        // Three elements alone do not mark a range, because the cases with --kalender have three
        // as well; the second element decides.
        const std::string angabe = bis ? "--bis " + f.datum.back() : f.datum.back();
        EXPECT_EQ(e.fehler, "tagmerk-text: " + angabe + ": " + f.meldung + "\n");
        EXPECT_EQ(e.aus, "");
    }
    // 1900 is a leap year in the Julian calendar, so the date refused above is valid here and
    // falls on 13 March.
    EXPECT_EQ(fuehreAus({"vorlage", datei, "--kalender", "julianisch", "29.2.1900"}).aus, "13\n");
    // Jewish years go up to the one of 31 December 9999.
    EXPECT_EQ(fuehreAus({"vorlage", datei, "--kalender", "juedisch", "28.2.13760"}).aus, "31\n");
}

TEST_F(Textwerkzeug, FalscherAufruf) {
    const std::string datei = vorlage("x");
    // These calls are malformed rather than naming an impossible day, so the error carries the
    // usage text. The overlong year does not fit into 64 bits and must be refused as well.
    const std::vector<std::vector<std::string>> faelle = {
        {},
        {"vorlage"},
        {"vorlage", datei, "1.1.2000", "2.1.2000"},
        {"vorlage", datei, "--kalender"},
        {"vorlage", datei, "--kalender", "maya"},
        {"vorlage", datei, "--farbe", "rot"},
        {"vorlage", datei, "1.1"},
        {"vorlage", datei, "1.1.2000.5"},
        {"vorlage", datei, "a.b.c"},
        {"vorlage", datei, "1..2000"},
        {"vorlage", datei, "1.1.99999999999999999999"},
        {"jahre", "dechija", "1", "5700"},
        {"jahre", "mondfinsternis", "1", "1000", "2000"},
    };
    for (const auto& argumente : faelle) {
        const auto e = fuehreAus(argumente);
        // PrintToString also copes with the empty first case, where back() would be undefined.
        EXPECT_EQ(e.status, kFalscherAufruf) << ::testing::PrintToString(argumente);
        EXPECT_NE(e.fehler.find("Aufruf:"), std::string::npos);
        EXPECT_EQ(e.aus, "");
    }
}

// An unknown command or option gets one line that points to the usage, not the usage itself.
TEST_F(Textwerkzeug, UnbekannterBefehlEineZeile) {
    const auto befehl = fuehreAus({"drucke", "heute.zkr"});
    EXPECT_EQ(befehl.status, kFalscherAufruf);
    EXPECT_EQ(befehl.fehler, "tagmerk-text: Unbekannter Befehl \"drucke\"; die Aufrufe zeigt tagmerk-text --help.\n");
    // Here the option stands where a command is expected; after `vorlage` and a file, --farbe
    // leads to an error that contains the usage.
    const auto option = fuehreAus({"--farbe"});
    EXPECT_EQ(option.status, kFalscherAufruf);
    EXPECT_EQ(option.fehler, "tagmerk-text: Unbekannte Option \"--farbe\"; die Aufrufe zeigt tagmerk-text --help.\n");
}

// A positional argument too many is named.
TEST_F(Textwerkzeug, ZuVieleAngabenNenntDieErsteZuviel) {
    const std::string datei = vorlage("x");
    EXPECT_TRUE(fuehreAus({"vorlage", datei, "1.1.2000", "2.1.2000"})
                    .fehler.starts_with("tagmerk-text: Zu viele Angaben: \"2.1.2000\".\nAufruf:"));
    EXPECT_TRUE(
        fuehreAus({"monat", "1.2000", "2.2000"}).fehler.starts_with("tagmerk-text: Zu viele Angaben: \"2.2000\"."));
}

// The checks of "jahre" name the argument that is wrong.
TEST_F(Textwerkzeug, JahreNenntDasFalscheArgument) {
    EXPECT_EQ(fuehreAus({"jahre", "dechija", "1", "0", "5800"}).fehler,
              "tagmerk-text: VON \"0\": Nur Jahreszahlen zwischen 3763 und 13760 können verarbeitet werden.\n");
    EXPECT_EQ(fuehreAus({"jahre", "dechija", "7", "5700", "5800"}).fehler,
              "tagmerk-text: NR \"7\": Wert liegt nicht im Bereich zwischen 1 und 6.\n");
}

TEST_F(Textwerkzeug, FehlendeVorlage) {
    const std::string datei = (verzeichnis_ / "fehlt.zkr").string();
    const auto e = fuehreAus({"vorlage", datei});
    EXPECT_EQ(e.status, kDateifehler);
    EXPECT_EQ(e.fehler, "tagmerk-text: " + datei + ": Datei nicht gefunden.\n");
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(fuehreAus({"vorlage", verzeichnis_.string()}).fehler,
              "tagmerk-text: " + verzeichnis_.string() + ": Zugriff auf Datei verweigert.\n");
}

TEST_F(Textwerkzeug, JahreMitTitelUndZeilenende) {
    const auto e = fuehreAus({"jahre", "ostern-gregorianisch", "1", "1000", "2500"});
    EXPECT_EQ(e.status, kErfolg);
    // Years are set seven columns wide and ten to a row, so twelve years need a second row.
    EXPECT_EQ(e.aus,
              "Gregorianische Jahre mit Ostern am 22. März\n"
              "   1041   1136   1383   1478   1573   1598   1693   1761   1818   2285\n"
              "   2353   2437\n");
    EXPECT_EQ(fuehreAus({"jahre", "juedische-jahre", "4", "5784", "5784"}).aus,
              "Jüdische Jahre, die ein mangelhaftes Schaltjahr sind\n   5784\n");
    // Spaces in a number are skipped: "2 010" is read as 2010.
    EXPECT_EQ(fuehreAus({"jahre", "ostern-julianisch", " 1", "2 010", "2010"}).aus,
              "Julianische Jahre mit Ostern am 22. März\n   2010\n");
}

TEST_F(Textwerkzeug, JahreMitUngueltigenZahlen) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* meldung;
    };
    // The Easter conditions number the days from 22 March to 25 April, 10 + 25 = 35, so 36 is one
    // too many. Years below the range differ in their message: 0 names the whole range, 3700 its
    // start 3763. "-3" is taken as the value of BIS, not as an option.
    const Fall faelle[] = {
        {{"jahre", "ostern-gregorianisch", "36", "1000", "2500"}, "35"},
        {{"jahre", "dechija", "7", "5700", "5800"}, "6"},
        {{"jahre", "dechija", "x", "5700", "5800"}, "6"},
        // The years are those of the condition's calendar, within 1.1.3 to 31.12.9999.
        {{"jahre", "dechija", "1", "0", "5800"}, "Nur Jahreszahlen zwischen 3763 und 13760"},
        {{"jahre", "dechija", "1", "3700", "5800"}, "3763 der jüdischen Weltära"},
        {{"jahre", "dechija", "1", "5700", "13761"}, "Nur Jahreszahlen zwischen 3763 und 13760"},
        {{"jahre", "ostern-julianisch", "1", "2", "2000"}, "Da der julianische Kalender erst ab 3 n. Chr."},
        {{"jahre", "ostern-gregorianisch", "1", "1000", "10000"}, "Nur Jahreszahlen zwischen 3 und 9999"},
        {{"jahre", "dechija", "1", "5700", "-3"}, "BIS \"-3\": Nur Jahreszahlen zwischen 3763 und 13760"},
    };
    for (const auto& f : faelle) {
        const auto e = fuehreAus(f.argumente);
        EXPECT_EQ(e.status, kFalscherAufruf) << ::testing::PrintToString(f.argumente);
        EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
        EXPECT_EQ(e.aus, "");
    }
}

}  // namespace
