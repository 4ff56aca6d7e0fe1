/*
 * Checks the file search, the graphics driver located through it, and the memory check that can
 * ask for memory to be freed. The fixture has two directories: one is made current, the other is
 * passed as the root of the search, so a test decides the outcome by where it writes a file. The
 * driver tests carry on from the found file to switching an in-memory screen on and off. The last
 * test uses no files, only fixed memory figures.
 */
#include "dos/dateisuche.h"
#include "grafik/grafiktreiber.h"
#include "shell/speicherpruefung.h"

#include "arbeitsverzeichnis.h"
#include "grafik/grafik.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace fs = std::filesystem;

namespace {

// A text the library accepts as a driver; the test of the damaged driver writes other content and
// expects grTreiberUngueltig.
const std::string kTreiber =
    "TAGMERK Grafiktreiber\nAufloesung 640 480\nPalette 0 4 2 6 1 5 3 7 8 12 10 14 9 13 11 15\n";

class Dateisuche : public ::testing::Test {
protected:
    ty_TestVerzeichnis arbeit{"b_suche_arbeit"};
    ty_TestVerzeichnis wurzel{"b_suche_wurzel"};
    // The searches also look in the current directory, so it must be the working one, whatever the
    // construction of the two members left current.
    void SetUp() override { fs::current_path(arbeit.pfad()); }
    std::string w() const { return wurzel.pfad().string(); }
};

TEST_F(Dateisuche, FindetInDerTiefeDerReiheNach) {
    wurzel.schreibe("b/EGAVGA.BGI", "x");
    wurzel.schreibe("a/y/z/egavga.bgi", "x");
    wurzel.schreibe("A/leer.txt", "x");
    // The link leads back to the root and sorts before the letters. Following it would go round in
    // circles or report a place below 0schleife.
    fs::create_directory_symlink(wurzel.pfad(), wurzel.pfad() / "0schleife");
    ty_Dateisuche suche("EGAVGA.BGI", w());
    EXPECT_TRUE(suche.istGefunden());
    EXPECT_EQ(suche.gibFundort(), (wurzel.pfad() / "a/y/z/").string()) << "a comes before b, depth first";
}

TEST_F(Dateisuche, AktuellesVerzeichnisVorWurzel) {
    wurzel.schreibe("EGAVGA.BGI", "x");
    // This search has to run before the file is written to the working directory; afterwards the
    // copy there wins although the one in the root still exists.
    ty_Dateisuche inWurzel("EGAVGA.BGI", w());
    EXPECT_EQ(inWurzel.gibFundort(), wurzel.pfad().string() + "/");
    arbeit.schreibe("egavga.BGI", "x");
    ty_Dateisuche aktuell("EGAVGA.BGI", w());
    EXPECT_EQ(aktuell.gibFundort(), arbeit.pfad().string() + "/");
}

TEST_F(Dateisuche, NichtGefunden) {
    wurzel.schreibe("a/b/anderes.txt", "x");
    ty_Dateisuche suche("FEHLT.BMP", w());
    EXPECT_FALSE(suche.istGefunden());
    // After a failed search the place holds a message instead of a path, so istGefunden has to be
    // asked first.
    EXPECT_EQ(suche.gibFundort(), "Datei FEHLT.BMP habe ich nicht gefunden.");
}

// The search stays in its places (no walk from "/") and visits a bounded number of directories.
TEST_F(Dateisuche, BleibtInSeinenOrtenUndIstBegrenzt) {
    arbeit.schreibe("../b_suche_nachbar/EGAVGA.BGI", "x");
    EXPECT_FALSE(ty_Dateisuche("EGAVGA.BGI").istGefunden()) << "a folder beside the data directory";
    fs::remove_all(arbeit.pfad() / "../b_suche_nachbar");

    // Creates one directory more than the bound. Padding to three digits makes the order of names
    // the order of numbers: d010 is the eleventh, d256 the 257th.
    for (std::size_t i = 0; i <= kSuchgrenze; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "d%03zu", i);
        fs::create_directories(wurzel.pfad() / name);
    }
    wurzel.schreibe("d010/EGAVGA.BGI", "x");
    wurzel.schreibe("d256/TIEF.BGI", "x");
    EXPECT_TRUE(ty_Dateisuche("EGAVGA.BGI", w()).istGefunden());
    EXPECT_FALSE(ty_Dateisuche("TIEF.BGI", w()).istGefunden()) << "beyond the bound";

    ty_Schrittsuche schritte("EGAVGA.BGI", w());
    // Starts at 1 because the call that ends the loop is not counted inside it. Eleven directories
    // at two per call need six calls; further places visited can only add to that.
    int aufrufe = 1;
    while (!schritte.weiter(2)) ++aufrufe;
    EXPECT_GE(aufrufe, 6) << "two directories per step, the eleventh of the tree holds the file";
    EXPECT_EQ(schritte.gibFundort(), (wurzel.pfad() / "d010/").string());
}

TEST_F(Dateisuche, GrafiktreiberSchaltetDieGrafikEinUndAus) {
    wurzel.schreibe("treiber/EGAVGA.BGI", kTreiber);
    auto ausgabe = std::make_unique<ty_Speichergrafik>();
    // The pointer is taken before ownership moves to the library and stays valid as long as the
    // library lives.
    ty_Speichergrafik* bildschirm = ausgabe.get();
    ty_Grafik bibliothek(std::move(ausgabe));
    {
        ty_Grafiktreiber treiber("EGAVGA.BGI", w(), &bibliothek);
        ASSERT_TRUE(treiber.istGefunden());
        {
            // The largest block is one byte too small while the total is ample. The shortage ends
            // with this scope, so the next grafikEin succeeds on the same driver object.
            ty_FesterSpeicher knapp(kGrafikSpeicher - 1, 1 << 20);
            ty_SpeicherEinsatz einsatz(knapp);
            treiber.grafikEin();
            EXPECT_EQ(treiber.grafikErgebnis, grSpeicherFehlt);
            EXPECT_FALSE(treiber.grafikAn);
        }
        treiber.grafikEin();
        EXPECT_EQ(treiber.grafikErgebnis, grOk);
        EXPECT_TRUE(treiber.grafikAn && treiber.grafikGeladen);
        EXPECT_EQ(treiber.treiber, grVGA);
        EXPECT_TRUE(bildschirm->aktiv);
        treiber.grafikAus();
        EXPECT_FALSE(bildschirm->aktiv);
        EXPECT_TRUE(treiber.grafikGeladen);
        treiber.grafikEin();
        EXPECT_TRUE(bildschirm->aktiv) << "the loaded library only switches the mode again";
    }
    // The driver has been destroyed here, but the library outlives it, so its screen can still be
    // asked.
    EXPECT_FALSE(bildschirm->aktiv) << "ending in graphics mode returns to the text screen";
    EXPECT_FALSE(bibliothek.istInitialisiert());
}

TEST_F(Dateisuche, BeschaedigterTreiberMeldetDenFehler) {
    wurzel.schreibe("EGAVGA.BGI", "kein Treiber");
    ty_Grafik bibliothek(std::make_unique<ty_Speichergrafik>());
    ty_Grafiktreiber treiber("EGAVGA.BGI", w(), &bibliothek);
    treiber.grafikEin();
    EXPECT_EQ(treiber.grafikErgebnis, grTreiberUngueltig);
    EXPECT_FALSE(treiber.grafikAn);
    EXPECT_FALSE(treiber.grafikGeladen);
}

TEST(GenugSpeicher, GibtFreiWasDieSchalterErlauben) {
    ty_FesterSpeicher speicher(10000, 50000);
    ty_SpeicherEinsatz einsatz(speicher);
    int freigaben = 0;
    auto freigeben = [&] {
        ++freigaben;
        speicher.block += 20000;
        speicher.gesamt += 20000;
    };
    // 40000 of 50000 leaves 10000 free, and without gsEinBlock the largest block of 10000 does not
    // matter. The next request, 46000, would leave only 4000.
    EXPECT_TRUE(genugSpeicher(40000, 0, nullptr, freigeben));
    EXPECT_FALSE(genugSpeicher(46000, 0, nullptr, {})) << "the safety reserve stays free";
    EXPECT_TRUE(genugSpeicher(10000, gsEinBlock, nullptr, freigeben)) << "a shortage frees memory";
    EXPECT_EQ(freigaben, 1);
    EXPECT_TRUE(genugSpeicher(100, gsFensterSchliessen, nullptr, freigeben));
    EXPECT_EQ(freigaben, 1) << "enough memory asks nothing";
    speicher.gesamt = 0;
    // Freeing that brings nothing must still end in a refusal.
    EXPECT_FALSE(genugSpeicher(100, 0, nullptr, [] {}));
}

}  // namespace
