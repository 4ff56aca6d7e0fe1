// Reading a picture: its rows top row first, the pictures that are refused, short files.
#include "dos/speicher.h"
#include "schonertest.h"

namespace {

using Bild = ty_Schonertest;

// In the 5 × 3 picture below the values run from 0 to 14 without a repeat, so a swapped row or
// pair of pixels shows up.
uint8_t muster(int x, int y) { return uint8_t((x + 5 * y) % 16); }

TEST_F(Bild, LiestDieZeilenObenZuerstOhneFuellbytes) {
    // Five pixels at 4 bits take 3 bytes, which baueBmp pads to 4: 12 bytes of rows in the file, 9
    // once loaded.
    schreibeDatei("fuenf.bmp", baueBmp(5, 3, 4, muster));
    ty_Bild bild;
    bild.lade("fuenf.bmp", *bibliothek);
    ASSERT_TRUE(bild.ok);
    EXPECT_EQ(bild.breite, 5);
    EXPECT_EQ(bild.hoehe, 3);
    EXPECT_EQ(bild.zeilenBytes, 3);
    EXPECT_EQ(bild.datenGroesse, 9u);
    EXPECT_EQ(bild.abbildGroesse, bibliothek->abbildGroesse(0, 0, 4, 2));
    ASSERT_EQ(bild.daten.size(), 9u);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const uint8_t v = bild.daten[std::size_t(i * 3 + j)];
            EXPECT_EQ(v >> 4, muster(2 * j, i)) << "row " << i << " byte " << j;
            // The fifth pixel stands alone in the high half of the third byte, so the low half has
            // nothing to compare with.
            if (2 * j + 1 < 5) {
                EXPECT_EQ(v & 0x0F, muster(2 * j + 1, i)) << "row " << i << " byte " << j;
            }
        }
    }
}

TEST_F(Bild, VerweigertBilderDieNichtPassen) {
    const auto farbe = [](int, int) { return uint8_t(7); };
    // 128 × 250 pixels at 4 bits: 16,000 bytes of rows, an image of 32,004 bytes.
    const std::size_t daten = 16000, abbild = 4 + 128 * 250;
    const std::size_t viel = std::size_t(1) << 30;
    // A block of exactly daten + kBildReserve is refused, one byte more is enough. 600 × 220
    // pixels would fit the screen but need 300 × 220 = 66,000 bytes of rows, more than the 65,536
    // of a segment.
    struct Fall {
        const char* name;
        std::string inhalt;
        std::size_t block, gesamt;
        bool ok;
    } faelle[] = {
        {"passt", baueBmp(128, 250, 4, farbe), viel, viel, true},
        {"acht Bit", baueBmp(8, 8, 8, farbe), viel, viel, false},
        {"ohne Breite", baueBmp(0, 8, 4, farbe), viel, viel, false},
        {"breiter als der Schirm", baueBmp(640, 8, 4, farbe), viel, viel, false},
        {"so breit wie der Schirm", baueBmp(639, 8, 4, farbe), viel, viel, true},
        {"so hoch wie der Schirm", baueBmp(8, 479, 4, farbe), viel, viel, false},
        {"mehr als ein Segment", baueBmp(600, 220, 4, farbe), viel, viel, false},
        {"Block knapp", baueBmp(128, 250, 4, farbe), daten + kBildReserve, viel, false},
        {"Block reicht", baueBmp(128, 250, 4, farbe), daten + kBildReserve + 1, viel, true},
        {"Speicher knapp", baueBmp(128, 250, 4, farbe), viel, abbild + kBildReserve, false},
    };
    for (const auto& fall : faelle) {
        schreibeDatei("bild.bmp", fall.inhalt);
        ty_FesterSpeicher speicher(fall.block, fall.gesamt);
        // The limits have to be in force before lade runs, and they end with each round.
        ty_SpeicherEinsatz einsatz(speicher);
        ty_Bild bild;
        bild.lade("bild.bmp", *bibliothek);
        EXPECT_EQ(bild.ok, fall.ok) << fall.name;
    }
    ty_Bild fehlt;
    fehlt.lade("fehlt.bmp", *bibliothek);
    EXPECT_FALSE(fehlt.ok);
}

// Cut in its headers or in its pixel rows: the picture is not usable, and nothing is raised.
TEST_F(Bild, KuerzereDateiAlsIhreKoepfeSagenIstUnbrauchbar) {
    const auto farbe = [](int, int) { return uint8_t(1); };
    const std::string ganz = baueBmp(8, 8, 4, farbe);
    // The whole file has 118 bytes before the pixels and 8 rows of 4 bytes, 150 in all. Cut to 20
    // it ends in the second header; cut to 149 it lacks the last byte of the top row, which is
    // stored last.
    for (const std::string& inhalt : {ganz.substr(0, 20), ganz.substr(0, ganz.size() - 1)}) {
        schreibeDatei("kurz.bmp", inhalt);
        ty_Bild bild;
        EXPECT_NO_THROW(bild.lade("kurz.bmp", *bibliothek)) << inhalt.size() << " bytes";
        EXPECT_FALSE(bild.ok) << inhalt.size() << " bytes";
        EXPECT_TRUE(bild.daten.empty());
    }
    // The same bytes uncut do load, so the refusals above come from the cuts.
    schreibeDatei("ganz.bmp", ganz);
    ty_Bild bild;
    bild.lade("ganz.bmp", *bibliothek);
    EXPECT_TRUE(bild.ok);
}

}  // namespace
