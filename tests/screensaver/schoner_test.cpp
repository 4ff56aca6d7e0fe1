// The drift of the picture: entering from the right, the steps, the left edge, other pictures of
// the directory, the bounce at top and bottom, the end of the saver.
#include "schonertest.h"

namespace {

constexpr uint8_t kFarbe = 5;
constexpr uint8_t kRand = 7;  // the picture's right column
constexpr uint8_t kAndere = 9;
constexpr int16_t kBreite = 6, kHoehe = 4;

// The right column differs from the rest, so a picture that is shifted or cut off at the side
// cannot pass for a whole one.
uint8_t einfarbig(int x, int) { return x == kBreite - 1 ? kRand : kFarbe; }

// Runs a saver on scripted random numbers. A test first writes its extra pictures, then calls
// starte, and may then use stelle, which needs the image that starteNeu has loaded.
class Schoner : public ty_Schonertest {
protected:
    void SetUp() override {
        ty_Schonertest::SetUp();
        // The base class has to come first: it changes into the temporary directory, where this
        // relative name then lands.
        schreibeDatei("SCHONER.BMP", baueBmp(kBreite, kHoehe, 4, einfarbig));
    }

    ty_Schoner& starte() {
        schoner = std::make_unique<ty_Schoner>("SCHONER.BMP", wurzel(), *bibliothek, dienste, zustand);
        EXPECT_TRUE(schoner->istGefunden());
        schoner->starteNeu(*treiber);
        return *schoner;
    }

    // Puts the picture at (x, y) on an otherwise empty screen.
    void stelle(int16_t x, int16_t y) {
        // Screen and coordinates are set together, because a step goes on from bild.x and bild.y
        // and the checks then look at the pixels.
        bibliothek->loescheBildschirm();
        bibliothek->setzeAbbild(x, y, schoner->bild.abbild);
        schoner->bild.x = x;
        schoner->bild.y = y;
    }

    // Is the picture drawn with its top left corner at (x, y), and is the frame around it empty?
    ::testing::AssertionResult stehtBei(int x, int y, uint8_t farbe = kFarbe) const {
        // The loops go one pixel beyond the picture on each side, so a trail left by a step of one
        // pixel is found.
        for (int r = -1; r <= kHoehe; ++r) {
            for (int s = -1; s <= kBreite; ++s) {
                const bool innen = r >= 0 && r < kHoehe && s >= 0 && s < kBreite;
                // Only the picture from SetUp has the right column in kRand; one in kAndere has
                // the same colour throughout.
                const uint8_t soll = !innen ? 0 : s == kBreite - 1 && farbe == kFarbe ? kRand : farbe;
                if (pixel(x + s, y + r) != soll)
                    return ::testing::AssertionFailure() << "pixel (" << x + s << ", " << y + r << ") is "
                                                         << int(pixel(x + s, y + r)) << ", not " << int(soll);
            }
        }
        return ::testing::AssertionSuccess();
    }

    ty_Testdienste dienste;
    std::unique_ptr<ty_Schoner> schoner;
};

TEST_F(Schoner, BildTrittRechtsEinEinenPunktVorDemRand) {
    auto& s = starte();
    ASSERT_EQ(zustand, szNormal);
    EXPECT_TRUE(treiber->grafikAn);
    EXPECT_TRUE(ausgabe->aktiv);
    EXPECT_GT(ausgabe->anzeigen, 0) << "the picture is shown at once";
    // 639 − 6 = 633, so the picture covers columns 633 to 638.
    EXPECT_EQ(s.startX, 639 - kBreite);
    EXPECT_EQ(s.bild.x, s.startX);
    EXPECT_EQ(s.bild.y, 239);
    EXPECT_EQ(s.schritt, -1);
    EXPECT_EQ(dienste.gemischt, 1);
    EXPECT_EQ(pixel(638, 239), kRand) << "the right column stays one pixel short of the edge";
    EXPECT_EQ(pixel(639, 239), 0);
    EXPECT_TRUE(stehtBei(s.startX, 239));
    ASSERT_EQ(s.suche.eintraege.size(), 1u);
    EXPECT_EQ(s.suche.eintraege[0].name, "SCHONER.BMP");
}

TEST_F(Schoner, EinSchrittNachLinksOderAufUndAb) {
    // The first random number picks the direction: 0 and 2 follow schritt, 3 goes against it, 4
    // and 19 go left.
    struct Fall {
        int16_t zufall;
        int dx, dy;
    } faelle[] = {
        {0, 0, -1}, {2, 0, -1},  // with the step: up while it is −1
        {3, 0, 1},               // against the step
        {4, -1, 0}, {19, -1, 0},
    };
    auto& s = starte();
    for (const auto& fall : faelle) {
        stelle(100, 100);
        dienste.zahlen = {fall.zufall};
        // Set back in each round, so the 50 below is the delay of a single step.
        dienste.gewartet = 0;
        s.macheSchritt();
        EXPECT_EQ(s.bild.x, 100 + fall.dx) << fall.zufall;
        EXPECT_EQ(s.bild.y, 100 + fall.dy) << fall.zufall;
        EXPECT_TRUE(stehtBei(100 + fall.dx, 100 + fall.dy)) << fall.zufall;
        EXPECT_EQ(dienste.gewartet, 50);
        // Away from the top and bottom edges schritt keeps its sign, even after a move against it.
        EXPECT_EQ(s.schritt, -1);
    }
}

TEST_F(Schoner, AmLinkenRandTrittEsWiederRechtsEin) {
    auto& s = starte();
    stelle(1, 100);
    // The 4 moves the picture from column 1 to column 0, the left edge. There a second number is
    // drawn, and 1 keeps the same picture.
    dienste.zahlen = {4, 1};
    s.macheSchritt();
    EXPECT_EQ(s.bild.x, s.startX);
    EXPECT_EQ(s.bild.y, 100);
    EXPECT_TRUE(stehtBei(s.startX, 100));
    for (int x = 0; x < kBreite; ++x) EXPECT_EQ(pixel(x, 100), 0) << "cleared at the left edge";
}

TEST_F(Schoner, WechseltZuDenAnderenBildernDesVerzeichnisses) {
    schreibeDatei("a.bmp", baueBmp(kBreite, kHoehe, 4, [](int, int) { return kAndere; }));
    fs::create_directories("Ordner.bmp");
    auto& s = starte();
    ASSERT_EQ(s.suche.eintraege.size(), 2u) << "a directory is no picture";
    // The listing stands on its first file; each skip moves on, from the start again at its end.
    struct Fall {
        int16_t ueberspringen;
        uint8_t farbe;
    } faelle[] = {{0, kAndere}, {1, kFarbe}, {1, kAndere}, {2, kAndere}};
    // The position in the listing carries over from case to case: a.bmp first, then SCHONER.BMP,
    // then a.bmp again for the last two.
    for (const auto& fall : faelle) {
        stelle(1, 120);
        // Step left onto the edge, 0 to change the picture, then the number of files to skip.
        dienste.zahlen = {4, 0, fall.ueberspringen};
        s.macheSchritt();
        ASSERT_EQ(zustand, szNormal);
        EXPECT_EQ(s.bild.x, s.startX);
        EXPECT_EQ(s.bild.y, 120) << "the new picture comes in at the same height";
        EXPECT_TRUE(stehtBei(s.startX, 120, fall.farbe)) << int(fall.ueberspringen);
    }
}

TEST_F(Schoner, EinUnbrauchbaresBildBeendetDenLauf) {
    // With 8 bits per pixel the loader refuses this file, though its name puts it in the listing.
    schreibeDatei("a.bmp", baueBmp(kBreite, kHoehe, 8, [](int, int) { return kAndere; }));
    auto& s = starte();
    stelle(1, 120);
    dienste.zahlen = {4, 0, 0};
    // A negative value means that input never comes, so laufe can return here only because of the
    // state. It does so before the first poll.
    dienste.eingabeNach = -1;
    s.laufe();
    EXPECT_EQ(zustand, szBildUnbrauchbar);
    EXPECT_EQ(dienste.abfragen, 0);
}

TEST_F(Schoner, PralltObenUndUntenAbUndKehrtDenSchrittUm) {
    auto& s = starte();
    // At an edge the picture is set one pixel back and the sign of schritt is turned over,
    // whichever way it pointed. In the last case it was 1, already pointing down from the top, and
    // becomes −1. The bottom is y = 479 − 4 = 475; the second case goes from 474 to 475 and back
    // to 474.
    struct Fall {
        int16_t y, zufall, schritt;
        int nachY;
        int16_t schrittDanach;
    } faelle[] = {
        {479 - kHoehe, 4, -1, 478 - kHoehe, 1},  // bottom: one up
        {478 - kHoehe, 3, -1, 478 - kHoehe, 1},  // one down onto the bottom, one up again
        {1, 0, -1, 1, 1},                        // one up onto the top, one down again
        {0, 4, 1, 1, -1},
    };
    for (const auto& fall : faelle) {
        stelle(300, fall.y);
        s.schritt = fall.schritt;
        dienste.zahlen = {fall.zufall};
        s.macheSchritt();
        EXPECT_EQ(s.bild.y, fall.nachY) << fall.y;
        EXPECT_EQ(s.schritt, fall.schrittDanach) << fall.y;
        // The column is taken from the saver, since the cases with 4 also move one pixel to the
        // left.
        EXPECT_TRUE(stehtBei(s.bild.x, fall.nachY)) << fall.y;
    }
}

TEST_F(Schoner, LaeuftBisZurEingabeUndGibtDenTextschirmZurueck) {
    auto& s = starte();
    // Three polls find nothing and the fourth finds input. With no numbers listed each step draws
    // sonst, a move to the left, and a step comes before each poll: four steps, from 633 to 629.
    dienste.eingabeNach = 3;
    s.laufe();
    EXPECT_EQ(dienste.abfragen, 4);
    EXPECT_FALSE(dienste.eingabeAn);
    EXPECT_EQ(s.bild.x, s.startX - 4);
    s.beende(*treiber);
    EXPECT_FALSE(treiber->grafikAn);
    EXPECT_FALSE(ausgabe->aktiv);
    EXPECT_TRUE(s.bild.daten.empty());
    EXPECT_TRUE(s.bild.abbild.empty());
}

TEST_F(Schoner, LaesstEinenSchonAngeschaltetenGrafikschirmAn) {
    // Stands for a program that was already using the graphics screen, with a background and a
    // pixel of its own. starteNeu has to note both the mode and the background before it clears
    // them, or beende could not give them back.
    treiber->grafikEin();
    bibliothek->setzeHintergrund(3);
    bibliothek->setzePixel(10, 10, 12);
    auto& s = starte();
    EXPECT_TRUE(s.grafikWarAn);
    EXPECT_EQ(s.hintergrund, 3);
    EXPECT_EQ(bibliothek->gibHintergrund(), 0);
    EXPECT_EQ(pixel(10, 10), 0);
    s.beende(*treiber);
    EXPECT_TRUE(treiber->grafikAn);
    EXPECT_TRUE(ausgabe->aktiv);
    EXPECT_EQ(bibliothek->gibHintergrund(), 3);
    // No step was made, so the picture was still at its starting place when beende cleared the
    // screen.
    EXPECT_EQ(pixel(s.startX, 239), 0) << "the screen is cleared";
}

}  // namespace
