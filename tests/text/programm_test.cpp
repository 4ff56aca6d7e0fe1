// The built tagmerk-text on a fixed day (through faketime), and the shipped templates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "gedenksaetze.h"
#include "lauf.h"
#include "testverzeichnis.h"

namespace fs = std::filesystem;

namespace {

// Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx: "März" has
// five bytes and gives 4. The limits on width and the column checks below need this, as umlauts
// would make a line look too long in bytes.
std::size_t zeichenzahl(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

class Programm : public ::testing::Test {
protected:
    // GTEST_SKIP returns from SetUp, so without faketime nothing is copied and the test body does
    // not run. The tests work on copies of the templates, next to which they may write files of
    // their own.
    void SetUp() override {
        if (!faketimeVorhanden()) GTEST_SKIP() << "faketime fehlt";
        for (const char* name : {"heute.zkr", "anderer.zkr", "details.zkr"})
            fs::copy_file(fs::path(TAGMERK_DATENQUELLE) / name, verzeichnis_ / name);
    }

    // Must be declared before verzeichnis_, whose initializer reads its path; members are
    // initialized in the order of declaration.
    ty_Tempverzeichnis verzeichnisOrt_{"tpl_programm"};
    const std::filesystem::path verzeichnis_ = verzeichnisOrt_.pfad();
};

TEST_F(Programm, HeutigeSeiteAmFestenTag) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the tool starts. The call below asks for it in capitals, which must find the lower-case
    // name.
    std::ofstream(verzeichnis_ / "kurz.zkr")
        << "$Gruß$, $Wochentag$ $Tag$.$Monat$.$Jahr$ $Stunde$:$Minute$ $Zeitform$\n";
    const Lauf lauf = starte("2000-01-01 18:07:00", {"vorlage", "KURZ.ZKR"}, verzeichnis_);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // $Minute$ keeps its leading zero, while day and month have none. The second line end is added
    // after the template's own.
    EXPECT_EQ(lauf.aus, "Abend, Samstag 1.1.2000 18:07 Winterzeit\n\n");
    EXPECT_EQ(lauf.fehler, "");
}

TEST_F(Programm, JahreslisteUndFehlerstatus) {
    const Lauf liste = starte("2000-01-01 12:00:00", {"jahre", "ostern-julianisch", "1", "1000", "2500"}, verzeichnis_);
    EXPECT_EQ(liste.status, 0);
    // Columns are seven wide, ten to a row, so the eleventh year starts a new one. Julian Easter
    // repeats after 532 years, which allows a check by hand: 1041 + 532 = 1573 and 1915 + 532 =
    // 2447.
    EXPECT_EQ(liste.aus,
              "Julianische Jahre mit Ostern am 22. März\n"
              "   1041   1136   1383   1478   1573   1668   1915   2010   2105   2200\n"
              "   2447\n");

    const Lauf fehlt = starte("2000-01-01 12:00:00", {"vorlage", "fehlt.zkr"}, verzeichnis_);
    // A file that cannot be found gives status 1, a wrong argument such as 30 February below gives
    // 2.
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_EQ(fehlt.fehler, "tagmerk-text: fehlt.zkr: Datei nicht gefunden.\n");

    const Lauf falsch = starte("2000-01-01 12:00:00", {"vorlage", "heute.zkr", "30.2.2000"}, verzeichnis_);
    EXPECT_EQ(falsch.status, 2);
    EXPECT_EQ(falsch.fehler, "tagmerk-text: 30.2.2000: So viele Tage hat dieser Monat nicht.\n");
}

TEST_F(Programm, NichtGeschriebeneAusgabeIstEinFehler) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "/dev/full fehlt";
    // Built by hand because starte reads standard output through a pipe, whereas here it must go
    // to /dev/full, which can be opened but fails on writing. The tool has to notice the failed
    // write and report it in its status.
    const std::string befehl = inAnfuehrung(TAGMERK_TEXT) + " jahre dechija 6 3763 13760 > /dev/full 2> " +
                               inAnfuehrung((verzeichnis_ / "stderr.txt").string());
    const int roh = std::system(befehl.c_str());
    EXPECT_TRUE(WIFEXITED(roh));
    EXPECT_EQ(WEXITSTATUS(roh), 1);
}

// Every variable of the shipped templates is known (no "$" is left) and every line fits the
// window, on days of different kinds.
TEST_F(Programm, MitgelieferteVorlagenSindVollstaendig) {
    for (const char* vorlage : {"heute.zkr", "anderer.zkr", "details.zkr"}) {
        // Easter Sunday, the first Gregorian day, Christmas and the last day of the range.
        for (const char* tag : {"23.4.2000", "15.10.1582", "25.12.2024", "31.12.9999"}) {
            const Lauf lauf = starte("2024-06-30 09:05:00", {"vorlage", vorlage, tag}, verzeichnis_);
            EXPECT_EQ(lauf.status, 0) << vorlage << " " << tag << ": " << lauf.fehler;
            EXPECT_EQ(lauf.aus.find('$'), std::string::npos) << vorlage << " " << tag << ":\n" << lauf.aus;
            std::istringstream zeilen(lauf.aus);
            for (std::string zeile; std::getline(zeilen, zeile);)
                EXPECT_LE(zeichenzahl(zeile), 78u) << vorlage << " " << tag << ": " << zeile;
        }
    }
}

// With the memorial days a day usually has, the pages "Heute" and "Anderer Tag" fit the 21 lines
// of their window, so that it opens on the headline; the memorial days follow it at once.
TEST_F(Programm, HeuteUndAndererTagPassenInIhrFenster) {
    // The call below names no set, so the tool has to find this one by itself in its working
    // directory. Two entries fall on the day itself, four on the days up to 31 December.
    baueSatz(verzeichnis_, "TAGMERK",
             {{25, 12, "Christfest", 0, brChristlich, bdHochfest},
              {25, 12, "Opa Karl"},
              {26, 12, "Stephanus", 0, brKatholisch, bdFest},
              {27, 12, "Tante Wilma", 7},
              {29, 12, "Onkel Otto", 7},
              {31, 12, "Silvester", 7, brAllgemein, bdPersoenlich}});
    const struct {
        const char* vorlage;
        const char* kopf;
    } seiten[] = {{"heute.zkr", "Heute ist Mittwoch, der 25.12.2024"},
                  {"anderer.zkr", "Der 25.12.2024 ist ein Mittwoch"}};
    for (const auto& seite : seiten) {
        // The clock and the argument name the same day, since the headline of heute.zkr speaks of
        // today.
        const Lauf lauf = starte("2024-12-25 09:05:00", {"vorlage", seite.vorlage, "25.12.2024"}, verzeichnis_);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        std::vector<std::string> zeilen;
        std::istringstream text(lauf.aus);
        // Blank lines at the end are dropped before counting, as they take nothing from the
        // visible text.
        for (std::string zeile; std::getline(text, zeile);) zeilen.push_back(zeile);
        while (!zeilen.empty() && zeilen.back().empty()) zeilen.pop_back();
        EXPECT_LE(zeilen.size(), 21u) << seite.vorlage << ":\n" << lauf.aus;
        ASSERT_GE(zeilen.size(), 3u);
        EXPECT_EQ(zeilen[0].rfind(seite.kopf, 0), 0u) << zeilen[0];
        EXPECT_NE(zeilen[2].find("Hochfest: Christfest"), std::string::npos)
            << "memorial days right below the headline";
        EXPECT_EQ(lauf.aus.find(": Hochfest:"), std::string::npos) << "no doubled colon:\n" << lauf.aus;
        // The values of the calendars stand in one column, the Julian day's too.
        std::size_t spalte = std::string::npos;
        // The column is measured in characters up to the first non-space after the label. The
        // search starts right behind the label: at 12 for two spaces and "julianisch", at 18 for "
        // Julianischer Tag". The julianisch line has to come first, because it sets the column the
        // other is compared with.
        for (const std::string& zeile : zeilen) {
            if (zeile.rfind("  julianisch ", 0) == 0)
                spalte = zeichenzahl(zeile.substr(0, zeile.find_first_not_of(' ', 12)));
            if (zeile.rfind("  Julianischer Tag ", 0) == 0) {
                EXPECT_EQ(zeichenzahl(zeile.substr(0, zeile.find_first_not_of(' ', 18))), spalte) << zeile;
            }
        }
        // Fails if no julianisch line was found, in which case no column was measured.
        EXPECT_NE(spalte, std::string::npos);
    }
}

// The details say what their numbers are: the difference of the calendars holds from 1 March,
// the molad and Rosch Haschanah are Julian day numbers, the liturgical lines are named.
TEST_F(Programm, DetailsBenennenIhreZahlen) {
    // 1 March 1582 lies before the ten days dropped in October, so the expected difference is 0
    // although the day asked for comes after the reform.
    const Lauf lauf = starte("2024-12-25 09:05:00", {"vorlage", "details.zkr", "25.12.1582"}, verzeichnis_);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    for (const char* text : {"Ab 1. März ist der gregorianische dem julianischen Kalender 0 Tage voraus.",
                             "Molad Tischri etwa am Julianischen Tag 2298759", "Rosch Haschanah am Julianischen Tag",
                             "  katholisch ", "  katholisch (alt) ", "  evangelisch "})
        EXPECT_NE(lauf.aus.find(text), std::string::npos) << text << "\n" << lauf.aus;
}

}  // namespace
