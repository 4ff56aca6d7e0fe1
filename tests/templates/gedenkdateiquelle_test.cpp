// The open set as the source of a rendering's memorial-day lists.
#include "templates/gedenkdateiquelle.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <stdlib.h>

#include "calendar/datumsgruppe.h"
#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"
#include "templates/musterdatei.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kErsterMaerz2025 = 2460736;  // Saturday 1 March 2025 = 1 Adar 5785

// A new set in a temporary directory that is the current directory (the working copies live there).
class Gedenkdateiquelle : public ::testing::Test {
protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "tagmerk_quelle_XXXXXX").string();
        verzeichnis_ = ::mkdtemp(muster.data());
        vorher_ = fs::current_path();
        fs::current_path(verzeichnis_);
        datei_ = ty_Gedenkdatei::oeffne("T.IDX", "T.INH", "T.VRS", false, antwort_);
    }
    void TearDown() override {
        datei_.reset();
        fs::current_path(vorher_);
        fs::remove_all(verzeichnis_);
    }

    void fuegeEin(int32_t tag, int32_t monat, const std::string& text, int32_t voraus = 0,
                  int16_t bereich = brAllgemein) {
        ty_Gedenktag e(tag, monat, 0);
        e.beschreibung = utf8ZuCp437(text);
        e.vorausTage = voraus;
        e.vonJahr = 3;
        e.bisJahr = letztesJahrDesBereichs;
        e.bereich = bereich;
        auto satz = gibInhaltssatz(e);
        datei_->fuegeEin(satz);
    }

    std::string rendere(const std::string& vorlage, int32_t tageszahl = kErsterMaerz2025) {
        ty_Datumsgruppe gruppe(tageszahl);
        ty_Gedenkdateiquelle quelle(*datei_);
        std::ostringstream aus;
        muster_.verarbeiteText(utf8ZuCp437(vorlage), aus, gruppe, &quelle);
        return cp437ZuUtf8(aus.str());
    }

    fs::path verzeichnis_;
    fs::path vorher_;
    ty_FesteAntwort antwort_{false};
    std::unique_ptr<ty_Gedenkdatei> datei_;
    ty_Musterdatei muster_;
};

TEST_F(Gedenkdateiquelle, ListenJeKalenderUndDieStellungDesSatzesBleibt) {
    fuegeEin(1, 1, "Neujahr");
    fuegeEin(1, 3, "Anna");
    fuegeEin(1, 3, "Berta", 0, brJuedisch);  // day 1 of month 3 of the Jewish year: Kislew
    fuegeEin(2, 3, "Carl", 1);
    fuegeEin(1, 6, "Adar", 0, brJuedisch);
    fuegeEin(9, 9, "Ende");
    // The window stands on the second entry in calendar order.
    datei_->geheZumAnfang();
    datei_->naechster();
    ASSERT_EQ(cp437ZuUtf8(datei_->aktuell().beschreibung), "Anna");

    EXPECT_EQ(rendere("$Gedenktag.heute$g $Beschreibung$\n"
                      "$Gedenktag.bald.Überschrift$bald:\n"
                      "$Gedenktag.bald$g $Gedenktag.Tag$.$Gedenktag.Monat$. $Beschreibung$\n"
                      "$Gedenktag.heute.jüdisch$j $Beschreibung$\n"
                      "$Gedenktag.bald.jüdisch$j $Beschreibung$\n"
                      "."),
              "g Anna\nbald:\ng 2.3. Carl\nj Adar\n.\r\n");

    // Rendering moved only the reading positions: stepping goes on from "Anna" in its day.
    datei_->naechster();
    EXPECT_EQ(cp437ZuUtf8(datei_->aktuell().beschreibung), "Berta");
}

// A list the page cannot hold is cut between two entries and ends with a line that counts the
// others; the rest of the page follows, and the page keeps the window's limit.
TEST_F(Gedenkdateiquelle, VollerTagEndetMitDerZahlDerWeiterenUndDerRestFolgt) {
    const std::string lang(100, 'x');
    for (int i = 0; i < 300; ++i) fuegeEin(1, 3, std::to_string(1000 + i) + lang);
    const std::string kopf = "Kopf\r\n";
    const std::string fuss = "Ende der Seite\r\n";
    const std::string text = rendere(kopf + "$Gedenktag.heute$$Beschreibung$\r\n" + fuss);
    ASSERT_LE(text.size(), kTextHoechstlaenge + 2);
    EXPECT_TRUE(text.starts_with(kopf + "1000" + lang + "\r\n1001" + lang + "\r\n")) << text.substr(0, 300);
    EXPECT_TRUE(text.ends_with(fuss + "\r\n")) << text.substr(text.size() - 300);
    const std::size_t zeile = 106;
    // 16,382 − 6 − 16 characters: 154 lines of 106 and the count line of 32.
    const std::size_t gezeigt = 154;
    EXPECT_EQ(text.substr(kopf.size() + (gezeigt - 1) * zeile, zeile), std::to_string(999 + gezeigt) + lang + "\r\n");
    EXPECT_EQ(text.substr(kopf.size() + gezeigt * zeile),
              "... und " + std::to_string(300 - gezeigt) + " weitere Gedenktage\r\n" + fuss + "\r\n");
    EXPECT_EQ(muster_.weggelassen(), 300 - gezeigt);

    // A list that fits is not cut and counts nothing.
    rendere("$Gedenktag.heute.jüdisch$$Beschreibung$\r\n");
    EXPECT_EQ(muster_.weggelassen(), 0u);
}

}  // namespace
