// The tutorial in the running program on the memory display: the lesson choice, a lesson that
// drives the program by itself on the fake clock, and lesson 2 on its own set, which leaves the
// user's memorial days and the tutorial set as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "dos/uhr.h"
#include "lernen/lernprogramm.h"
#include "lernen/meldungsrahmen.h"
#include "memorial/gedenkdatei.h"
#include "shell/anwendung.h"
#include "tv/display/speicheranzeige.h"

#include "programmumgebung.h"

namespace fs = std::filesystem;

namespace {

using ty_Dateiinhalte = std::map<std::string, std::string>;

class Lernanwendung : public ty_Programmumgebung {
protected:
    Lernanwendung() : ty_Programmumgebung("lernanwendung") {}

    void SetUp() override {
        dienste_.lernprogramm = erzeugeLernprogramm;
        ty_Programmumgebung::SetUp();
    }

    // The application's tutorial, created by the first lesson choice.
    ty_Lernprogramm& lernprogramm() { return dynamic_cast<ty_Lernprogramm&>(*app_->gibLernprogramm()); }

    void starte() {
        ty_Programmumgebung::starte();
        anzeige_.taste(kbDown);  // leaves the start mode
    }

    // The lesson choice: the lesson's digit, then Enter in its own dialog.
    void waehleLektion(char ziffer) {
        anzeige_.befehl(cmLernprogramm);
        anzeige_.taste(tastencodeFuerZeichen(uint8_t(ziffer)));
        anzeige_.taste(kbEnter);
    }

    // Lets the fake clock run a second per fetch while nobody types, noting the screens seen.
    void laufeUnbeaufsichtigt(int sekunden) {
        for (int i = 0; i < sekunden; ++i)
            anzeige_.aktion([this] {
                uhr_.laufe(1);
                bilder_.push_back(anzeige_.bildUtf8());
            });
    }

    // True when one screen seen showed all the texts.
    bool gesehen(std::initializer_list<std::string_view> texte) const {
        for (const auto& bild : bilder_) {
            bool alle = true;
            for (const auto text : texte) alle = alle && bild.find(text) != std::string::npos;
            if (alle) return true;
        }
        return false;
    }
    bool gesehen(std::string_view text) const { return gesehen({text}); }

    static ty_Dateiinhalte lies(std::initializer_list<const char*> namen) {
        ty_Dateiinhalte inhalte;
        for (const char* name : namen) {
            std::ifstream ein(name, std::ios::binary);
            inhalte[name] = std::string((std::istreambuf_iterator<char>(ein)), {});
        }
        return inhalte;
    }

    std::vector<std::string> bilder_;
};

TEST_F(Lernanwendung, DieAuswahlZeigtDieDreiLektionenUndAbbruchStartetKeine) {
    starte();
    anzeige_.befehl(cmLernprogramm);
    bool auswahl = false;
    anzeige_.aktion([&] {
        const std::string bild = anzeige_.bildUtf8();
        auswahl = bild.find("Lernprogramm") != std::string::npos && bild.find("Lektion 2  ") != std::string::npos &&
                  bild.find("am Beispiel \"Invocavit 1522\".") != std::string::npos;
    });
    anzeige_.taste(kbEsc);
    anzeige_.befehl(cmLernprogramm);
    anzeige_.taste(tastencodeFuerZeichen('3'));
    bool zweiterDialog = false;
    anzeige_.aktion([&] {
        zweiterDialog = anzeige_.enthaelt(utf8ZuCp437("Lernprogramm - Lektion 3")) &&
                        anzeige_.enthaelt(utf8ZuCp437("Als Beispiel dient der Sonntag Invocavit 1522."));
    });
    anzeige_.taste(kbEsc);
    anzeige_.befehl(cmQuit);
    app_->run();
    EXPECT_TRUE(auswahl) << anzeige_.bildUtf8();
    EXPECT_TRUE(zweiterDialog);
    EXPECT_FALSE(lernprogramm().spieler().spielt);
    EXPECT_EQ(app_->datumsgruppe().gregorianisch().jahr(), 2000) << "a cancelled choice leaves the day alone";
}

TEST_F(Lernanwendung, Lektionen1Und3RechnenIhrenTagVonSelbstUm) {
    const struct {
        char ziffer;
        std::vector<std::string_view> texte;
        int16_t tag, monat, jahr;
    } lektionen[] = {
        {'1',
         {"Willkommen zur Lektion 1!", "═ 10.4.1990 ═", "Einzelheiten zum 10.4.1990", "Das war die Lektion 1."},
         10,
         4,
         1990},
        {'3',
         {"Willkommen zur Lektion 3!", "Invocavit", "═ 9.3.1522 ═", "Sonntag Invocavit", "Das war die Lektion 3."},
         9,
         3,
         1522},
    };
    for (const auto& lektion : lektionen) {
        bilder_.clear();
        starte();
        waehleLektion(lektion.ziffer);
        laufeUnbeaufsichtigt(600);
        anzeige_.befehl(cmQuit);
        app_->run();
        EXPECT_TRUE(gesehen("╔═════")) << "the framed box";
        EXPECT_TRUE(gesehen("Drücken Sie F3, um ein anderes Datum einzugeben."));
        EXPECT_TRUE(gesehen("Welches Datum soll ich anzeigen?"));
        if (lektion.ziffer == '1') {
            EXPECT_TRUE(gesehen({"Der 15. Nisan 5750 ist der 10.4.1990", "Der 10.4.1990 ist ein Dienstag", "jüdisch"}))
                << "the box and the page's headline are both in view";
        }
        for (const auto text : lektion.texte) EXPECT_TRUE(gesehen(text)) << lektion.ziffer << ": " << text;
        EXPECT_FALSE(lernprogramm().spieler().spielt) << "the script came to its end";
        const auto& tag = app_->datumsgruppe().gregorianisch();
        EXPECT_EQ(tag.tag(), lektion.tag);
        EXPECT_EQ(tag.monat(), lektion.monat);
        EXPECT_EQ(tag.jahr(), lektion.jahr);
        app_.reset();
    }
}

TEST_F(Lernanwendung, DieTasteDesSchrittsFuehrtIhnSofortAus) {
    starte();
    waehleLektion('1');
    laufeUnbeaufsichtigt(7);  // the welcome, then the request to press F3
    anzeige_.taste(kbF4);     // not the step's key
    bool nochOhneDialog = false;
    anzeige_.aktion([&] { nochOhneDialog = !anzeige_.enthaelt("Welches Datum soll ich anzeigen?"); });
    anzeige_.taste(kbF3);
    bool dialog = false;
    anzeige_.aktion([&] { dialog = anzeige_.enthaelt("Welches Datum soll ich anzeigen?"); });
    anzeige_.taste(kbEsc);
    laufeUnbeaufsichtigt(2);
    anzeige_.befehl(cmQuit);
    app_->run();
    EXPECT_TRUE(gesehen("Drücken Sie F3, um ein anderes Datum einzugeben."));
    EXPECT_TRUE(nochOhneDialog);
    EXPECT_TRUE(dialog);
    EXPECT_FALSE(lernprogramm().spieler().spielt);
}

TEST_F(Lernanwendung, DerKastenStehtInSeinerZeileUndDerTextMittig) {
    starte();
    waehleLektion('1');
    laufeUnbeaufsichtigt(1);
    std::string oben, text, zweite;
    anzeige_.aktion([&] {
        oben = anzeige_.zeile(3);
        text = anzeige_.zeile(4);
        zweite = anzeige_.zeile(5);
    });
    anzeige_.taste(kbEsc);
    laufeUnbeaufsichtigt(1);
    anzeige_.befehl(cmQuit);
    app_->run();
    // The box (2, 20)-(78, 24) moved to row 3; the text with its centring mark is 27 characters
    // long, so it starts at column 2 + (76 - 27) / 2 = 26, with the blank before the word.
    ASSERT_GT(oben.size(), 78u);
    EXPECT_EQ(uint8_t(oben[2]), 201);
    EXPECT_EQ(uint8_t(oben[3]), 205);
    EXPECT_EQ(uint8_t(oben[77]), 187);
    EXPECT_EQ(uint8_t(text[2]), 186);
    EXPECT_EQ(text.find("Willkommen zur Lektion 1!"), 27u) << cp437ZuUtf8(text);
    EXPECT_NE(zweite.find("Wir rechnen den 15. Nisan 5750 in die anderen Kalender um."), std::string::npos);
}

TEST_F(Lernanwendung, EinBeschaedigtesSkriptWirdGemeldet) {
    std::ofstream(ordner_ / "lektion3.txt", std::ios::binary) << "0 0 0 0 10 0 Los\n16 $3D00 0 0 -100\n0 0 0 0 0 0\n";
    starte();
    waehleLektion('3');
    laufeUnbeaufsichtigt(2);
    bool meldung = false;
    std::string bild;
    anzeige_.aktion([&] {
        bild = anzeige_.bildUtf8();
        meldung = anzeige_.enthaelt("lektion3.txt") &&
                  anzeige_.enthaelt(utf8ZuCp437("beschädigt: In Zeile 2 fehlt die 6."));
    });
    anzeige_.taste(kbEnter);
    anzeige_.befehl(cmQuit);
    app_->run();
    EXPECT_TRUE(meldung) << bild;
    EXPECT_FALSE(lernprogramm().spieler().spielt);
}

TEST_F(Lernanwendung, Lektion2UebtAufDemEigenenSatzUndLaesstBeideUnveraendert) {
    starte();
    app_->setzeGedenkdatei(nullptr);  // the user's set as files, to compare afterwards
    const auto benutzer = lies({"TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS"});
    const auto lernsatz = lies({"lernen.idx", "lernen.inh", "lernen.vrs"});
    {
        struct ty_Ja : ty_Rueckfrage {
            bool frage(std::string_view) override { return true; }
            void hinweis(std::string_view) override {}
        } ja;
        app_->setzeGedenkdatei(ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", false, ja));
    }
    waehleLektion('2');
    std::string satzWaehrendDerLektion;
    anzeige_.aktion([&] { satzWaehrendDerLektion = app_->gedenkdatei() ? app_->gedenkdatei()->idxName() : ""; });
    laufeUnbeaufsichtigt(900);
    anzeige_.befehl(cmQuit);
    app_->run();
    EXPECT_EQ(satzWaehrendDerLektion, "lernen.idx");
    EXPECT_TRUE(gesehen("Eintrag Nr. 1 von 6"));
    EXPECT_TRUE(gesehen("Tante Wilma"));
    EXPECT_FALSE(gesehen("Geburtstag von Geburtstag")) << "the description is the name alone";
    EXPECT_TRUE(gesehen("von 7")) << "the birthday was inserted";
    // The questions are about the birthday, found again by its date, not about the entry shown
    // after the insertion.
    EXPECT_TRUE(gesehen({"Soll der Eintrag \"30.11. Tante", "Wilma\" ersetzt"}));
    EXPECT_TRUE(gesehen({"Soll der Eintrag \"30.11. Tante", "Wilma\" gelöscht"}));
    EXPECT_TRUE(gesehen("Das war die Lektion 2."));
    EXPECT_TRUE(gesehen({"Mit B wählen Sie \"Bearbeiten\".", "Übersicht anzeigen"})) << "the menu leaves the box whole";
    ASSERT_NE(app_->gedenkdatei(), nullptr);
    EXPECT_EQ(app_->gedenkdatei()->idxName(), "TAGMERK.IDX");
    app_.reset();
    EXPECT_EQ(lies({"TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS"}), benutzer);
    EXPECT_EQ(lies({"lernen.idx", "lernen.inh", "lernen.vrs"}), lernsatz);
}

// Escape in a question of the memorial-day window ends lesson 2: the window on the tutorial's
// set closes as well, so that nothing typed afterwards goes into data that is discarded, and
// the user's set is open again.
TEST_F(Lernanwendung, EscapeInDerRueckfrageSchliesstAuchDasFensterDerLektion2) {
    starte();
    waehleLektion('2');
    // The clock stands still once the question to delete is up.
    bool frage = false;
    for (int i = 0; i < 900; ++i)
        anzeige_.aktion([&] {
            if (frage) return;
            uhr_.laufe(1);
            frage = anzeige_.enthaelt(utf8ZuCp437("gelöscht werden?"));
        });
    anzeige_.taste(kbEsc);  // closes the question and ends the lesson
    anzeige_.leerlauf();
    std::string satzDanach;
    bool fensterOffen = true;
    anzeige_.aktion([&] {
        fensterOffen = anzeige_.enthaelt("Eintrag Nr.");
        satzDanach = app_->gedenkdatei() ? app_->gedenkdatei()->idxName() : "";
    });
    anzeige_.befehl(cmQuit);
    app_->run();
    ASSERT_TRUE(frage) << "the lesson never asked to delete";
    EXPECT_FALSE(fensterOffen) << "the memorial-day window of the lesson is closed";
    EXPECT_EQ(satzDanach, "TAGMERK.IDX");
    EXPECT_FALSE(lernprogramm().spieler().spielt);
}

TEST_F(Lernanwendung, OhneLernsatzStartetLektion2Nicht) {
    fs::remove(ordner_ / "lernen.inh");
    fs::remove(ordner_ / "lernen.idx");
    fs::create_directory(ordner_ / "lernen.idx");  // cannot be read as an index
    starte();
    waehleLektion('2');
    bool meldung = false;
    anzeige_.aktion([&] { meldung = anzeige_.enthaelt(utf8ZuCp437("Die Übungsdaten der Lektion 2")); });
    anzeige_.taste(kbEnter);
    anzeige_.befehl(cmQuit);
    app_->run();
    EXPECT_TRUE(meldung) << anzeige_.bildUtf8();
    EXPECT_FALSE(lernprogramm().spieler().spielt);
    ASSERT_NE(app_->gedenkdatei(), nullptr);
    EXPECT_EQ(app_->gedenkdatei()->idxName(), "TAGMERK.IDX");
}

}  // namespace
