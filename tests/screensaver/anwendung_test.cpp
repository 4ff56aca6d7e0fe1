// The saver in the running application on the memory driver: it starts from the idle hook after
// the wait, and the key that ends it does not reach the application.
#include "shell/anwendung.h"

#include "dos/uhr.h"
#include "grafik/grafik.h"
#include "screensaver/schonersteuerung.h"
#include "shell/befehle.h"
#include "tv/display/speicheranzeige.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The shipped files of the data directory, without the programs.
void kopiereDaten(const fs::path& von, const fs::path& nach) {
    fs::create_directories(nach);
    for (const auto& eintrag : fs::directory_iterator(von)) {
        const bool programm = eintrag.is_regular_file() &&
                              (eintrag.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
        if (!programm) fs::copy(eintrag.path(), nach / eintrag.path().filename(), fs::copy_options::recursive);
    }
}

class SchonerInDerAnwendung : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        ordner_ = fs::temp_directory_path() / ("tagmerk_schoner_app_" + std::to_string(::getpid()));
        fs::remove_all(ordner_);
        kopiereDaten(TAGMERK_DATENVERZEICHNIS, ordner_);
        fs::create_directories(ordner_ / "leer");
        // No automatic switch of summer time: the test never sets a clock.
        std::ofstream(ordner_ / "MESZ.DTN", std::ios::binary).put('\0');
        fs::current_path(ordner_);

        // As the main program does: every application that starts gets the saver.
        installiereSchoner();
        ty_Startumgebung umgebung;
        umgebung.programmverzeichnis = ordner_.string();
        umgebung.suchwurzel = (ordner_ / "leer").string();
        app_ = std::make_unique<ty_Anwendung>(std::vector<std::string>{"tagmerk"}, umgebung);
        auto speicher = std::make_unique<ty_Speichergrafik>(80, 25);
        grafikschirm_ = speicher.get();
        grafik().setzeAusgabe(std::move(speicher));
    }

    void TearDown() override {
        app_.reset();
        setzeSchoneranbindung(nullptr);
        grafik().setzeAusgabe(nullptr);
        fs::current_path(vorher_);
        fs::remove_all(ordner_);
    }

    TSpeicheranzeige anzeige_{80, 25};
    TAnzeigeEinsatz einsatz_{anzeige_};
    ty_Testuhr uhr_{{2000, 1, 1, 6}, {12, 0, 0, 0}};
    ty_UhrEinsatz uhrEinsatz_{uhr_};
    fs::path vorher_;
    fs::path ordner_;
    std::unique_ptr<ty_Anwendung> app_;
    ty_Speichergrafik* grafikschirm_ = nullptr;
};

TEST_F(SchonerInDerAnwendung, StartetNachFuenfMinutenUndSchluecktDieTaste) {
    auto& app = *app_;
    bool nachVierMinuten = true, nachDemSchoner = false, imStartmodus = false;
    anzeige_.aktion([&] { uhr_.laufe(299); });
    anzeige_.aktion([&] { nachVierMinuten = grafikschirm_->anzeigen > 0; });
    anzeige_.aktion([&] { uhr_.laufe(2); });
    // Any key other than F2, Enter or space would end the start mode if it reached the application.
    anzeige_.taste(kbDown);
    anzeige_.aktion([&] {
        nachDemSchoner = grafikschirm_->anzeigen > 0 && !grafikschirm_->aktiv;
        imStartmodus = app.helpCtx == hcStart;
    });
    anzeige_.befehl(cmQuit);
    app.run();
    EXPECT_FALSE(nachVierMinuten);
    EXPECT_TRUE(nachDemSchoner);
    EXPECT_TRUE(imStartmodus) << "the key that ended the saver was consumed";
    EXPECT_EQ(app.letzteAktivitaet, uhr_.gibSekundenSeitMitternacht());
}

}  // namespace
