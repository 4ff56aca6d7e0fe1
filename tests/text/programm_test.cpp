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

#include "lauf.h"

namespace fs = std::filesystem;

namespace {

std::size_t zeichenzahl(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

class Programm : public ::testing::Test {
protected:
    void SetUp() override {
        if (!faketimeVorhanden()) GTEST_SKIP() << "faketime fehlt";
        verzeichnis_ = fs::temp_directory_path() / ("tpl_programm_" + std::to_string(::getpid()));
        fs::create_directories(verzeichnis_);
        for (const char* name : {"heute.zkr", "anderer.zkr", "details.zkr"})
            fs::copy_file(fs::path(TAGMERK_DATENQUELLE) / name, verzeichnis_ / name);
    }
    void TearDown() override { fs::remove_all(verzeichnis_); }

    fs::path verzeichnis_;
};

TEST_F(Programm, HeutigeSeiteAmFestenTag) {
    std::ofstream(verzeichnis_ / "kurz.zkr") << "$Gruß$, $Wochentag$ $Tag$.$Monat$.$Jahr$ $Stunde$:$Minute$ $Zeitform$\n";
    const Lauf lauf = starte("2000-01-01 18:07:00", {"vorlage", "KURZ.ZKR"}, verzeichnis_);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "Abend, Samstag 1.1.2000 18:07 Winterzeit\n\n");
    EXPECT_EQ(lauf.fehler, "");
}

TEST_F(Programm, JahreslisteUndFehlerstatus) {
    const Lauf liste = starte("2000-01-01 12:00:00", {"jahre", "ostern-julianisch", "1", "1000", "2500"}, verzeichnis_);
    EXPECT_EQ(liste.status, 0);
    EXPECT_EQ(liste.aus,
              "Julianische Jahre mit Ostern am 22.März\n"
              "   1041   1136   1383   1478   1573   1668   1915   2010   2105   2200\n"
              "   2447\n");

    const Lauf fehlt = starte("2000-01-01 12:00:00", {"vorlage", "fehlt.zkr"}, verzeichnis_);
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_EQ(fehlt.fehler, "fehlt.zkr: Datei nicht gefunden.\n");

    const Lauf falsch = starte("2000-01-01 12:00:00", {"vorlage", "heute.zkr", "30.2.2000"}, verzeichnis_);
    EXPECT_EQ(falsch.status, 2);
    EXPECT_EQ(falsch.fehler, "Soviel Tage hat dieser Monat nicht.\n");
}

TEST_F(Programm, NichtGeschriebeneAusgabeIstEinFehler) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "/dev/full fehlt";
    const std::string befehl = inAnfuehrung(TAGMERK_TEXT) + " jahre dechija 6 1 9999 > /dev/full 2> " +
                               inAnfuehrung((verzeichnis_ / "stderr.txt").string());
    const int roh = std::system(befehl.c_str());
    EXPECT_TRUE(WIFEXITED(roh));
    EXPECT_EQ(WEXITSTATUS(roh), 1);
}

// Every variable of the shipped templates is known (no "$" is left) and every line fits the
// window, on days of different kinds.
TEST_F(Programm, MitgelieferteVorlagenSindVollstaendig) {
    for (const char* vorlage : {"heute.zkr", "anderer.zkr", "details.zkr"}) {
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

}  // namespace
