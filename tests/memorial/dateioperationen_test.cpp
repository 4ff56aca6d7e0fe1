/*
 * Checks copying, appending, moving and deleting files, and splitting a path into its parts. The
 * operations report by return code, 0 for success, and the tests compare the other codes exactly:
 * a missing file gives 2, a missing directory 3, a pattern without a match 18. The two tests that
 * work on real files are sequences, so the content a step expects depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "memorial/dateioperationen.h"
#include "testhilfe.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> b(const std::string& s) { return {s.begin(), s.end()}; }

TEST(DateioperationenTest, KopierenAnhaengenVerschiebenLoeschen) {
    ty_Testverzeichnis verzeichnis;
    schreibeDateiBytes("Quelle.Inh", b("abc"));
    // Two days back, so that a copy that merely got the current time would fail the comparison
    // below.
    const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time("Quelle.Inh", alt);
    EXPECT_EQ(kopiereDatei("QUELLE.INH", "ZIEL.INH", false), 0);  // found regardless of case
    EXPECT_EQ(liesDateiBytes("ZIEL.INH"), b("abc"));
    EXPECT_EQ(fs::last_write_time("ZIEL.INH"), alt);
    EXPECT_EQ(kopiereDatei("QUELLE.INH", "ZIEL.INH", true), 0);
    EXPECT_EQ(liesDateiBytes("ZIEL.INH"), b("abcabc"));
    EXPECT_EQ(kopiereDatei("QUELLE.INH", "NEU.INH", true), 0);  // appending to a missing file creates it
    EXPECT_EQ(liesDateiBytes("NEU.INH"), b("abc"));
    EXPECT_EQ(kopiereDatei("FEHLT.INH", "ZIEL.INH", false), 2);
    EXPECT_EQ(liesDateiBytes("ZIEL.INH"), b("abcabc"));  // untouched

    EXPECT_EQ(verschiebeDatei("NEU.INH", "WEG.INH"), 0);
    EXPECT_FALSE(fs::exists("NEU.INH"));
    EXPECT_EQ(liesDateiBytes("WEG.INH"), b("abc"));

    fs::create_directory("unter");
    schreibeDateiBytes("unter/a.zkr", b("1"));
    schreibeDateiBytes("unter/B.ZKR", b("2"));
    schreibeDateiBytes("unter/c.txt", b("3"));
    EXPECT_TRUE(dateiExistiert("unter\\*.zkr"));
    EXPECT_TRUE(dateiExistiert("UNTER"));  // a directory counts
    EXPECT_EQ(loescheDatei("unter/*.zkr"), 0);
    EXPECT_FALSE(dateiExistiert("unter/*.zkr"));
    EXPECT_TRUE(fs::exists("unter/c.txt"));
    EXPECT_EQ(loescheDatei("unter/*.zkr"), 18);
    EXPECT_EQ(loescheDatei("fehlt/*.zkr"), 3);
    EXPECT_EQ(loescheDatei("WEG.INH"), 0);
    EXPECT_EQ(loescheDatei("WEG.INH"), 2);
    EXPECT_FALSE(dateiExistiert("WEG.INH"));
}

// A destination that is the source itself (under another spelling of its name) is neither
// truncated nor appended to without end.
TEST(DateioperationenTest, KopierenAufSichSelbstLaesstDieDateiUnveraendert) {
    ty_Testverzeichnis verzeichnis;
    schreibeDateiBytes("Satz.Inh", b("abc"));
    EXPECT_EQ(kopiereDatei("Satz.Inh", "SATZ.INH", false), 0);
    EXPECT_EQ(liesDateiBytes("Satz.Inh"), b("abc"));
    EXPECT_EQ(kopiereDatei("SATZ.INH", "./satz.inh", true), 5);
    EXPECT_EQ(liesDateiBytes("Satz.Inh"), b("abc"));
    // A hard link gives the same file a second, unrelated name. Comparing names, even without
    // regard to case, would miss that source and destination are one file.
    fs::create_hard_link("Satz.Inh", "Zweit.Inh");
    EXPECT_EQ(kopiereDatei("Satz.Inh", "Zweit.Inh", false), 0);
    EXPECT_EQ(liesDateiBytes("Zweit.Inh"), b("abc"));
}

TEST(DateioperationenTest, NamensteileEinesPfades) {
    struct Fall {
        const char* pfad;
        const char* erweiterung;
        const char* name;
        const char* verzeichnis;
    };
    // A name is cut to eight characters (LANGERNAME gives LANGERNA), but the four-character
    // extension of X.LANG comes back empty instead of cut. A dot in a directory's name starts no
    // extension, and the directory keeps its closing separator.
    for (Fall f :
         {Fall{"C:\\DATEN\\TAGMERK.INH", "INH", "TAGMERK", "C:\\DATEN\\"},
          Fall{"daten/lernen.idx", "idx", "lernen", "daten/"}, Fall{"ZKR_TMP.VRS", "VRS", "ZKR_TMP", ""},
          Fall{"LANGERNAME.DTN", "DTN", "LANGERNA", ""}, Fall{"OHNE", "", "OHNE", ""}, Fall{"A.B", "B", "A", ""},
          Fall{"VERZ.EICH\\DATEI", "", "DATEI", "VERZ.EICH\\"}, Fall{"X.LANG", "", "X", ""}}) {
        EXPECT_EQ(gibErweiterung(f.pfad), f.erweiterung) << f.pfad;
        EXPECT_EQ(gibName(f.pfad), f.name) << f.pfad;
        EXPECT_EQ(gibVerzeichnis(f.pfad), f.verzeichnis) << f.pfad;
    }
    EXPECT_EQ(ohneErweiterung("DATEN.INH"), "DATEN");
}

}  // namespace
