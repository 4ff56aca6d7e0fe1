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
        // The lines of the box between its frame columns, joined by blanks.
        std::size_t links = std::string::npos, rechts = 0;
        for (std::size_t y = 0; y < 25; ++y) {
            const std::string zeile = anzeige_.zeile(y);
            if (links == std::string::npos) {
                if (zeile.find("Information") == std::string::npos) continue;
                links = zeile.find('\xC9');  // top left corner
                rechts = zeile.find('\xBB', links);
                continue;
            }
            if (zeile[links] != '\xBA') break;  // past the last line inside the frame
            const std::string innen = zeile.substr(links + 1, rechts - links - 1);
            const std::size_t a = innen.find_first_not_of(' ');
            if (a != std::string::npos) gezeigt += innen.substr(a, innen.find_last_not_of(' ') - a + 1) + " ";
        }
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

}  // namespace
