/*
 * Tests file lookup that ignores case on a file system that may not, and the DOS wildcards. The
 * fixture builds a small tree and makes it the working directory, because the names under test are
 * relative. Lookups return the spelling found on disk, and a part with no match keeps the spelling
 * given.
 */
#include "dos/dateien.h"

#include "dos/codepage.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

class Dateien : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        fs::create_directories(ordner_ / "Vorlagen");
        std::ofstream(ordner_ / "Heute.ZKR") << "x";
        std::ofstream(ordner_ / "details.zkr") << "xy";
        std::ofstream(ordner_ / "Vorlagen" / "Fest.zkr") << "z";
        std::ofstream(ordner_ / "notiz.txt") << "";
        std::ofstream(ordner_ / "LIESMICH") << "";
        fs::current_path(ordner_);
    }
    // Leaves the directory before the member `ort_` goes, as members are destroyed after TearDown.
    void TearDown() override { fs::current_path(vorher_); }
    // Declared before `ordner_`, whose initialiser reads it.
    ty_Tempverzeichnis ort_{"tagmerk_dos"};
    const fs::path ordner_ = ort_.pfad();
    fs::path vorher_;
};

TEST_F(Dateien, FindetNamenOhneRuecksichtAufGrossKlein) {
    EXPECT_EQ(loeseDateiname("HEUTE.zkr"), fs::path("Heute.ZKR"));
    EXPECT_EQ(loeseDateiname("vorlagen\\FEST.ZKR"), fs::path("Vorlagen") / "Fest.zkr");
    EXPECT_TRUE(dateiExistiertOhneFall("DETAILS.ZKR"));
    EXPECT_FALSE(dateiExistiertOhneFall("vorlagen"));  // a directory is no file
}

TEST_F(Dateien, NeueNamenBleibenWieGegeben) {
    EXPECT_EQ(loeseDateiname("Neu.TXT"), fs::path("Neu.TXT"));
    EXPECT_EQ(loeseDateiname("VORLAGEN/Neu.zkr"), fs::path("Vorlagen") / "Neu.zkr");
}

TEST_F(Dateien, SuchtMitMusterSortiert) {
    const auto funde = sucheDateien("", "*.zkr");
    // Byte order would put `Heute.ZKR` first, as H is 0x48 and d is 0x64; the sort ignores case.
    ASSERT_EQ(funde.size(), 2u);
    EXPECT_EQ(funde[0].name, "details.zkr");
    EXPECT_EQ(funde[0].groesse, 2u);
    EXPECT_EQ(funde[1].name, "Heute.ZKR");
    // Four files and the directory Vorlagen make five; the file inside Vorlagen is not counted.
    EXPECT_EQ(sucheDateien("", "*.*").size(), 5u);
}

TEST(Muster, DosPlatzhalter) {
    struct Fall {
        const char* name;
        const char* muster;
        bool passt;
    };
    const Fall faelle[] = {
        {"heute.zkr", "*.ZKR", true},
        {"heute.zkr.bak", "*.zkr", false},
        {"lektion1.txt", "LEKTION?.TXT", true},
        {"lektion12.txt", "lektion?.txt", false},
        {"LIESMICH", "*.*", true},
        {"LIESMICH", "liesmich.*", true},
        {"a.b", "*", true},
        {"", "*", true},
        {"abc", "a*c*", true},
        {"abc", "a*d", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(passtMuster(f.name, f.muster), f.passt) << f.name << " ~ " << f.muster;
}
