// When the saver runs, and what it does without its picture, without its driver, with too little
// memory and with a damaged picture.
#include "dos/laufzeitfehler.h"
#include "dos/speicher.h"
#include "dos/uhr.h"
#include "schonertest.h"
#include "screensaver/schonersteuerung.h"

namespace {

TEST(Schonerzeit, StartetNachDerWartezeitAuchUeberMitternacht) {
    constexpr int32_t kWarte = 300;
    struct Fall {
        int32_t letzte, jetzt;
        bool faellig;
    } faelle[] = {
        {43200, 43500, false},  // exactly 300 seconds
        {43200, 43501, true},   // 301 seconds
        {43200, 43200, false},  // no time at all
        {86340, 86399, false},  // 23:59:00, then 23:59:59
        {86340, 240, false},    // 0:04:00: 300 seconds since the event, but not since midnight
        {86340, 300, false},    // 0:05:00: exactly 300 seconds since midnight
        {86340, 301, true},     // 0:05:01
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(istSchonerFaellig(fall.jetzt, fall.letzte, kWarte), fall.faellig) << fall.letzte << " " << fall.jetzt;
}

class Steuerung : public ty_Schonertest {
protected:
    void SetUp() override {
        ty_Schonertest::SetUp();
        auto eigene = std::make_unique<ty_Testdienste>();
        dienste = eigene.get();
        steuerung = neueSteuerung(std::move(eigene));
    }

    std::unique_ptr<ty_Schonersteuerung> neueSteuerung(std::unique_ptr<ty_Testdienste> eigene) {
        ty_Schonerumgebung umgebung;
        umgebung.suchwurzel = wurzel();
        umgebung.bibliothek = bibliothek.get();
        umgebung.dienste = std::move(eigene);
        return std::make_unique<ty_Schonersteuerung>(daten, std::move(umgebung));
    }

    // Lets the idle seconds pass and asks the saver.
    bool nachRuhe(int32_t sekunden = 301) {
        letzte = uhr.gibSekundenSeitMitternacht();
        uhr.laufe(sekunden);
        return steuerung->pruefeSchoner("SCHONER.BMP", letzte, 300);
    }

    void legeBildAn(const fs::path& wo) {
        if (wo.has_parent_path()) fs::create_directories(wo.parent_path());
        schreibeDatei(wo, baueBmp(16, 8, 4, [](int x, int) { return uint8_t(x % 16); }));
    }

    ty_Testuhr uhr{{2000, 1, 1, 6}, {12, 0, 0, 0}};
    ty_UhrEinsatz uhrEinsatz{uhr};
    ty_Testdienste* dienste = nullptr;
    std::unique_ptr<ty_Schonersteuerung> steuerung;
    int32_t letzte = 0;
};

TEST_F(Steuerung, LaeuftNachDerRuheBisZurEingabe) {
    legeBildAn("SCHONER.BMP");
    EXPECT_FALSE(nachRuhe(300));
    EXPECT_EQ(dienste->abfragen, 0);
    EXPECT_FALSE(ausgabe->aktiv);

    dienste->eingabeNach = 2;
    ASSERT_TRUE(nachRuhe());
    EXPECT_EQ(letzte, uhr.gibSekundenSeitMitternacht()) << "the time stamp is the time after the saver";
    EXPECT_EQ(dienste->abfragen, 3);
    EXPECT_GT(ausgabe->anzeigen, 0);
    EXPECT_FALSE(ausgabe->aktiv) << "back on the text screen";
    EXPECT_FALSE(treiber->grafikAn);
    ASSERT_NE(steuerung->schoner(), nullptr);
    EXPECT_TRUE(steuerung->schoner()->bild.daten.empty());

    // The next idle period starts the same saver again.
    ty_Schoner* erster = steuerung->schoner();
    dienste->abfragen = 0;
    ASSERT_TRUE(nachRuhe());
    EXPECT_EQ(steuerung->schoner(), erster);
    EXPECT_EQ(dienste->abfragen, 3);
    EXPECT_EQ(steuerung->zustand(), szNormal);
}

// Memory that ran short elsewhere (a help topic change) leaves the picture out of the next
// showing that is due; the one after shows it again.
TEST_F(Steuerung, SpeichermangelLaesstDieNaechsteVorstellungAus) {
    legeBildAn("SCHONER.BMP");
    dienste->eingabeNach = 2;
    ASSERT_TRUE(nachRuhe());
    ASSERT_GT(dienste->abfragen, 0);

    steuerung->meldeSpeichermangel();
    EXPECT_EQ(steuerung->zustand(), szBildUnbrauchbar);
    dienste->abfragen = 0;
    ASSERT_TRUE(nachRuhe());
    EXPECT_EQ(dienste->abfragen, 0) << "the picture did not run";
    EXPECT_EQ(steuerung->zustand(), szNormal);
    EXPECT_FALSE(treiber->grafikAn);
    EXPECT_FALSE(ausgabe->aktiv);

    ASSERT_TRUE(nachRuhe());
    EXPECT_EQ(dienste->abfragen, 3);
}

TEST_F(Steuerung, OhneBildWirdDerBaumNurEinmalDurchsucht) {
    ASSERT_TRUE(nachRuhe());
    EXPECT_EQ(steuerung->zustand(), szNormal);
    EXPECT_EQ(steuerung->schoner(), nullptr);
    EXPECT_FALSE(ausgabe->aktiv);

    // Deep in the tree now: a first search would find it, a repeated one does not walk again.
    legeBildAn(ordner / "wurzel" / "tief" / "unten" / "SCHONER.BMP");
    ty_Schoner probe("SCHONER.BMP", wurzel(), *bibliothek, *dienste, zustand);
    ASSERT_TRUE(probe.istGefunden());
    ASSERT_TRUE(nachRuhe());
    EXPECT_EQ(steuerung->schoner(), nullptr);
    EXPECT_EQ(dienste->abfragen, 0);

    // In the working directory it is seen at the next idle period.
    legeBildAn("SCHONER.BMP");
    ASSERT_TRUE(nachRuhe());
    ASSERT_NE(steuerung->schoner(), nullptr);
    EXPECT_EQ(steuerung->schoner()->gibFundort(), fs::current_path().string() + "/");
    EXPECT_GT(dienste->abfragen, 0);
}

// A picture far down the tree is searched for a few directories per idle call; until it is
// found the idle loop goes on, so events typed meanwhile are handled at once.
TEST_F(Steuerung, DieSucheNachDemBildLaeuftInSchrittenZwischenDenEreignissen) {
    for (int i = 0; i < 20; ++i) fs::create_directories(ordner / "wurzel" / ("a" + std::to_string(10 + i)));
    legeBildAn(ordner / "wurzel" / "z" / "SCHONER.BMP");
    dienste->eingabeNach = 1;
    EXPECT_FALSE(nachRuhe()) << "the search is under way";
    EXPECT_EQ(dienste->abfragen, 0);
    EXPECT_FALSE(ausgabe->aktiv);
    int weitere = 0;
    while (!steuerung->pruefeSchoner("SCHONER.BMP", letzte, 300)) ASSERT_LT(++weitere, 10);
    EXPECT_GE(weitere, 1);
    ASSERT_NE(steuerung->schoner(), nullptr);
    EXPECT_EQ(steuerung->schoner()->gibFundort(), (ordner / "wurzel" / "z").string() + "/");
    EXPECT_GT(dienste->abfragen, 0) << "the saver ran once the picture was found";
}

TEST_F(Steuerung, OhneTreiberdateiWirdEsNichtWiederVersucht) {
    legeBildAn("SCHONER.BMP");
    daten.grafikDatei = nullptr;
    fs::remove("EGAVGA.BGI");
    ASSERT_TRUE(nachRuhe());
    EXPECT_EQ(steuerung->zustand(), szOhneTreiber);
    EXPECT_EQ(daten.grafikDatei, nullptr);
    EXPECT_EQ(steuerung->schoner(), nullptr);

    fs::copy_file(fs::path(TAGMERK_DATENQUELLE) / "EGAVGA.BGI", "EGAVGA.BGI");
    ASSERT_TRUE(nachRuhe());
    EXPECT_EQ(steuerung->zustand(), szOhneTreiber);
    EXPECT_EQ(steuerung->schoner(), nullptr);
    EXPECT_FALSE(ausgabe->aktiv);
}

TEST_F(Steuerung, ErzeugtSichDenTreiberWennDasProgrammKeinenHat) {
    legeBildAn("SCHONER.BMP");
    daten.grafikDatei = nullptr;
    ASSERT_TRUE(nachRuhe());
    EXPECT_EQ(steuerung->zustand(), szNormal);
    ASSERT_NE(daten.grafikDatei, nullptr);
    EXPECT_NE(daten.grafikDatei, treiber.get());
    EXPECT_GT(ausgabe->anzeigen, 0);
    EXPECT_FALSE(daten.grafikDatei->grafikAn);
    steuerung.reset();
    EXPECT_EQ(daten.grafikDatei, nullptr) << "the saver's own driver goes with it";
}

TEST_F(Steuerung, ZuWenigSpeicherFuerDieGrafikZeigtNichtsUndVersuchtEsWieder) {
    legeBildAn("SCHONER.BMP");
    {
        ty_FesterSpeicher knapp(kGrafikSpeicher - 1, std::size_t(1) << 30);
        ty_SpeicherEinsatz einsatz(knapp);
        ASSERT_TRUE(nachRuhe());
    }
    EXPECT_EQ(treiber->grafikErgebnis, grSpeicherFehlt);
    EXPECT_EQ(steuerung->zustand(), szNormal);
    EXPECT_EQ(dienste->abfragen, 0);
    EXPECT_FALSE(ausgabe->aktiv);

    ASSERT_TRUE(nachRuhe());
    EXPECT_EQ(treiber->grafikErgebnis, grOk);
    EXPECT_GT(dienste->abfragen, 0);
}

TEST_F(Steuerung, EinBildZuGrossFuerDenSpeicherEndetSofort) {
    schreibeDatei("SCHONER.BMP", baueBmp(128, 250, 4, [](int, int) { return uint8_t(3); }));
    ty_FesterSpeicher knapp(kGrafikSpeicher, std::size_t(1) << 30);
    ty_SpeicherEinsatz einsatz(knapp);
    ASSERT_TRUE(nachRuhe());
    EXPECT_EQ(steuerung->zustand(), szNormal);
    EXPECT_EQ(dienste->abfragen, 0);
    EXPECT_FALSE(treiber->grafikAn);
    EXPECT_FALSE(ausgabe->aktiv);
}

// A damaged picture is skipped: the program goes on on the text screen, in this idle period and
// the next.
TEST_F(Steuerung, EinBeschaedigtesBildWirdUebersprungen) {
    const auto farbe = [](int, int) { return uint8_t(3); };
    schreibeDatei("SCHONER.BMP", baueBmp(16, 8, 4, farbe, 10));
    for (int ruhe = 0; ruhe < 2; ++ruhe) {
        EXPECT_NO_THROW(nachRuhe()) << ruhe;
        EXPECT_EQ(steuerung->zustand(), szNormal);
        EXPECT_FALSE(treiber->grafikAn);
        EXPECT_FALSE(ausgabe->aktiv);
    }
}

}  // namespace
