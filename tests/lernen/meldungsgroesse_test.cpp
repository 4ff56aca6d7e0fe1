// The longest messages of the program show their whole text: the box grows until it holds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "lernen/lernprogramm.h"
#include "memorial/gedenkdatei.h"
#include "shell/gedenkanbindung.h"
#include "tv/display/speicheranzeige.h"

#include "programmumgebung.h"

namespace {

class Meldungsgroesse : public ty_Programmumgebung {
protected:
    Meldungsgroesse() : ty_Programmumgebung("meldungsgroesse") {}

    void SetUp() override {
        dienste_.lernprogramm = erzeugeLernprogramm;
        ty_Programmumgebung::SetUp();
    }
};

// The set's index is gone: the question whether to rebuild it ends with what it asks.
TEST_F(Meldungsgroesse, DieFrageNachDemNeuaufbauIstGanzZuSehen) {
    ty_Gedenktag e = leerEintrag();
    e.tag = 1;
    e.monat = 5;
    e.beschreibung = "Maifeiertag";
    legeImSatzAn(e);
    std::filesystem::remove(ordner_ / "TAGMERK.IDX");
    TApplication app;
    app.initProgram();
    bool anfang = false, ende = false;
    std::string bild;
    anzeige_.aktion([&] {
        bild = anzeige_.bildUtf8();
        anfang = zeigt("Die Datei TAGMERK.IDX fehlt.");
        ende = zeigt("Trotzdem einlesen?");
    });
    anzeige_.taste(kbEnter);
    ty_Dialogrueckfrage frage;
    auto datei = ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", false, frage);
    app.shutDownProgram();
    EXPECT_TRUE(anfang) << bild;
    EXPECT_TRUE(ende) << bild;
    ASSERT_NE(datei, nullptr) << "Yes rebuilds the set";
    EXPECT_EQ(datei->anzahl(), 1);
    datei->verwerfen = true;
}

// A lesson script with a word in place of a number: the message names the word and ends.
TEST_F(Meldungsgroesse, DieMeldungEinesBeschaedigtenSkriptsIstGanzZuSehen) {
    std::ofstream(ordner_ / "lektion3.txt", std::ios::binary)
        << "0 0 0 0 10 0 Los\n16 Zweihundertsiebenundvierzig 0 0 -100 0\n0 0 0 0 0 0\n";
    starte();
    anzeige_.taste(kbDown);
    anzeige_.befehl(cmLernprogramm);
    anzeige_.taste(tastencodeFuerZeichen('3'));
    anzeige_.taste(kbEnter);
    for (int i = 0; i < 3; ++i) anzeige_.aktion([this] { uhr_.laufe(1); });
    bool ganz = false;
    std::string bild;
    anzeige_.aktion([&] {
        bild = anzeige_.bildUtf8();
        ganz = zeigt("\"Zweihundertsiebenundvierzig\"") && zeigt("ganze Zahl.");
    });
    anzeige_.taste(kbEnter);
    laufe();
    EXPECT_TRUE(ganz) << bild;
}

}  // namespace
