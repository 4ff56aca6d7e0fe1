/*
 * Tests the decisions taken at program start: the switch for English, the base name of the data
 * files, the text for a missing file and the checksum test of the program file. Parameter lists
 * carry the program name at index 0. The test that changes the global file names sets them back,
 * and the one that needs a temporary directory removes it.
 */
#include "shell/startpruefung.h"

#include "shell/programmdaten.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

using Parameter = std::vector<std::string>;

TEST(Startpruefung, EnglischNurBeiGenauemSchalter) {
    EXPECT_TRUE(istEnglischVerlangt(Parameter{"tagmerk", "x", "/english"}));
    EXPECT_TRUE(istEnglischVerlangt(Parameter{"tagmerk", "/ENGLISH"}));
    EXPECT_FALSE(istEnglischVerlangt(Parameter{"tagmerk", "/English", "english", "/english "}));
}

TEST(Startpruefung, DatenbasisAusDemErstenDatenParameter) {
    EXPECT_EQ(gibDatenbasis(Parameter{"tagmerk", "/english", "daten:LERNEN"}), "LERNEN");
    EXPECT_EQ(gibDatenbasis(Parameter{"tagmerk", "DATEN:eins", "daten:zwei"}), "eins");
    EXPECT_EQ(gibDatenbasis(Parameter{"tagmerk", "DaTeN:"}), "");
    // Index 0 is skipped even when it looks like the parameter, and "daten" without its colon does
    // not count. A bare "DaTeN:" does count and gives an empty name, not nullopt.
    EXPECT_EQ(gibDatenbasis(Parameter{"daten:programm", "datei", "daten"}), std::nullopt);
    // A name of 100 characters is cut to 79.
    EXPECT_EQ(gibDatenbasis(Parameter{"tagmerk", "daten:" + std::string(100, 'x')})->size(), 79u);

    setzeDatennamen(Parameter{"tagmerk", "Daten:sub/FAMILIE"});
    EXPECT_EQ(dateiIDX, "sub/FAMILIE.IDX");
    EXPECT_EQ(dateiINH, "sub/FAMILIE.INH");
    EXPECT_EQ(dateiVRS, "sub/FAMILIE.VRS");
    dateiIDX = "TAGMERK.IDX", dateiINH = "TAGMERK.INH", dateiVRS = "TAGMERK.VRS";
}

TEST(Startpruefung, MeldungFuerFehlendeDatei) {
    EXPECT_EQ(gibFehlendeDateiMeldung("EGAVGA.BGI"),
              "Die Datei EGAVGA.BGI konnte nicht gelesen werden.\n"
              "Bitte überprüfen Sie, ob sich diese Datei im selben Verzeichnis\n"
              "wie TAGMERK.EXE befindet.\n");
}

TEST(Startpruefung, PruefwertErkenntVeraenderung) {
    const auto ordner = std::filesystem::temp_directory_path() / ("tagmerk_pruef_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const auto programm = ordner / "tagmerk";
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the checksum reads it.
    std::ofstream(programm, std::ios::binary) << "123456789";
    // The standard check value of CRC-32 for "123456789".
    EXPECT_EQ(berechnePruefwert(programm), 0xCBF43926u);
    EXPECT_EQ(gibPruefdateiText(0xCBF43926u), "CBF43926\n");

    EXPECT_FALSE(istProgrammUnveraendert(programm)) << "without a check file";
    std::ofstream(ordner / std::string(pruefdateiName)) << gibPruefdateiText(0xCBF43926u);
    EXPECT_TRUE(istProgrammUnveraendert(programm));
    std::ofstream(programm, std::ios::binary | std::ios::app) << "!";
    EXPECT_FALSE(istProgrammUnveraendert(programm));
    EXPECT_EQ(berechnePruefwert(ordner / "fehlt"), std::nullopt);
    std::filesystem::remove_all(ordner);
}

}  // namespace
