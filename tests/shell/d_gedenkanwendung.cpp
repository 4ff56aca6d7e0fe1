// The memorial-day window in the running program: opened by its command on the program's set,
// with the year of the program's clock deciding which marked entries have expired; what is
// inserted is in the set's files after the program ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

#include "dos/codepage.h"
#include "dos/uhr.h"
#include "memorial/gedenkdatei.h"
#include "shell/anwendung.h"
#include "shell/befehle.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"

namespace fs = std::filesystem;

namespace {

class ty_Jaantwort : public ty_Rueckfrage {
public:
    bool frage(std::string_view) override { return true; }
    void hinweis(std::string_view) override {}
};

class Gedenkanwendung : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        ordner_ = fs::temp_directory_path() / ("tagmerk_gedenkanwendung_" + std::to_string(::getpid()));
        fs::remove_all(ordner_);
        fs::create_directories(ordner_ / "leer");
        for (const auto& eintrag : fs::directory_iterator(TAGMERK_DATENVERZEICHNIS)) {
            const bool programm = eintrag.is_regular_file() &&
                                  (eintrag.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (!programm) fs::copy(eintrag.path(), ordner_ / eintrag.path().filename(), fs::copy_options::recursive);
        }
        std::ofstream(ordner_ / "MESZ.DTN", std::ios::binary).put('\0');
        schalteSommerzeitAus();
        fs::current_path(ordner_);
    }
    void TearDown() override {
        app_.reset();
        fs::current_path(vorher_);
        fs::remove_all(ordner_);
    }

    // Winter time without automatic switching: the test never wants to set a clock.
    void schalteSommerzeitAus() {
        const auto ini = ordner_ / "TAGMERK.INI";
        std::ifstream ein(ini, std::ios::binary);
        std::string inhalt((std::istreambuf_iterator<char>(ein)), {});
        ein.close();
        const auto doppelpunkt = inhalt.find(':');
        if (doppelpunkt != std::string::npos && doppelpunkt + 2 < inhalt.size()) inhalt[doppelpunkt + 2] = '-';
        std::ofstream(ini, std::ios::binary) << inhalt;
    }

    void starte() {
        ty_Startumgebung umgebung;
        umgebung.programmverzeichnis = ordner_.string();
        umgebung.suchwurzel = (ordner_ / "leer").string();
        app_ = std::make_unique<ty_Anwendung>(std::vector<std::string>{"tagmerk"}, umgebung);
    }

    // An entry written into the program's set before the program starts.
    void legeAn(int32_t tag, int32_t monat, const std::string& text, uint16_t danachLoeschen, int32_t bisJahr) {
        auto datei = ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", false, antwort_);
        ASSERT_NE(datei, nullptr);
        ty_Gedenktag e = leerEintrag();
        e.tag = tag;
        e.monat = monat;
        e.beschreibung = text;
        e.danachLoeschen = danachLoeschen;
        e.bisJahr = bisJahr;
        const auto satz = gibDatensatz(e);
        std::array<uint8_t, inhaltSatzLaenge> puffer{};
        std::copy(satz.begin(), satz.end(), puffer.begin());
        datei->fuegeEin(puffer);
        datei->schliesse();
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

    bool zeigt(std::string_view text) { return anzeige_.enthaelt(utf8ZuCp437(text)); }

    TSpeicheranzeige anzeige_{80, 25};
    TAnzeigeEinsatz einsatz_{anzeige_};
    ty_Testuhr uhr_{{2000, 1, 1, 6}, {12, 0, 0, 0}};
    ty_UhrEinsatz uhrEinsatz_{uhr_};
    ty_Jaantwort antwort_;
    fs::path vorher_;
    fs::path ordner_;
    std::unique_ptr<ty_Anwendung> app_;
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

}  // namespace
