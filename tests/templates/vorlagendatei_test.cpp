/*
 * Tests reading a template file into code page 437 text. Each test writes its file into a
 * temporary directory with schreibe and hands the path to liesVorlage; fehlerBeim turns a thrown
 * runtime error into its number for comparison.
 */
#include "templates/vorlagendatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "dos/codepage.h"
#include "dos/laufzeitfehler.h"
#include "templates/textbereich.h"
#include "testverzeichnis.h"

namespace fs = std::filesystem;

namespace {

class Vorlagendatei : public ::testing::Test {
protected:
    std::string schreibe(const std::string& name, const std::string& inhalt) {
        std::ofstream(verzeichnis_ / name, std::ios::binary) << inhalt;
        return (verzeichnis_ / name).string();
    }

    // 0 means that reading succeeded, so an expected error number also fails when nothing is
    // thrown.
    uint16_t fehlerBeim(const std::string& name) {
        try {
            liesVorlage(name);
        } catch (const ty_Laufzeitfehler& f) {
            return f.nummer();
        }
        return 0;
    }

    ty_Tempverzeichnis verzeichnisOrt_{"tpl_vorlage"};
    // Declared after verzeichnisOrt_, from which it is initialised.
    const std::filesystem::path verzeichnis_ = verzeichnisOrt_.pfad();
};

// The bytes 81 and E1 are not valid UTF-8 here, so they must pass through unconverted.
TEST_F(Vorlagendatei, Cp437WirdUnveraendertGelesen) {
    const std::string cp437 = "Gr\x81\xE1 $Tag$\r\n";  // "Grüß" in code page 437
    EXPECT_EQ(liesVorlage(schreibe("a.zkr", cp437)), cp437);
}

// The size 17 counts one byte per character after conversion; a leading byte order mark is
// dropped.
TEST_F(Vorlagendatei, Utf8MitUmlautenWirdUmgewandelt) {
    const std::string gelesen = liesVorlage(schreibe("u.zkr", "$Tag.jüdisch$ ─┐\n"));
    EXPECT_EQ(gelesen, "$Tag.jüdisch$ ─┐\n"_cp);
    EXPECT_EQ(gelesen.size(), 17u);
    EXPECT_EQ(liesVorlage(schreibe("bom.zkr", "\xEF\xBB\xBFGrüße")), "Grüße"_cp);
}

TEST_F(Vorlagendatei, NurDieErsten16382ZeichenZaehlen) {
    const std::string lang(20000, 'x');
    EXPECT_EQ(liesVorlage(schreibe("lang.zkr", lang)), std::string(kTextHoechstlaenge, 'x'));

    // A long UTF-8 file is converted before it is cut, also when the read stops inside a character.
    std::string utf8;
    while (utf8.size() < 60000) utf8 += "ä─";
    // Each "ä─" takes 5 bytes but gives 2 characters, so cutting at 16382 bytes first would leave
    // far too little text.
    const std::string gelesen = liesVorlage(schreibe("lang8.zkr", utf8));
    ASSERT_EQ(gelesen.size(), kTextHoechstlaenge);
    EXPECT_EQ(gelesen.substr(0, 4), "ä─ä─"_cp);
}

TEST_F(Vorlagendatei, NamenOhneRuecksichtAufGrossUndKleinschreibung) {
    schreibe("HEUTE.ZKR", "x");
    EXPECT_EQ(liesVorlage((verzeichnis_ / "heute.zkr").string()), "x");
}

TEST_F(Vorlagendatei, FehlerSindLaufzeitfehler) {
    fs::create_directories(verzeichnis_ / "ordner.zkr");
    EXPECT_EQ(fehlerBeim((verzeichnis_ / "fehlt.zkr").string()), rfDateiNichtGefunden);
    EXPECT_EQ(fehlerBeim((verzeichnis_ / "nichtda" / "x.zkr").string()), rfPfadNichtGefunden);
    EXPECT_EQ(fehlerBeim((verzeichnis_ / "ordner.zkr").string()), rfZugriffVerweigert);
    // Root can read files regardless of their permissions, so the check would fail there.
    if (::geteuid() != 0) {
        const std::string gesperrt = schreibe("gesperrt.zkr", "x");
        fs::permissions(gesperrt, fs::perms::none);
        EXPECT_EQ(fehlerBeim(gesperrt), rfZugriffVerweigert);
    }
}

}  // namespace
