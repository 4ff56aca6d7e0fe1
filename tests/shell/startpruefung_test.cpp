/*
 * Checks what the program does with its parameters and its own binary at start. The parameter
 * tests pass a list whose first entry is the program name and look at the language switch, the
 * data name and the file names built from it. The checksum tests write a program into a temporary
 * directory, compute its value with berechnePruefwert, store it with gibPruefdateiText and then
 * ask istProgrammUnveraendert, which looks for the stored value near the program. The two ELF
 * helpers serve the last test, which needs a byte of loaded code to damage.
 */
#include "shell/startpruefung.h"

#include "basis/programmdaten.h"
#include "dos/dateien.h"
#include "testverzeichnis.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {

using Parameter = std::vector<std::string>;

// A little-endian field of `breite` bytes at `stelle` of an ELF file's bytes.
uint64_t elfFeld(const std::string& d, std::size_t stelle, int breite) {
    // The highest byte is taken first, so the bytes 34 12 give 0x12 and then 0x1234. The cast
    // keeps a byte above 0x7F from being sign-extended, and at() throws when the file is too
    // short.
    uint64_t wert = 0;
    for (int i = breite - 1; i >= 0; --i) wert = wert << 8 | static_cast<uint8_t>(d.at(stelle + std::size_t(i)));
    return wert;
}

// The file offset of the middle of the program's executable segment: a byte it loads into
// memory, wherever the linker put its segments.
std::streamoff mitteDesCodes(const std::filesystem::path& programm) {
    std::ifstream ein(programm, std::ios::binary);
    const std::string d((std::istreambuf_iterator<char>(ein)), {});
    // These are the places of the 64-bit ELF header; a 32-bit program has its fields elsewhere.
    const uint64_t tabelle = elfFeld(d, 0x20, 8), eintrag = elfFeld(d, 0x36, 2), anzahl = elfFeld(d, 0x38, 2);
    constexpr uint64_t ladbar = 1, ausfuehrbar = 1;
    for (uint64_t i = 0; i < anzahl; ++i) {
        const std::size_t s = std::size_t(tabelle + i * eintrag);
        // Within an entry the type stands at 0, the flags at 4, the file offset at 8 and the size
        // in the file at 0x20. An offset of 0x1000 with a size of 0x200 gives 0x1100.
        if (elfFeld(d, s, 4) == ladbar && (elfFeld(d, s + 4, 4) & ausfuehrbar) != 0)
            return std::streamoff(elfFeld(d, s + 8, 8) + elfFeld(d, s + 0x20, 8) / 2);
    }
    // The caller must test for this value before it seeks.
    return -1;
}

// The switch counts with "/" or "--" and in wholly lower or wholly upper case. Mixed case, a
// missing prefix or a trailing blank makes it a different word.
TEST(Startpruefung, EnglischNurBeiGenauemSchalter) {
    EXPECT_TRUE(istEnglischVerlangt(Parameter{"tagmerk", "x", "/english"}));
    EXPECT_TRUE(istEnglischVerlangt(Parameter{"tagmerk", "/ENGLISH"}));
    EXPECT_TRUE(istEnglischVerlangt(Parameter{"tagmerk", "daten:X", "--english"}));
    EXPECT_FALSE(istEnglischVerlangt(Parameter{"tagmerk", "/English", "english", "/english ", "--English"}));
}

// The prefix is matched without regard to case and the first match wins. An empty name after the
// colon is still a result, unlike nullopt for no such parameter.
TEST(Startpruefung, DatenbasisAusDemErstenDatenParameter) {
    EXPECT_EQ(gibDatenbasis(Parameter{"tagmerk", "/english", "daten:LERNEN"}), "LERNEN");
    EXPECT_EQ(gibDatenbasis(Parameter{"tagmerk", "DATEN:eins", "daten:zwei"}), "eins");
    EXPECT_EQ(gibDatenbasis(Parameter{"tagmerk", "DaTeN:"}), "");
    // The first entry is skipped as the program name, and "daten" without its colon does not
    // match.
    EXPECT_EQ(gibDatenbasis(Parameter{"daten:programm", "datei", "daten"}), std::nullopt);
    // A long name is taken whole, up to the longest path of the file system.
    EXPECT_EQ(gibDatenbasis(Parameter{"tagmerk", "daten:" + std::string(100, 'x')})->size(), 100u);
    EXPECT_EQ(gibDatenbasis(Parameter{"tagmerk", "daten:" + std::string(5000, 'x')})->size(), kLaengsterPfad);

    ty_Programmdaten daten;
    setzeDatennamen(Parameter{"tagmerk"}, daten);
    EXPECT_EQ(daten.dateiINH, "TAGMERK.INH") << "without a daten: parameter the names stay";
    // Directory and case of the name are kept; just the extensions are added.
    setzeDatennamen(Parameter{"tagmerk", "Daten:sub/FAMILIE"}, daten);
    EXPECT_EQ(daten.dateiIDX, "sub/FAMILIE.IDX");
    EXPECT_EQ(daten.dateiINH, "sub/FAMILIE.INH");
    EXPECT_EQ(daten.dateiVRS, "sub/FAMILIE.VRS");
}

TEST(Startpruefung, MeldungFuerFehlendeDatei) {
    EXPECT_EQ(gibFehlendeDateiMeldung("EGAVGA.BGI"),
              "Die Datei EGAVGA.BGI konnte nicht gelesen werden.\n"
              "Bitte überprüfen Sie, ob sich diese Datei im selben Verzeichnis\n"
              "wie TAGMERK.EXE befindet.\n");
}

TEST(Startpruefung, PruefwertErkenntVeraenderung) {
    const ty_Tempverzeichnis ort("tagmerk_pruef");
    const auto& ordner = ort.pfad();
    const auto programm = ordner / "tagmerk";
    // The stream is a temporary, so it is closed, and its bytes are written, before the next
    // statement reads the file.
    std::ofstream(programm, std::ios::binary) << "123456789";
    // The standard check value of CRC-32 for "123456789".
    EXPECT_EQ(berechnePruefwert(programm), 0xCBF43926u);
    EXPECT_EQ(gibPruefdateiText(0xCBF43926u), "CBF43926\n");

    EXPECT_FALSE(istProgrammUnveraendert(programm)) << "without a check file";
    // Here the check file lies beside the program; the strip test below uses the second place.
    std::ofstream(ordner / std::string(pruefdateiName)) << gibPruefdateiText(0xCBF43926u);
    EXPECT_TRUE(istProgrammUnveraendert(programm));
    std::ofstream(programm, std::ios::binary | std::ios::app) << "!";
    EXPECT_FALSE(istProgrammUnveraendert(programm));
    // A file that cannot be read gives nullopt and not 0, because 0 is the valid value of an empty
    // file.
    EXPECT_EQ(berechnePruefwert(ordner / "fehlt"), std::nullopt);
}

// The value is CRC-32 whatever the length: blocks of eight bytes, the rest, and an empty file.
TEST(Startpruefung, PruefwertIstCrc32JederLaenge) {
    const ty_Tempverzeichnis ort("tagmerk_crc");
    const auto& ordner = ort.pfad();
    // Eight bytes are one block without a rest, 43 are five blocks and three bytes, and 1000 are
    // 125 blocks.
    const struct {
        std::string inhalt;
        uint32_t crc;
    } faelle[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"12345678", 0x9AE0DAAFu},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string(1000, 'x'), 0x3B41C9E6u},
    };
    for (const auto& fall : faelle) {
        std::ofstream(ordner / "datei", std::ios::binary | std::ios::trunc) << fall.inhalt;
        EXPECT_EQ(berechnePruefwert(ordner / "datei"), fall.crc) << fall.inhalt.size() << " Bytes";
    }
}

TEST(Startpruefung, PruefwertBleibtBeimStrippenUndGiltImGemeinsamenOrdner) {
    namespace fs = std::filesystem;
    const ty_Tempverzeichnis ort("tagmerk_strip");
    const auto& ordner = ort.pfad();
    fs::create_directories(ordner / "bin");
    fs::create_directories(ordner / "share/tagmerk");
    const auto gebaut = ordner / "gebaut";
    fs::copy_file(TAGMERK_KLEINES_PROGRAMM, gebaut);
    const auto programm = ordner / "bin/tagmerk";
    // The quotes let the temporary path contain blanks. The test needs the strip tool on the
    // search path.
    ASSERT_EQ(std::system(("strip -o '" + programm.string() + "' '" + gebaut.string() + "'").c_str()), 0);
    // Had strip changed nothing, the equal values below would prove nothing.
    ASSERT_NE(fs::file_size(programm), fs::file_size(gebaut)) << "strip removed something";
    const auto wert = berechnePruefwert(gebaut);
    ASSERT_TRUE(wert);
    EXPECT_EQ(berechnePruefwert(programm), wert) << "the loaded bytes are the same";

    EXPECT_FALSE(istProgrammUnveraendert(programm));
    // For bin/tagmerk the value is also found in share/tagmerk next to bin.
    std::ofstream(ordner / "share/tagmerk" / std::string(pruefdateiName)) << gibPruefdateiText(*wert);
    EXPECT_TRUE(istProgrammUnveraendert(programm)) << "the installed layout";

    // A changed byte of the loaded code is noticed; so is a damaged program header table.
    const std::streamoff code = mitteDesCodes(programm);
    ASSERT_GT(code, 0) << "the program has an executable segment";
    // Opening for both reading and writing keeps the contents; output alone would empty the file.
    std::fstream datei(programm, std::ios::in | std::ios::out | std::ios::binary);
    datei.seekp(code);
    datei.put('\x5A').put('\xA5');
    // Closing flushes the two bytes before the value is computed again.
    datei.close();
    EXPECT_NE(berechnePruefwert(programm), wert);
    EXPECT_FALSE(istProgrammUnveraendert(programm));
    // The 64-byte ELF header survives, but a table entry of 56 bytes no longer fits behind it, so
    // there is no value at all.
    fs::resize_file(programm, 100);
    EXPECT_EQ(berechnePruefwert(programm), std::nullopt);
}

}  // namespace
