// The message boxes on the memory driver: layout of the buttons, the language, the result.
#include "oberflaeche/meldungen.h"

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"

#include "dos/laufzeitfehler.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class Meldungen : public ::testing::Test {
protected:
    void SetUp() override {
        anzeige_.leerlaufGrenze = 200;
        app_ = std::make_unique<TApplication>();
        app_->initProgram();
    }
    // The language set by installiereMeldungen outlives a test, so it is put back to German before
    // the application goes.
    void TearDown() override {
        installiereMeldungen(false);
        app_->shutDownProgram();
        app_.reset();
    }

    // Shows the box; `pruefe` runs while it is on the screen, then `taste` ends it.
    uint16_t zeige(std::string_view text, ty_Meldungswerte werte, uint16_t optionen,
                   const std::function<void()>& pruefe, uint16_t taste = kbEsc) {
        // Both steps are queued before zeigeMeldung is called, because that call returns only when
        // the box has been closed.
        anzeige_.aktion(pruefe);
        anzeige_.taste(taste);
        return zeigeMeldung(text, werte, optionen);
    }

    // The screen row of the buttons: the box is centred on the desktop (rows 1 to 23), the
    // buttons stand on its third row from the bottom.
    std::string knopfzeile() const { return anzeige_.zeile(1 + (23 - 9) / 2 + 9 - 3); }

    TSpeicheranzeige anzeige_{80, 25};
    TAnzeigeEinsatz einsatz_{anzeige_};
    std::unique_ptr<TApplication> app_;
};

TEST_F(Meldungen, EinKnopfStehtInDerMitte) {
    std::string zeile;
    bool text = false;
    // The screen is read inside the callback and kept in locals, since the box is gone once zeige
    // returns.
    const uint16_t ende = zeige(
        "Wert %d von %s", {int32_t(7), std::string("Liste")}, mfError | mfOKButton,
        [&] {
            // The row works out as 1 + 7 + 9 - 3 = 14, which holds for a box 9 rows high; a text
            // that makes the box higher would need another row.
            zeile = knopfzeile();
            text = anzeige_.enthaelt("Wert 7 von Liste") && anzeige_.enthaelt("Fehler");
        },
        kbEnter);
    EXPECT_EQ(ende, cmOK);
    EXPECT_TRUE(text) << anzeige_.bildUtf8();
    // The box spans columns 20 to 59; the 10 columns of its button begin at 20 + 15.
    const auto ok = zeile.find("OK");
    // The button covers columns 35 to 44, so a centred "OK" begins near 35 + (10 - 2) / 2 = 39;
    // the bounds leave a little room on both sides.
    ASSERT_NE(ok, std::string::npos) << zeile;
    EXPECT_GE(ok, 36u);
    EXPECT_LE(ok, 41u);
}

TEST_F(Meldungen, KnoepfeInFesterReihenfolgeJeNachSprache) {
    struct Fall {
        bool englisch;
        const char* titel;
        std::vector<std::string> knoepfe;
    };
    // The titles are given as code page 437 bytes, where \x84 is "ä"; the text checked below has
    // \x94 for "ö".
    const Fall faelle[] = {
        {false, "Best\x84tigung", {"Ja", "Nein", "Abbruch"}},
        {true, "Confirm", {"Yes", "No", "Cancel"}},
    };
    for (const auto& fall : faelle) {
        // The switch changes the title and the button labels; the text passed in by the caller is
        // not translated.
        installiereMeldungen(fall.englisch);
        std::string zeile;
        bool titel = false, deutsch = false;
        const uint16_t ende = zeige("Soll die Datei gelöscht werden?"_cp, {}, mfConfirmation | mfYesNoCancel, [&] {
            zeile = knopfzeile();
            titel = anzeige_.enthaelt(fall.titel);
            deutsch = anzeige_.enthaelt("Soll die Datei gel\x94scht werden?");
        });
        EXPECT_EQ(ende, cmCancel) << "Esc";
        EXPECT_TRUE(titel) << fall.titel;
        EXPECT_TRUE(deutsch) << "the program's own text stays German";
        // The search for a label starts behind the one found before it, so labels in the wrong
        // order fail even if they are all on the row.
        std::size_t davor = 0;
        for (const auto& knopf : fall.knoepfe) {
            const auto stelle = zeile.find(knopf, davor);
            ASSERT_NE(stelle, std::string::npos) << knopf << " in " << zeile;
            davor = stelle + knopf.size();
        }
    }
}

TEST_F(Meldungen, TextOhneWerteErscheintWieErSteht) {
    bool gesehen = false;
    // With no values the text is not treated as a format: the "%s" has to reach the screen
    // unchanged instead of asking for an argument.
    zeige("Die Datei 100%s.ZKR löschen?"_cp, {}, mfConfirmation | mfYesButton | mfNoButton,
          [&] { gesehen = anzeige_.enthaelt("Die Datei 100%s.ZKR l\x94schen?"); });
    EXPECT_TRUE(gesehen) << anzeige_.bildUtf8();
}

TEST_F(Meldungen, ErsterKnopfHatDenFokus) {
    EXPECT_EQ(zeige(
                  "Weiter?", {}, mfConfirmation | mfYesButton | mfNoButton, [] {}, kbEnter),
              cmYes);
    // This Tab is queued ahead of the Enter that zeige adds, so the focus moves from the first
    // button to the second and Enter then presses "Nein".
    anzeige_.taste(kbTab);
    EXPECT_EQ(zeige(
                  "Weiter?", {}, mfConfirmation | mfYesButton | mfNoButton, [] {}, kbEnter),
              cmNo);
}

// messageBox is the framework's own call; after installiereMeldungen it has to show the program's
// title and return the program's result.
TEST_F(Meldungen, HinweisUndFrameworkMeldungenLaufenUeberDieProgrammbox) {
    installiereMeldungen(false);
    bool gesehen = false;
    // The steps are queued by hand here because zeige would call zeigeMeldung and not messageBox.
    anzeige_.aktion([&] { gesehen = anzeige_.enthaelt("Information") && anzeige_.enthaelt("Zu viele Dateien."); });
    anzeige_.taste(kbEnter);
    EXPECT_EQ(messageBox("Zu viele Dateien.", mfInformation | mfOKButton), cmOK);
    EXPECT_TRUE(gesehen);
}

}  // namespace

namespace {

TEST(OeffneDatei, MeldetFehlerMitDemNamenDerDatei) {
    const ty_Tempverzeichnis ort("tagmerk_oeffne");
    const auto datei = ort / "datei";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is opened for reading.
    std::ofstream(datei) << "x";
    std::ifstream ein;
    EXPECT_EQ(oeffneDatei(ein, datei.string(), true), 0);
    EXPECT_TRUE(ein.is_open());

    std::ifstream fehlt;
    // The last argument chooses how a failure is reported: false returns the error number, true
    // throws it as ty_Laufzeitfehler.
    EXPECT_EQ(oeffneDatei(fehlt, "GIBTSNICHT.BMP", false), rfDateiNichtGefunden);
    // The error names the file, no more than its first 80 characters.
    const std::string lang = (ort / std::string(90, 'x')).string();
    struct Fall {
        std::string name;
        std::string genannt;
    };
    // The long name has 90 characters after the directory, so it is over 80 whatever the temporary
    // path is, and the error must carry its first 80.
    const Fall faelle[] = {{"GIBTSNICHT.BMP", "GIBTSNICHT.BMP"}, {lang, lang.substr(0, 80)}};
    for (const Fall& f : faelle) {
        try {
            oeffneDatei(fehlt, f.name, true);
            // ADD_FAILURE does not leave the test, so the second name is still tried when the
            // first one throws nothing.
            ADD_FAILURE() << "no run-time error: " << f.name;
        } catch (const ty_Laufzeitfehler& fehler) {
            EXPECT_EQ(fehler.nummer(), rfDateiNichtGefunden);
            EXPECT_EQ(fehler.datei(), f.genannt);
        }
    }
}

}  // namespace
