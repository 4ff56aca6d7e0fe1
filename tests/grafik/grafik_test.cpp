/*
 * Checks the drawing library from its driver file to the characters sent to a terminal. Driver
 * texts go through the parser first. The fixture then starts a library on an in-memory output and
 * compares two views: the 640 × 480 pixel buffer, which holds the colours as drawn, and the last
 * cell picture shown, which holds them after the palette and the background colour. The last tests
 * skip the library and feed a pixel buffer straight into the half-block rasteriser and the escape
 * sequence writer. Fixture tests must call the start helper before they draw, because drawing
 * needs graphics mode.
 */
#include "grafik/grafik.h"
#include "grafik/ausgabe.h"
#include "grafik/halbbloecke.h"
#include "grafik/treiberdatei.h"
#include "testverzeichnis.h"
#include "tv/display/speicheranzeige.h"
#include "tv/display/terminalgrafik.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Mixes CRLF and LF line ends, a comment and a blank line, all of which the parser has to accept.
// The palette is not the identity, so a test can tell a drawn colour from a shown one: 1 becomes
// 4, 12 becomes 9 and 14 becomes 11.
const std::string kGueltig =
    "TAGMERK Grafiktreiber\r\n# Kommentar\n\nAufloesung 640 480\nPalette 0 4 2 6 1 5 3 7 8 12 10 14 9 13 11 15\n";

// Reads in binary so that line ends reach the parser unchanged. A file that cannot be opened
// yields an empty string, which the parser refuses, so a missing driver file fails the test as
// well.
std::string liesDatei(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

TEST(Treiberdatei, LiestGueltigeUndVerweigertBeschaedigte) {
    const auto daten = leseTreiberdaten(kGueltig);
    ASSERT_TRUE(daten);
    EXPECT_EQ(daten->palette[1], 4);
    EXPECT_EQ(daten->palette[14], 11);

    // Each text breaks one rule: empty, wrong first line, no resolution, no palette, another
    // resolution, 15 colours, a colour above 15, a colour that is no number, an unknown keyword.
    // The last one is valid but for its length: the added # signs form a comment line that pushes
    // it over the size limit.
    const std::string kaputt[] = {
        "",
        "Anderer Treiber\nAufloesung 640 480\nPalette 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n",
        "TAGMERK Grafiktreiber\nPalette 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n",
        "TAGMERK Grafiktreiber\nAufloesung 640 480\n",
        "TAGMERK Grafiktreiber\nAufloesung 320 200\nPalette 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n",
        "TAGMERK Grafiktreiber\nAufloesung 640 480\nPalette 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n",
        "TAGMERK Grafiktreiber\nAufloesung 640 480\nPalette 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 16\n",
        "TAGMERK Grafiktreiber\nAufloesung 640 480\nPalette 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 x\n",
        "TAGMERK Grafiktreiber\nAufloesung 640 480\nUnbekannt 1\nPalette 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n",
        kGueltig + std::string(kTreiberHoechstgroesse, '#'),
    };
    for (const std::string& text : kaputt) EXPECT_FALSE(leseTreiberdaten(text)) << text;
}

TEST(Treiberdatei, DieMitgelieferteDateiIstGueltig) {
    EXPECT_TRUE(leseTreiberdaten(liesDatei(fs::path(TAGMERK_DATENQUELLE) / "EGAVGA.BGI")));
}

class GrafikTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name is in lower case while the shipped file is EGAVGA.BGI, so every start also
        // exercises the search that ignores case. The temporary stream closes at the end of the
        // statement, before the library looks for the file.
        std::ofstream(verzeichnis / "egavga.bgi") << kGueltig;
        auto speicher = std::make_unique<ty_Speichergrafik>(80, 25);
        // Keeps a plain pointer because the library takes over ownership in the next line. It is
        // valid only as long as g lives.
        ausgabe = speicher.get();
        g = std::make_unique<ty_Grafik>(std::move(speicher));
    }
    void TearDown() override { g.reset(); }
    void starte() {
        int16_t treiber = grAutomatisch, modus = 0;
        // Both variables are passed to be filled in: automatic detection has to replace them with
        // the VGA driver and its high mode. The path ends in a slash here and in other tests does
        // not; both forms must work.
        g->initialisiere(treiber, modus, verzeichnis.string() + "/");
        ASSERT_EQ(g->gibErgebnis(), grOk);
        EXPECT_EQ(treiber, grVGA);
        EXPECT_EQ(modus, grVGAHoch);
    }

    // Must stay declared before the path below, which is initialised from it.
    ty_Tempverzeichnis ort{"grafik_test"};
    const fs::path verzeichnis = ort.pfad();
    ty_Speichergrafik* ausgabe = nullptr;
    std::unique_ptr<ty_Grafik> g;
};

TEST_F(GrafikTest, InitialisierungFindetDenTreiberOhneRuecksichtAufGrossschreibung) {
    starte();
    EXPECT_TRUE(g->istGrafikmodus());
    EXPECT_TRUE(ausgabe->aktiv);
    EXPECT_EQ(g->gibErgebnis(), grOk) << "reading the result resets it";
    // Returning to text mode keeps the library initialised, so graphics mode can be set again
    // without loading the driver. Only closing ends that.
    g->stelleTextmodusHer();
    EXPECT_FALSE(ausgabe->aktiv);
    g->setzeGrafikmodus(grVGAHoch);
    EXPECT_TRUE(ausgabe->aktiv);
    g->schliesse();
    EXPECT_FALSE(g->istInitialisiert());
    EXPECT_FALSE(ausgabe->aktiv);
}

TEST_F(GrafikTest, OhneEigeneAusgabeZeigtDerAnzeigetreiberDieBilder) {
    TSpeicheranzeige anzeige(40, 12);
    const TAnzeigeEinsatz einsatz(anzeige);
    int zurueck = 0;
    // The callback counts returns to the text screen. It captures the counter by reference, so the
    // counter is declared first and outlives the library.
    ty_Grafik bibliothek(std::make_unique<ty_Anzeigegrafik>(aktuelleAnzeige, [&] { ++zurueck; }));
    int16_t treiber = grAutomatisch, modus = 0;
    bibliothek.initialisiere(treiber, modus, verzeichnis.string());
    ASSERT_EQ(bibliothek.gibErgebnis(), grOk);
    EXPECT_TRUE(anzeige.grafikAn());
    // Taken after the start, so that pictures shown while initialising do not count.
    const int vorher = anzeige.grafikbilder();
    // The bottom right cell of 40 × 12: pixels 624..639 × 440..479, in colour 12.
    std::vector<uint8_t> abbild{15, 0, 39, 0};
    // Four header bytes hold width minus one and height minus one, low byte first: 15 and 39 stand
    // for 16 × 40 pixels, one byte each.
    abbild.resize(4 + 16 * 40, 12);
    bibliothek.setzeAbbild(624, 440, abbild);
    EXPECT_EQ(anzeige.grafikbilder(), vorher + 1);
    ASSERT_EQ(anzeige.grafikbild().spalten, 40) << "scaled to the driver's screen";
    ASSERT_EQ(anzeige.grafikbild().zeilen, 12);
    EXPECT_EQ(anzeige.grafikbild().zelle(39, 11), (ty_Halbblock{9, 9})) << "colour 12 through the palette";
    EXPECT_EQ(anzeige.grafikbild().zelle(38, 11), (ty_Halbblock{0, 0}));
    bibliothek.stelleTextmodusHer();
    EXPECT_FALSE(anzeige.grafikAn());
    EXPECT_EQ(zurueck, 1);
    bibliothek.zeigeAn();
    bibliothek.stelleTextmodusHer();
    EXPECT_EQ(zurueck, 1) << "the text screen comes back once";
    EXPECT_EQ(anzeige.grafikbilder(), vorher + 1) << "nothing is shown in text mode";
}

TEST_F(GrafikTest, FehlenderOderBeschaedigterTreiberSchaltetNichtUm) {
    int16_t treiber = grAutomatisch, modus = 0;
    g->initialisiere(treiber, modus, (verzeichnis / "fehlt").string());
    EXPECT_EQ(g->gibErgebnis(), grTreiberFehlt);
    // The length is given explicitly because the bytes contain a zero, at which a plain string
    // output would stop.
    std::ofstream(verzeichnis / "egavga.bgi", std::ios::trunc).write("MZ\x90\0\3", 5);
    g->initialisiere(treiber, modus, verzeichnis.string());
    EXPECT_EQ(g->gibErgebnis(), grTreiberUngueltig);
    EXPECT_FALSE(g->istGrafikmodus());
    EXPECT_FALSE(ausgabe->aktiv);
    g->setzeGrafikmodus(grVGAHoch);
    EXPECT_EQ(g->gibErgebnis(), grNichtInitialisiert);
}

TEST_F(GrafikTest, SichtfensterVerschiebtUndSchneidetAb) {
    starte();
    g->setzeSichtfenster(100, 50, 109, 59, true);
    g->setzePixel(0, 0, 3);
    g->setzePixel(9, 9, 4);
    g->setzePixel(10, 0, 5);  // outside the viewport: clipped
    g->setzePixel(-1, 0, 5);
    EXPECT_EQ(g->puffer().gib(100, 50), 3);
    EXPECT_EQ(g->puffer().gib(109, 59), 4);
    EXPECT_EQ(g->puffer().gib(110, 50), 0);
    EXPECT_EQ(g->puffer().gib(99, 50), 0);
    EXPECT_EQ(g->gibPixel(9, 9), 4);

    g->setzeSichtfenster(100, 50, 109, 59, false);
    g->setzePixel(10, 0, 5);  // no clipping: drawn beside the viewport
    EXPECT_EQ(g->puffer().gib(110, 50), 5);

    // One row high, from x 105 to 200: clearing it removes the pixel at (110, 50) but spares those
    // at (100, 50) and (109, 59).
    g->setzeSichtfenster(105, 50, 200, 50, true);
    g->loescheSichtfenster();
    EXPECT_EQ(g->puffer().gib(100, 50), 3) << "left of the cleared viewport";
    EXPECT_EQ(g->puffer().gib(110, 50), 0);
    EXPECT_EQ(g->puffer().gib(109, 59), 4) << "below the cleared viewport";

    g->setzeSichtfenster(600, 470, 700, 500, true);  // cut to the screen
    EXPECT_EQ(g->gibSichtfenster().rechts, 639);
    EXPECT_EQ(g->gibSichtfenster().unten, 479);
    g->setzeSichtfenster(700, 0, 800, 10, true);
    EXPECT_EQ(g->gibErgebnis(), grModusUngueltig);
    EXPECT_EQ(g->gibSichtfenster().links, 600) << "a refused viewport keeps the old one";

    g->loescheBildschirm();
    EXPECT_EQ(g->puffer().gib(100, 50), 0);
    EXPECT_EQ(g->gibSichtfenster().links, 0);
}

TEST_F(GrafikTest, AbbilderKopierenUndSchneidenAmRand) {
    starte();
    g->setzePixel(10, 20, 7);
    g->setzePixel(12, 21, 9);
    std::vector<uint8_t> abbild;
    g->holeAbbild(10, 20, 12, 21, abbild);
    ASSERT_EQ(abbild.size(), g->abbildGroesse(10, 20, 12, 21));
    EXPECT_EQ(abbild.size(), 4u + 3 * 2);

    g->setzeAbbild(300, 400, abbild);
    EXPECT_EQ(g->puffer().gib(300, 400), 7);
    EXPECT_EQ(g->puffer().gib(302, 401), 9);
    EXPECT_EQ(g->puffer().gib(301, 400), 0);

    // Of the 3 × 2 pixels only two fit, x 638 and 639 in row 479.
    g->setzeAbbild(638, 479, abbild);  // mostly off the screen: the rest is dropped
    EXPECT_EQ(g->puffer().gib(638, 479), 7);

    std::vector<uint8_t> falsch = abbild;
    // One byte short of the ten that the header calls for. Its first pixel is 7, so drawing it
    // would show at (0, 0). The second image is too short even for a header.
    falsch.pop_back();
    g->setzeAbbild(0, 0, falsch);
    g->setzeAbbild(0, 0, std::vector<uint8_t>{1, 2});
    EXPECT_EQ(g->puffer().gib(0, 0), 0) << "an image whose size disagrees with its header is not drawn";
}

TEST_F(GrafikTest, HintergrundfarbeZeigtFarbeNull) {
    starte();
    const int vorher = ausgabe->anzeigen;
    g->setzeHintergrund(1);
    EXPECT_EQ(g->gibHintergrund(), 1);
    EXPECT_GT(ausgabe->anzeigen, vorher);
    ASSERT_EQ(ausgabe->letztes.spalten, 80);
    ASSERT_EQ(ausgabe->letztes.zeilen, 25);
    EXPECT_EQ(ausgabe->letztes.zelle(0, 0).oben, 4) << "blue is terminal colour 4";
    EXPECT_EQ(g->puffer().gib(0, 0), 0) << "the pixels keep colour 0";
}

TEST_F(GrafikTest, PixelZeigenSichErstMitDerNaechstenAnzeige) {
    starte();
    const int vorher = ausgabe->anzeigen;
    // Fills x 0 to 7 over the full height, exactly the first of 80 columns, so the neighbouring
    // cell must stay empty.
    for (int16_t y = 0; y < 480; ++y)
        for (int16_t x = 0; x < 8; ++x) g->setzePixel(x, y, 15);
    EXPECT_EQ(ausgabe->anzeigen, vorher);
    g->zeigeAn();
    EXPECT_EQ(ausgabe->anzeigen, vorher + 1);
    EXPECT_EQ(ausgabe->letztes.zelle(0, 12).oben, 15);
    EXPECT_EQ(ausgabe->letztes.zelle(1, 12).oben, 0);
    g->zeigeAn();
    EXPECT_EQ(ausgabe->anzeigen, vorher + 1) << "nothing changed, nothing shown";
}

// Maps each colour to itself, so that cell colours can be compared directly with buffer colours.
std::array<uint8_t, 16> gleichePalette() {
    std::array<uint8_t, 16> p{};
    for (uint8_t i = 0; i < 16; ++i) p[i] = i;
    return p;
}

TEST(Halbbloecke, ZweiPunkteJeZelleNachMehrheit) {
    ty_Bildpuffer puffer;
    puffer.fuelle(0, 0, 639, 239, 2);    // upper half of the screen
    puffer.fuelle(0, 240, 639, 479, 5);  // lower half
    const ty_Zellbild eins = rastereHalbbloecke(puffer, 4, 1, 0, gleichePalette());
    ASSERT_EQ(eins.zellen.size(), 4u);
    for (const ty_Halbblock& z : eins.zellen) EXPECT_EQ(z, (ty_Halbblock{2, 5}));

    puffer.fuelle(0, 0, 79, 239, 0);
    puffer.fuelle(0, 0, 79, 100, 9);  // 101 of 240 rows: a minority of the upper half
    const ty_Zellbild zwei = rastereHalbbloecke(puffer, 8, 1, 3, gleichePalette());
    EXPECT_EQ(zwei.zelle(0, 0).oben, 3) << "colour 0 wins and shows as the background colour";
    EXPECT_EQ(zwei.zelle(1, 0).oben, 2);

    // Limits the grid to what the pixels can fill: 640 columns, and 240 rows because each cell
    // needs two pixel rows. Sizes of zero or less become one cell.
    const ty_Zellbild gross = rastereHalbbloecke(puffer, 1000, 1000, 0, gleichePalette());
    EXPECT_EQ(gross.spalten, 640);
    EXPECT_EQ(gross.zeilen, 240);
    const ty_Zellbild klein = rastereHalbbloecke(puffer, 0, -3, 0, gleichePalette());
    EXPECT_EQ(klein.zellen.size(), 1u);
}

TEST(Terminalgrafik, SendetNurGeaenderteZellen) {
    ty_Bildpuffer puffer;
    const ty_Zellbild leer = rastereHalbbloecke(puffer, 3, 2, 0, gleichePalette());
    // Against an empty previous picture all 3 × 2 cells count as changed, hence six blocks.
    const std::string alles = ty_Terminalgrafik::gibAnsiFolge(ty_Zellbild{}, leer);
    EXPECT_NE(alles.find("\x1b[1;1H"), std::string::npos);
    EXPECT_NE(alles.find("\x1b[30;40m"), std::string::npos);
    std::size_t bloecke = 0;
    for (std::size_t i = alles.find("\xE2\x96\x80"); i != std::string::npos; i = alles.find("\xE2\x96\x80", i + 1))
        ++bloecke;
    EXPECT_EQ(bloecke, 6u);

    EXPECT_EQ(ty_Terminalgrafik::gibAnsiFolge(leer, leer), "");

    puffer.fuelle(214, 360, 426, 479, 12);  // the middle cell of the lower row, lower half
    const ty_Zellbild neu = rastereHalbbloecke(puffer, 3, 2, 0, gleichePalette());
    // The glyph is the upper half block: the foreground paints the top, the background the bottom.
    // Colour 0 gives 30, and bright colour 12 gives 100 + (12 - 8) = 104. The position is row 2,
    // column 2, counted from one.
    EXPECT_EQ(ty_Terminalgrafik::gibAnsiFolge(leer, neu), "\x1b[2;2H\x1b[30;104m\xE2\x96\x80\x1b[0m");
}

}  // namespace
