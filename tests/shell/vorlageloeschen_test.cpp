// "Vorlage löschen" in the running program: a template goes after the question, which names it
// by its name alone; the files of the memorial days in use, their working copies and the
// tutorial's set are refused, and the set is still whole when the program ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basis/befehle.h"
#include "memorial/gedenkdatei.h"

#include "programmumgebung.h"

namespace fs = std::filesystem;

namespace {

class VorlageLoeschen : public ty_Programmumgebung {
protected:
    VorlageLoeschen() : ty_Programmumgebung("vorlageloeschen") {}

    // The delete dialog with `eingaben` typed into its name line, each ended by Enter.
    void loesche(std::initializer_list<const char*> eingaben) {
        anzeige_.befehl(cmMusterLoeschen);
        for (const char* eingabe : eingaben) {
            anzeige_.text(eingabe);
            anzeige_.taste(kbEnter);
        }
    }
};

TEST_F(VorlageLoeschen, DateienDerGedenktageWerdenVerweigert) {
    ty_FesteAntwort ja{true};
    ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", false, ja)->schliesse();
    for (const char* name : {"lernen.idx", "lernen.inh", "lernen.vrs", "ZKR_TMP.INH", "ANDERE.INH.zkr_tmp.Ab12Cd"})
        std::ofstream(ordner_ / name, std::ios::binary) << "x";
    const char* dateien[] = {"TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS",
                             "lernen.inh",  "ZKR_TMP.INH", "ANDERE.INH.zkr_tmp.Ab12Cd"};
    std::vector<bool> vorhanden;
    for (const char* name : dateien) vorhanden.push_back(fs::exists(ordner_ / name));
    EXPECT_TRUE(vorhanden[1]) << "the set is on disk";
    starte();
    anzeige_.taste(kbDown);
    const struct {
        const char* name;
        const char* grund;
    } faelle[] = {
        {"TAGMERK.IDX", "geöffneten"},  {"tagmerk.inh", "geöffneten"},   {"TAGMERK.VRS", "geöffneten"},
        {"lernen.inh", "Lernprogramm"}, {"ZKR_TMP.INH", "Arbeitskopie"}, {"andere.inh.ZKR_TMP.Ab12Cd", "Arbeitskopie"},
    };
    std::vector<std::string> gesehen;
    for (const auto& fall : faelle) {
        loesche({fall.name});
        anzeige_.aktion([&, fall] {
            gesehen.push_back(anzeige_.bildUtf8());
            EXPECT_TRUE(zeigt(fall.grund)) << fall.name << "\n" << anzeige_.bildUtf8();
            EXPECT_FALSE(zeigt("gelöscht werden?")) << "no question for " << fall.name;
        });
        anzeige_.taste(kbEnter);
    }
    laufe();
    EXPECT_EQ(gesehen.size(), std::size(faelle));
    for (std::size_t i = 0; i < std::size(dateien); ++i)
        EXPECT_EQ(fs::exists(ordner_ / dateien[i]), vorhanden[i]) << dateien[i];
}

// Reached through another name of the same directory, after a wildcard changed the list.
TEST_F(VorlageLoeschen, NachEinemPlatzhalterNenntDieFrageNurDenNamen) {
    const fs::path verweis = ordner_.string() + "_verweis";
    fs::remove(verweis);
    fs::create_directory_symlink(ordner_, verweis);
    fs::current_path(verweis);
    ty_Startumgebung umgebung;
    umgebung.programmverzeichnis = verweis.string();
    umgebung.suchwurzel = (ordner_ / "leer").string();
    app_ = std::make_unique<ty_Anwendung>(std::vector<std::string>{"tagmerk"}, umgebung);
    anzeige_.taste(kbDown);
    // Made after the start, which would otherwise ask for its menu entry.
    anzeige_.aktion([&] { std::ofstream(ordner_ / "alt.zkr", std::ios::binary) << "Alt\n"; });
    loesche({"*.zkr", "alt.zkr"});
    std::string bild;
    anzeige_.aktion([&] { bild = anzeige_.bildUtf8(); });
    anzeige_.taste(kbEnter);  // Ja
    laufe();
    fs::current_path(vorher_);
    fs::remove(verweis);
    EXPECT_NE(bild.find("Soll die Datei alt.zkr gelöscht"), std::string::npos) << bild;
    EXPECT_FALSE(fs::exists(ordner_ / "alt.zkr"));
}

}  // namespace
