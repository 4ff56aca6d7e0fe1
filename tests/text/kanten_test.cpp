// The edges of the tool's command line, as one table: full paths however long, control
// characters from templates and descriptions, ranges that are empty or reversed.
#include "text/werkzeug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "dos/uhr.h"
#include "gedenksaetze.h"
#include "testverzeichnis.h"

namespace fs = std::filesystem;

namespace {

// Every test starts with a set S whose one entry, on 1 January, carries BEL and ESC in its
// description. The clock stands on that same day in 2000.
class Werkzeugkanten : public ::testing::Test {
protected:
    Werkzeugkanten() : uhr_({2000, 1, 1, 6}, {9, 5, 30, 0}), einsatz_(uhr_) {}

    void SetUp() override { baueSatz(verzeichnis_, "S", {{1, 1, "Alarm\x07 und \x1B[2J", 0}}); }

    // Binary mode keeps CR, LF and control bytes exactly as given. The stream is closed before the
    // return, so the path handed back names a finished file.
    std::string schreibe(const fs::path& pfad, const std::string& inhalt) {
        fs::create_directories(pfad.parent_path());
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad.string();
    }

    ty_Testuhr uhr_;
    ty_UhrEinsatz einsatz_;
    ty_Tempverzeichnis verzeichnisOrt_{"tpl_kanten"};
    const std::filesystem::path verzeichnis_ = verzeichnisOrt_.pfad();
};

TEST_F(Werkzeugkanten, Tabelle) {
    // A template deeper than the program's 79 characters, and a file where the cut name points.
    const fs::path tief = verzeichnis_ / std::string(80, 'a') / "t.zkr";
    const std::string langerName = schreibe(tief, "LANG $Tag$");
    // A tool that cut the path would open this decoy and print SECRET instead of LANG 1. With a
    // directory path of 30 characters, for example, the cut leaves 48 of the 80 letters, a name
    // beside the real folder.
    schreibe(langerName.substr(0, 79), "SECRET");
    const std::string steuer = schreibe(verzeichnis_ / "steuer.zkr", "\x1B]0;Titel\x07|\t|\x7F|\x01 $Tag$");
    const std::string liste = schreibe(verzeichnis_ / "liste.zkr", "$Gedenktag.heute$$Beschreibung$");
    const std::string satz = (verzeichnis_ / "S").string();
    // The last component is already kLaengsterPfad long, so the directory in front of it takes the
    // whole base over the limit.
    const std::string langeBasis = (verzeichnis_ / std::string(kLaengsterPfad, 'b')).string();
    // What steuer must look like when its control characters are shown as symbols: ESC, BEL, tab,
    // DEL and 0x01 each become one character, and $Tag$ becomes 1. The tab is replaced as well;
    // only raw output keeps it.
    const std::string symbole = "\u2190]0;Titel\u2022|\u25CB|\u2302|\u263A 1\n";

    // The field aus must match the whole output, while fehlerEnthaelt need only occur somewhere in
    // the error text. The flag terminal is handed to the tool as its last argument and stands for
    // output that goes to a terminal.
    struct ty_Fall {
        const char* was;
        std::vector<std::string> argumente;
        bool terminal;
        int status;
        std::string aus;
        std::string fehlerEnthaelt;
    };
    // The two rows with --roh and steuer differ in the terminal flag: raw bytes go out when it is
    // false, but symbols appear when it is true, in spite of the option. They also place --roh
    // before and after the date, so both orders have to work.
    const ty_Fall faelle[] = {
        {"langer Pfad ganz benutzt", {"vorlage", langerName, "1.1.2000"}, false, kErfolg, "LANG 1\n", ""},
        {"lange Basis verweigert", {"vorlage", steuer, "--daten", langeBasis}, false, kFalscherAufruf, "", "zu lang"},
        {"lange Basis in der Übersicht", {"uebersicht", "--daten", langeBasis}, false, kFalscherAufruf, "", "zu lang"},
        {"Steuerzeichen als Symbole", {"vorlage", steuer, "1.1.2000"}, false, kErfolg, symbole, ""},
        {"roh in eine Pipe",
         {"vorlage", steuer, "1.1.2000", "--roh"},
         false,
         kErfolg,
         "\x1B]0;Titel\x07|\t|\x7F|\x01 1\n",
         ""},
        {"roh, aber ein Terminal", {"vorlage", steuer, "--roh", "1.1.2000"}, true, kErfolg, symbole, ""},
        {"Beschreibung als Symbole",
         {"vorlage", liste, "--daten", satz, "1.1.2000"},
         false,
         kErfolg,
         "Alarm\u2022 und \u2190[2J\n",
         ""},
        {"Beschreibung roh",
         {"vorlage", liste, "--daten", satz, "--roh", "1.1.2000"},
         false,
         kErfolg,
         "Alarm\x07 und \x1B[2J\n",
         ""},
        {"Bereich rückwärts",
         {"vorlage", steuer, "10.1.2000", "--bis", "1.1.2000"},
         false,
         kFalscherAufruf,
         "",
         "--bis liegt vor dem ersten Tag"},
        {"leerer Jahresbereich",
         {"jahre", "dechija", "1", "9999", "3763"},
         false,
         kFalscherAufruf,
         "",
         "Das Jahr VON liegt nach dem Jahr BIS"},
    };
    // Each row gets fresh streams, and EXPECT lets the remaining rows run after a failure; was
    // tells which one failed.
    for (const ty_Fall& f : faelle) {
        std::ostringstream aus, fehler;
        const int status = fuehreTextwerkzeugAus(f.argumente, aus, fehler, f.terminal);
        EXPECT_EQ(status, f.status) << f.was << ": " << fehler.str();
        EXPECT_EQ(aus.str(), f.aus) << f.was;
        EXPECT_NE(fehler.str().find(f.fehlerEnthaelt), std::string::npos) << f.was << ": " << fehler.str();
    }
}

// The overview and the marked month sheet show a description's control characters as the
// program does.
TEST_F(Werkzeugkanten, UebersichtUndMonatsblattMitSteuerzeichen) {
    const std::string satz = (verzeichnis_ / "S").string();
    for (const auto& argumente : {std::vector<std::string>{"uebersicht", "--daten", satz},
                                  std::vector<std::string>{"monat", "--markiert", "--daten", satz, "1.2000"}}) {
        std::ostringstream aus, fehler;
        EXPECT_EQ(fuehreTextwerkzeugAus(argumente, aus, fehler), kErfolg) << fehler.str();
        EXPECT_NE(aus.str().find("Alarm\u2022 und \u2190[2J"), std::string::npos) << aus.str();
        // Finding the symbols is not enough, since a raw ESC could still slip through elsewhere,
        // so the whole output is searched for one.
        EXPECT_EQ(aus.str().find('\x1B'), std::string::npos) << argumente[0];
    }
}

}  // namespace

namespace {

// 1,200 memorial days on one day: the page shows as many as fit, a line counts the rest, the
// rest of the page follows, and the tool warns on standard error.
TEST_F(Werkzeugkanten, VollerTagWirdMitHinweisGekuerzt) {
    std::vector<Eintrag> viele;
    // Starting at 1000 keeps every number at four digits, so each description has 14 characters.
    // 1200 of them make 16,800 before any line ends, more than the 16,382 named in the warning.
    for (int i = 0; i < 1200; ++i) viele.push_back({2, 1, "Gedenktag " + std::to_string(1000 + i)});
    baueSatz(verzeichnis_, "V", viele);
    const std::string vorlage =
        schreibe(verzeichnis_ / "tag.zkr", "Anfang\r\n$Gedenktag.heute$$Beschreibung$\r\nEnde der Seite\r\n");
    std::ostringstream aus, fehler;
    // The second day has no entries. It shows that shortening one page leaves the next one whole.
    const int status = fuehreTextwerkzeugAus(
        {"vorlage", vorlage, "--daten", (verzeichnis_ / "V").string(), "2.1.2000", "--bis", "3.1.2000"}, aus, fehler);
    EXPECT_EQ(status, kErfolg) << fehler.str();
    const std::string text = aus.str();
    // Finds the end of the first page, as find stops at the first match; searching backwards from
    // there then reaches the line that counts the rest.
    const std::size_t ende = text.find("Ende der Seite\n");
    ASSERT_NE(ende, std::string::npos);
    const std::size_t hinweis = text.rfind("... und ", ende);
    ASSERT_NE(hinweis, std::string::npos);
    // Counts the line ends before the notice and takes one off for "Anfang". With 1001 of them,
    // 1000 entries were shown and the notice must say 200.
    const std::size_t gezeigt = std::size_t(std::count(text.begin(), text.begin() + std::ptrdiff_t(hinweis), '\n')) - 1;
    // Only a lower bound, so the exact number that fits may change; the checks below derive the
    // rest from gezeigt.
    EXPECT_GT(gezeigt, 700u);
    // The text between the notice and the closing line must be this one line and nothing else, so
    // no entry may follow the count.
    EXPECT_EQ(text.substr(hinweis, ende - hinweis),
              "... und " + std::to_string(1200 - gezeigt) + " weitere Gedenktage\n");
    // The warning must give the same count as the page. Comparing all of standard error also
    // proves that the second day adds no warning.
    EXPECT_EQ(fehler.str(), "tagmerk-text: Warnung: Die Seite vom 2.1.2000 hat mehr als 16.382 Zeichen; " +
                                std::to_string(1200 - gezeigt) + " Gedenktage sind nicht aufgeführt.\n");
    // On the empty day the line with the list placeholder vanishes instead of leaving a blank
    // line, and the template's CRLF endings come out as LF.
    EXPECT_TRUE(text.ends_with("\nAnfang\nEnde der Seite\n\n")) << text.substr(text.size() - 80);
}

}  // namespace

namespace {

// A set needs a name of its own; a missing input is a file error for every command; a file
// whose lines end with CR alone is read.
TEST_F(Werkzeugkanten, SatznamenFehlendeDateienUndZeilenenden) {
    // The rows use relative names, so the tool must run inside the temporary directory, where any
    // stray file would also turn up.
    const fs::path vorher = fs::current_path();
    fs::current_path(verzeichnis_);
    schreibe(verzeichnis_ / "cr.ics",
             "BEGIN:VCALENDAR\rVERSION:2.0\rPRODID:-//x//y//DE\rBEGIN:VEVENT\rUID:1@x\rDTSTART;VALUE=DATE:20260301\r"
             "SUMMARY:Nur CR\rEND:VEVENT\rEND:VCALENDAR\r");
    struct ty_Fall {
        std::vector<std::string> argumente;
        int status;
        std::string fehlerEnthaelt;
    };
    // The only row that succeeds comes last and adds to S; the overview after the loop depends on
    // it. The rows before it must fail with the right status, a wrong call for an unusable set
    // name and a file error for missing input.
    const ty_Fall faelle[] = {
        {{"einlesen", "cr.ics", "--daten", ""}, kFalscherAufruf, "--daten braucht den Namen eines Satzes"},
        {{"ical-einlesen", "cr.ics", "--daten", "."}, kFalscherAufruf, "nicht \".\""},
        {{"uebersicht", "--daten", "ordner/"}, kFalscherAufruf, "nicht \"ordner/\""},
        {{"einlesen", "NOPE.DTN", "--daten", "S"}, kDateifehler, "NOPE.DTN"},
        {{"ical-einlesen", "NOPE.ics", "--daten", "S"}, kDateifehler, "NOPE.ics"},
        {{"vorlage", "NOPE.zkr"}, kDateifehler, "NOPE.zkr"},
        {{"ical", "--daten", "NOPE"}, kDateifehler, "NOPE.IDX"},
        // A set in a folder that does not exist: the folder is named, not the set's lock file.
        {{"ical-einlesen", "cr.ics", "--daten", "kein_ordner/S"},
         kDateifehler,
         "das Verzeichnis kein_ordner gibt es nicht."},
        {{"ical-einlesen", "cr.ics", "--daten", "S"}, kErfolg, "1 Gedenktag eingelesen"},
    };
    for (const ty_Fall& f : faelle) {
        std::ostringstream aus, fehler;
        const int status = fuehreTextwerkzeugAus(f.argumente, aus, fehler);
        EXPECT_EQ(status, f.status) << f.argumente[0] << ": " << fehler.str();
        // Both streams are searched together, because the rows expect either an error or a success
        // message.
        EXPECT_NE((aus.str() + fehler.str()).find(f.fehlerEnthaelt), std::string::npos)
            << f.argumente[0] << ": " << aus.str() << fehler.str();
    }
    // These are the names that the refused sets would have left behind: an empty name gives .IDX,
    // "." gives ..IDX, and "ordner/" would need the folder.
    for (const char* versteckt : {".IDX", ".INH", "..IDX", "..INH", "ordner"})
        EXPECT_FALSE(fs::exists(verzeichnis_ / versteckt)) << versteckt;
    std::ostringstream aus, fehler;
    EXPECT_EQ(fuehreTextwerkzeugAus({"uebersicht", "--daten", "S"}, aus, fehler), kErfolg);
    // The description appears only if the import split the file at CR alone.
    EXPECT_NE(aus.str().find("Nur CR"), std::string::npos) << aus.str();
    // The checks above are all EXPECT, which do not leave the function, so this line is reached
    // even after a failure. An ASSERT before it could return early and leave later tests in the
    // wrong directory.
    fs::current_path(vorher);
}

}  // namespace
