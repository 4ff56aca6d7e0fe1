#pragma once
// The whole program on the memory display, started in a temporary copy of the data directory at
// a fixed day: the shipped files without the programs, an empty "leer" directory as the search
// root, automatic summer time off. Test fixtures of the running program derive from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "basis/programmdaten.h"
#include "dos/codepage.h"
#include "dos/uhr.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"
#include "shell/anwendung.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"

#include "testverzeichnis.h"

class ty_Programmumgebung : public ::testing::Test {
protected:
    // `kennung` names the temporary directory, so that test programs running side by side keep apart.
    explicit ty_Programmumgebung(std::string kennung) : kennung_(std::move(kennung)) {}

    void SetUp() override {
        vorher_ = std::filesystem::current_path();
        ort_.emplace("tagmerk_" + kennung_);
        ordner_ = ort_->pfad();
        kopiereDaten();
        std::filesystem::create_directories(ordner_ / "leer");
        schalteSommerzeitAus();
        std::filesystem::current_path(ordner_);
    }

    void TearDown() override {
        app_.reset();
        std::filesystem::current_path(vorher_);
        ort_.reset();
    }

    // The program as the main program starts it, with the copy as its directory.
    ty_Anwendung& starte(std::vector<std::string> parameter = {"tagmerk"}) {
        ty_Startumgebung umgebung;
        umgebung.programmverzeichnis = ordner_.string();
        umgebung.suchwurzel = (ordner_ / "leer").string();
        app_ = std::make_unique<ty_Anwendung>(parameter, umgebung, dienste_);
        return *app_;
    }

    // Runs the event loop over the queued events, ending with cmQuit.
    void laufe() {
        anzeige_.befehl(cmQuit);
        app_->run();
    }

    bool zeigt(std::string_view utf8) const { return anzeige_.enthaelt(utf8ZuCp437(utf8)); }

    // Writes an entry into the program's set in the copy, before the program starts.
    void legeImSatzAn(const ty_Gedenktag& eintrag) {
        ty_FesteAntwort ja{true};
        auto datei = ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", false, ja);
        ASSERT_NE(datei, nullptr);
        auto satz = gibInhaltssatz(eintrag);
        datei->fuegeEin(satz);
        datei->schliesse();
    }

    TSpeicheranzeige anzeige_{80, 25};
    TAnzeigeEinsatz einsatz_{anzeige_};
    ty_Testuhr uhr_{{2000, 1, 1, 6}, {12, 0, 0, 0}};
    ty_UhrEinsatz uhrEinsatz_{uhr_};
    std::filesystem::path vorher_;
    std::optional<ty_Tempverzeichnis> ort_;
    std::filesystem::path ordner_;
    // The help, tutorial and screen saver the program starts with; none unless a test sets them.
    ty_Dienste dienste_;
    std::unique_ptr<ty_Anwendung> app_;

private:
    void kopiereDaten() {
        namespace fs = std::filesystem;
        fs::create_directories(ordner_);
        for (const auto& eintrag : fs::directory_iterator(TAGMERK_DATENVERZEICHNIS)) {
            const bool programm = eintrag.is_regular_file() &&
                                  (eintrag.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (!programm) fs::copy(eintrag.path(), ordner_ / eintrag.path().filename(), fs::copy_options::recursive);
        }
    }

    // Winter time without automatic switching: the tests never want the program to set a clock.
    void schalteSommerzeitAus() {
        const auto ini = ordner_ / "TAGMERK.INI";
        std::ifstream ein(ini, std::ios::binary);
        std::string inhalt((std::istreambuf_iterator<char>(ein)), {});
        ein.close();
        const auto doppelpunkt = inhalt.find(':');
        if (doppelpunkt != std::string::npos && doppelpunkt + 2 < inhalt.size()) inhalt[doppelpunkt + 2] = '-';
        std::ofstream(ini, std::ios::binary) << inhalt;
    }

    std::string kennung_;
};
