// The memorial-day window in the running program: opened by its command on the program's set,
// with the year of the program's clock deciding which marked entries have expired; what is
// inserted is in the set's files after the program ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "dos/uhr.h"
#include "memorial/gedenkdatei.h"
#include "shell/anwendung.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"

#include "programmumgebung.h"

namespace {

constexpr uint16_t kbStrgY = 0x1519;  // empties an input line

class Gedenkanwendung : public ty_Programmumgebung {
protected:
    Gedenkanwendung() : ty_Programmumgebung("gedenkanwendung") {}

    // An entry written into the program's set before the program starts.
    void legeAn(int32_t tag, int32_t monat, const std::string& text, uint16_t danachLoeschen, int32_t bisJahr) {
        ty_Gedenktag e = leerEintrag();
        e.tag = tag;
        e.monat = monat;
        e.beschreibung = text;
        e.danachLoeschen = danachLoeschen;
        e.bisJahr = bisJahr;
        legeImSatzAn(e);
    }

    std::vector<std::string> gespeichert() {
        auto datei = ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", false, antwort_);
        std::vector<std::string> texte;
        if (!datei) return texte;
        for (int32_t n = 1; n <= datei->anzahl(); ++n) {
            texte.push_back(cp437ZuUtf8(datei->aktuell().beschreibung));
            datei->naechster();
        }
        datei->verwerfen = true;
        return texte;
    }

    // The lines of the box with this title between its frame columns, joined by blanks.
    std::string kastentext(std::string_view titel) const {
        std::string gezeigt;
        std::size_t links = std::string::npos, rechts = 0;
        for (int y = 0; y < 25; ++y) {
            const std::string zeile = anzeige_.zeile(y);
            if (links == std::string::npos) {
                if (zeile.find(titel) == std::string::npos) continue;
                links = zeile.find('\xC9');  // top left corner
                rechts = zeile.find('\xBB', links);
                continue;
            }
            if (zeile[links] != '\xBA') break;  // past the last line inside the frame
            const std::string innen = zeile.substr(links + 1, rechts - links - 1);
            const std::size_t a = innen.find_first_not_of(' ');
            if (a != std::string::npos) gezeigt += innen.substr(a, innen.find_last_not_of(' ') - a + 1) + " ";
        }
        return gezeigt;
    }

    ty_FesteAntwort antwort_{true};
};

TEST_F(Gedenkanwendung, BefehlOeffnetDasFensterUndDasEingefuegteBleibt) {
    legeAn(2, 1, "Abgelaufen 1999", 1, 1999);
    legeAn(3, 1, "Bis 2000", 1, 2000);
    starte();
    bool offen = false;
    anzeige_.taste(kbDown);  // leaves the start mode
    anzeige_.befehl(cmGedenktage);
    anzeige_.aktion([&] {
        // The clock's year 2000 removed the entry that ended in 1999, and only that one.
        offen = zeigt("Gedenktage") && zeigt("Bis 2000") && zeigt("Eintrag Nr. 1 von 1");
    });
    anzeige_.taste(kbAltW);
    anzeige_.text("30");
    anzeige_.taste(kbTab);
    anzeige_.taste(kbTab);
    anzeige_.text("11");
    anzeige_.taste(kbTab);
    anzeige_.text(utf8ZuCp437("Geburtstag von Tante Wilma"));
    anzeige_.taste(kbEnter);
    anzeige_.taste(kbEsc);
    anzeige_.befehl(cmQuit);
    app_->run();
    EXPECT_TRUE(offen) << anzeige_.bildUtf8();
    app_.reset();
    EXPECT_EQ(gespeichert(), (std::vector<std::string>{"Bis 2000", "Geburtstag von Tante Wilma"}));
}

// Reading in the shipped memorial days says how many it read; the memorial-day window then
// names the set it edits.
TEST_F(Gedenkanwendung, EinlesenNenntDieZahlUndDasFensterDenSatz) {
    starte();
    std::string meldung, titel;
    anzeige_.taste(kbDown);  // leaves the start mode
    anzeige_.befehl(cmEinlesen);
    anzeige_.taste(kbEnter);  // the proposed TAGMERK.DTN
    anzeige_.taste(kbEnter);  // Yes, read it in
    anzeige_.aktion([&] { meldung = kastentext("Information"); });
    anzeige_.taste(kbEnter);
    anzeige_.befehl(cmGedenktage);
    anzeige_.aktion([&] { titel = anzeige_.zeileUtf8(1); });
    anzeige_.taste(kbEsc);
    anzeige_.befehl(cmQuit);
    app_->run();
    app_.reset();
    const std::size_t anzahl = gespeichert().size();
    EXPECT_GT(anzahl, 0u);
    EXPECT_NE(meldung.find(std::to_string(anzahl) + " Gedenktage eingelesen."), std::string::npos) << meldung;
    EXPECT_NE(titel.find(" Gedenktage (TAGMERK) "), std::string::npos) << titel;
}

// A damaged memorial-day file chosen for reading in: the program's message box shows the whole
// message, naming the file once, and the set stays as it was.
TEST_F(Gedenkanwendung, BeschaedigteDtnDateiMeldetSichVollstaendigImKasten) {
    std::ofstream(ordner_ / "TAGMERK.DTN", std::ios::binary) << "MZ kaputt";
    starte();
    std::string bild, gezeigt;
    anzeige_.taste(kbDown);  // leaves the start mode
    anzeige_.befehl(cmEinlesen);
    anzeige_.taste(kbEnter);  // the proposed TAGMERK.DTN
    anzeige_.taste(kbEnter);  // Yes, read it in
    anzeige_.aktion([&] {
        bild = anzeige_.bildUtf8();
        gezeigt = kastentext("Information");
    });
    anzeige_.taste(kbEnter);
    anzeige_.befehl(cmQuit);
    app_->run();
    // The box breaks the sentence into lines of its width; all of it is shown, the name once.
    const std::string meldung = utf8ZuCp437("Die Datei TAGMERK.DTN ist beschädigt oder keine Datei mit Gedenktagen.");
    EXPECT_TRUE(gezeigt.starts_with(meldung + " OK ")) << bild;
    app_.reset();
    EXPECT_EQ(gespeichert(), std::vector<std::string>{});
}

// A set that another program is changing does not end the program at start: the box names the
// set and the holder and offers to try again, another set or the end.
TEST_F(Gedenkanwendung, GesperrterSatzBeimStart) {
    legeAn(2, 1, "Bleibt", 0, 9999);
    auto fremd = ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", false, antwort_);
    std::string erst, dann;
    anzeige_.aktion([&] { erst = kastentext("Fehler"); });
    anzeige_.taste(kbEnter);  // Nochmal: still held
    anzeige_.aktion([&] {
        dann = kastentext("Fehler");
        fremd->schliesse();
    });
    anzeige_.taste(kbEnter);  // Nochmal: now free
    starte();
    const std::string meldung = utf8ZuCp437(
        "Der Satz TAGMERK wird gerade von einem anderen Programm geändert (Prozess " + std::to_string(::getpid()) +
        "); bitte später noch einmal versuchen. Noch einmal versuchen, "
        "einen anderen Satz wählen oder beenden? Nochmal ");
    for (const std::string& kasten : {erst, dann}) {
        EXPECT_TRUE(kasten.starts_with(meldung)) << kasten;
        EXPECT_NE(kasten.find("Anderer"), std::string::npos);
        EXPECT_NE(kasten.find("Abbruch"), std::string::npos);
    }
    ASSERT_NE(app_->gedenkdatei(), nullptr);
    EXPECT_EQ(app_->gedenkdatei()->anzahl(), 1);
    laufe();
    app_.reset();
    EXPECT_EQ(gespeichert(), std::vector<std::string>{"Bleibt"});
}

// Ending there ends the program without touching the set; a damaged set at start offers a new,
// empty one instead.
TEST_F(Gedenkanwendung, SatzDenDasProgrammNichtHabenKann) {
    legeAn(2, 1, "Bleibt", 0, 9999);
    {
        auto fremd = ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", false, antwort_);
        anzeige_.taste(kbEsc);
        EXPECT_THROW(starte(), ty_Startabbruch);
    }
    EXPECT_EQ(gespeichert(), std::vector<std::string>{"Bleibt"});

    std::fstream idx(ordner_ / "TAGMERK.IDX", std::ios::in | std::ios::out | std::ios::binary);
    idx.seekp(3232);
    idx.put(char(7));  // the number of entries
    idx.close();
    std::string grund;
    anzeige_.aktion([&] { grund = kastentext("Fehler"); });
    anzeige_.taste(kbEnter);  // Neuer: the file dialog proposes a free name
    anzeige_.taste(kbEnter);
    starte();
    EXPECT_TRUE(
        grund.starts_with(utf8ZuCp437("Die Datei TAGMERK.IDX ist beschädigt: die Zahl der Einträge stimmt nicht "
                                      "mit den Ketten überein. Mit einem neuen, leeren Satz unter anderem "
                                      "Namen beginnen oder beenden? Neuer ")))
        << grund;
    EXPECT_NE(grund.find("Ende"), std::string::npos);
    ASSERT_NE(app_->gedenkdatei(), nullptr);
    EXPECT_EQ(app_->gedenkdatei()->inhName(), "TAGMERK1.INH");
    EXPECT_EQ(app_->gedenkdatei()->anzahl(), 0);
    laufe();
    app_.reset();
    for (const auto& e : std::filesystem::directory_iterator(ordner_))
        EXPECT_EQ(e.path().filename().string().find("zkr_tmp"), std::string::npos) << e.path();
}

// Reading in a damaged set: the box gives the precise reason and names the file; the program's
// set stays as it was and the program goes on.
TEST_F(Gedenkanwendung, BeschaedigterSatzBeimEinlesenNenntDenGrund) {
    legeAn(2, 1, "Bleibt", 0, 9999);
    std::filesystem::remove(ordner_ / "TAGMERK.DTN");
    {
        auto quelle = ty_Gedenkdatei::oeffne("KAPUTT.IDX", "KAPUTT.INH", "KAPUTT.VRS", false, antwort_);
        ty_Gedenktag e = leerEintrag();
        e.tag = 3;
        e.monat = 3;
        e.beschreibung = "Quelle";
        auto puffer = gibInhaltssatz(e);
        quelle->fuegeEin(puffer);
        quelle->schliesse();
    }
    std::fstream idx(ordner_ / "KAPUTT.IDX", std::ios::in | std::ios::out | std::ios::binary);
    idx.seekp(3232);
    idx.put(char(5));  // the number of entries
    idx.close();
    starte();
    std::string kasten;
    anzeige_.taste(kbDown);  // leaves the start mode
    anzeige_.befehl(cmEinlesen);
    anzeige_.text("KAPUTT.INH");
    anzeige_.taste(kbEnter);
    anzeige_.taste(kbEnter);  // Yes, read it in
    anzeige_.aktion([&] { kasten = kastentext("Fehler"); });
    anzeige_.taste(kbEnter);
    laufe();
    EXPECT_TRUE(
        kasten.starts_with(utf8ZuCp437("Die Datei KAPUTT.IDX ist beschädigt: die Zahl der Einträge stimmt nicht "
                                       "mit den Ketten überein.")))
        << kasten << anzeige_.bildUtf8();
    app_.reset();
    EXPECT_EQ(gespeichert(), std::vector<std::string>{"Bleibt"});
}

// Changing the set: the chosen name opens in upper case after the set in use was closed with its
// changes; a set whose rebuild is declined gives the previous one back, and a working copy is
// refused while the open set stays.
TEST_F(Gedenkanwendung, WechselOeffnetDenNeuenSatzOderBehaeltDenAlten) {
    legeAn(2, 1, "Bleibt", 0, 9999);
    {
        auto dritter = ty_Gedenkdatei::oeffne("DRITTER.IDX", "DRITTER.INH", "DRITTER.VRS", false, antwort_);
        ty_Gedenktag e = leerEintrag();
        e.tag = 5;
        e.monat = 5;
        e.beschreibung = "Dritter";
        auto satz = gibInhaltssatz(e);
        dritter->fuegeEin(satz);
        dritter->schliesse();
    }
    std::filesystem::remove(ordner_ / "DRITTER.IDX");
    starte();
    const auto waehle = [&](const std::string& name) {
        anzeige_.befehl(cmDatenWechseln);
        anzeige_.taste(kbStrgY);
        anzeige_.text(name);
        anzeige_.taste(kbEnter);
    };
    std::vector<std::string> alterSatz;
    std::string neuerSatz, nachDemAbgelehnten, nachDerArbeitskopie, hinweis;
    ty_Gedenkdatei* neu = nullptr;
    bool dieselbe = false;
    anzeige_.taste(kbDown);  // leaves the start mode
    anzeige_.aktion([&] {
        ty_Gedenktag e = leerEintrag();
        e.tag = 4;
        e.monat = 4;
        e.beschreibung = "Im alten";
        auto satz = gibInhaltssatz(e);
        app_->gedenkdatei()->fuegeEin(satz);
    });
    waehle("neu.inh");
    anzeige_.befehl(cmYes);  // begin the new set
    anzeige_.aktion([&] {
        neu = app_->gedenkdatei();
        neuerSatz = neu ? neu->inhName() + " " + neu->idxName() + " " + std::to_string(neu->anzahl()) : "";
        alterSatz = gespeichert();
    });
    waehle("DRITTER.INH");
    anzeige_.text("n");  // No, do not rebuild it
    anzeige_.aktion([&] { nachDemAbgelehnten = app_->gedenkdatei() ? app_->gedenkdatei()->inhName() : ""; });
    anzeige_.aktion([&] { neu = app_->gedenkdatei(); });
    waehle("zkr_tmp.inh");
    anzeige_.aktion([&] { hinweis = kastentext("Information"); });
    anzeige_.taste(kbEnter);
    anzeige_.aktion([&] {
        dieselbe = app_->gedenkdatei() == neu;
        nachDerArbeitskopie = app_->gedenkdatei() ? app_->gedenkdatei()->inhName() : "";
    });
    laufe();
    EXPECT_EQ(neuerSatz, "neu.inh neu.idx 0");
    EXPECT_EQ(alterSatz, (std::vector<std::string>{"Bleibt", "Im alten"})) << "the old set was committed";
    EXPECT_EQ(nachDemAbgelehnten, "neu.inh");
    EXPECT_TRUE(hinweis.starts_with("Die Datei zkr_tmp.inh dient nur der Datensicherheit.")) << hinweis;
    EXPECT_TRUE(dieselbe) << "the open set was kept, not opened again";
    EXPECT_EQ(nachDerArbeitskopie, "neu.inh");
}

// "Daten wechseln" asks before it begins a set that does not exist; No keeps the open set. A new
// set that got no entry leaves no file behind; an existing set is taken by its name on disk.
TEST_F(Gedenkanwendung, DatenWechselnFragtVorEinemNeuenSatz) {
    legeAn(2, 1, "Bleibt", 0, 9999);
    starte();
    anzeige_.taste(kbDown);
    std::string titel, knopf, frage, nachNein, nachJa, zurueck;
    bool dateienDanach = true;
    const auto waehle = [&](const std::string& name) {
        anzeige_.befehl(cmDatenWechseln);
        anzeige_.taste(kbStrgY);
        anzeige_.text(name);
        anzeige_.taste(kbEnter);
    };
    const auto offen = [&] { return app_->gedenkdatei() ? app_->gedenkdatei()->inhName() : std::string(); };
    anzeige_.befehl(cmDatenWechseln);
    anzeige_.aktion([&] {
        titel = zeigt("═ Daten wechseln ═") ? "Daten wechseln" : anzeige_.bildUtf8();
        knopf = zeigt(" Öffnen ") ? "Öffnen" : anzeige_.bildUtf8();
    });
    anzeige_.taste(kbEsc);
    waehle("Familie");
    anzeige_.aktion([&] {
        frage = zeigt("Den Satz Familie gibt es nicht.") && zeigt("anlegen?") ? "gefragt" : anzeige_.bildUtf8();
    });
    anzeige_.befehl(cmNo);
    anzeige_.aktion([&] { nachNein = offen(); });
    waehle("Familie");
    anzeige_.befehl(cmYes);
    anzeige_.aktion([&] { nachJa = offen() + " " + app_->gedenkdatei()->idxName(); });
    waehle("tagmerk");
    anzeige_.aktion([&] {
        zurueck = offen();
        dateienDanach = false;
        for (const auto& eintrag : std::filesystem::directory_iterator(ordner_))
            dateienDanach = dateienDanach || eintrag.path().filename().string().starts_with("Familie");
    });
    laufe();
    EXPECT_EQ(titel, "Daten wechseln");
    EXPECT_EQ(knopf, "Öffnen");
    EXPECT_EQ(frage, "gefragt");
    EXPECT_EQ(nachNein, "TAGMERK.INH");
    EXPECT_EQ(nachJa, "Familie.inh Familie.idx") << "a new set's extensions in the case of its name";
    EXPECT_EQ(zurueck, "TAGMERK.INH") << "the set on disk under its own name";
    EXPECT_FALSE(dateienDanach);
}

}  // namespace
