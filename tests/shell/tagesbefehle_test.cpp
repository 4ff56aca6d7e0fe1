// Anderer Tag, the year list and the summer-time dialog in the running application, started on
// a copy of the data directory with a fixed clock.
#include "shell/anderertag.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "dos/codepage.h"
#include "dos/uhr.h"
#include "oberflaeche/textfenster.h"
#include "shell/anwendung.h"
#include "shell/datumsdialog.h"
#include "shell/jahresliste_fenster.h"
#include "shell/uhrumstellung.h"
#include "templates/jahresliste.h"
#include "testverzeichnis.h"
#include "tv/display/speicheranzeige.h"

namespace fs = std::filesystem;

namespace {

constexpr uint16_t befehlAndererTag = 1201;  // "anderer", the second template line

// Runs the real application on its own copy of the data, with a memory display and a test clock. A
// test calls laufe once; its steps are queued before the loop starts, so their results may be read
// only after laufe has returned.
class Tagesbefehle : public ::testing::Test {
protected:
    void SetUp() override {
        // Working directory and palette belong to the whole process and are put back for the tests
        // that follow.
        vorher_ = fs::current_path();
        paletteVorher_ = TProgram::appPalette;
        fs::copy(TAGMERK_DATENVERZEICHNIS, ordner_, fs::copy_options::recursive);
        // This empty directory becomes the search root in laufe.
        fs::create_directories(ordner_ / "leer");
        // With F- the start leaves the clock alone; the summer-time test sets F+ again.
        setzeEinstellungszeile("Einstellungen:F-");
        anzeige_.leerlaufGrenze = 400;
        // The change comes after the copy, since a relative source path would otherwise point
        // somewhere else.
        fs::current_path(ordner_);
    }

    void TearDown() override {
        // The application goes first, while its directory and palette are still in place. The
        // working directory is left before the temporary directory is removed with the members.
        app_.reset();
        TProgram::appPalette = paletteVorher_;
        fs::current_path(vorher_);
    }

    // Replaces the first line and keeps its line end, whether that is CR LF or LF alone. In a file
    // without a line end the whole content is replaced.
    void setzeEinstellungszeile(const std::string& zeile) {
        std::ifstream ein(ordner_ / "TAGMERK.INI", std::ios::binary);
        std::string inhalt((std::istreambuf_iterator<char>(ein)), {});
        // The file is closed before it is opened again for writing.
        ein.close();
        inhalt.replace(0, inhalt.find('\r') != std::string::npos ? inhalt.find('\r') : inhalt.find('\n'), zeile);
        std::ofstream(ordner_ / "TAGMERK.INI", std::ios::binary) << inhalt;
    }

    // Starts the application past its start mode and the first F2 window, then runs
    // `befehl` and the queued `schritte`, then ends the loop.
    ty_Anwendung& laufe(const std::function<void(ty_Anwendung&)>& befehl, const std::function<void()>& schritte) {
        ty_Startumgebung umgebung;
        umgebung.programmverzeichnis = ordner_.string();
        umgebung.suchwurzel = (ordner_ / "leer").string();
        try {
            app_ = std::make_unique<ty_Anwendung>(std::vector<std::string>{"tagmerk"}, umgebung);
        } catch (const ty_Startabbruch& a) {
            ADD_FAILURE() << a.meldung;
            // There is no application to return a reference to, so the test cannot go on.
            throw;
        }
        app_->helpCtx = hcNoContext;
        // The queue holds the command, then the steps, then cmQuit. When the command opens a modal
        // dialog, the loop of that dialog takes the next steps from the same queue, so they act
        // inside it.
        anzeige_.aktion([this, befehl] { befehl(*app_); });
        schritte();
        anzeige_.befehl(cmQuit);
        app_->run();
        // The application stays alive until TearDown, so the reference is good for the rest of the
        // test.
        return *app_;
    }

    void dann(std::function<void()> pruefe) { anzeige_.aktion(std::move(pruefe)); }
    // The screen holds code page 437, so the text is converted before the search.
    bool zeigt(std::string_view utf8) const { return anzeige_.enthaelt(utf8ZuCp437(utf8)); }
    // Needs an open text window; the tests assert one before they come here.
    std::string zeile(std::size_t n) const { return app_->textfenster()->anzeige->zeile(n); }

    // The order of these members matters. Display and clock are declared before the objects that
    // put them to use, ort_ before ordner_ that is taken from it, and app_ last, so that it would
    // be destroyed first.
    TSpeicheranzeige anzeige_{80, 25};
    TAnzeigeEinsatz einsatz_{anzeige_};
    ty_Testuhr uhr_{{2000, 1, 1, 6}, {12, 34, 56, 0}};
    ty_UhrEinsatz uhrEinsatz_{uhr_};
    fs::path vorher_;
    uint16_t paletteVorher_ = 0;
    ty_Tempverzeichnis ort_{"tagmerk_tagesbefehle"};
    const fs::path ordner_ = ort_.pfad();
    std::unique_ptr<ty_Anwendung> app_;
};

void andererTag(ty_Anwendung& app) { zeigeAnderenTag(app, befehlAndererTag); }

TEST_F(Tagesbefehle, FesttagWirdZumTagUndOeffnetDanachGregorianisch) {
    std::string titel;
    int16_t artDanach = -1;
    std::string tagDanach, monatDanach, jahrDanach;
    auto& app = laufe(andererTag, [&] {
        // Chooses the feast day type and enters 6 for the year 1522, which leads to 9.3.1522.
        anzeige_.taste(kbAltF);
        anzeige_.taste(kbAltM);
        anzeige_.text("6");
        anzeige_.taste(kbAltJ);
        anzeige_.text("1522");
        anzeige_.taste(kbEnter);
        dann([&] {
            // ASSERT leaves just this lambda. The queued steps after it still run, and so do the
            // checks behind laufe.
            ASSERT_NE(app_->textfenster(), nullptr) << anzeige_.bildUtf8();
            titel = app_->textfenster()->title;
            EXPECT_EQ(zeile(0).rfind("Der 9.3.1522 ist ein Sonntag", 0), 0u) << zeile(0);
            // The window is on the screen while the text is written; the page fits it, so the
            // window shows the page from its headline.
            EXPECT_EQ(app_->textfenster()->anzeige->delta.y, 0);
            // This opens the second dialog from inside a step, and the call returns after the Esc
            // below. The next step therefore runs while the dialog is open.
            andererTag(*app_);
        });
        dann([&] {
            auto* dialog = dynamic_cast<ty_Datumsdialog*>(TView::TopView());
            ASSERT_NE(dialog, nullptr);
            // The values are copied out now because the dialog is closed when the loop ends.
            artDanach = static_cast<int16_t>(dialog->artknoepfe->value);
            tagDanach = dialog->erstesFeld->text();
            monatDanach = dialog->nummernfeld->text();
            jahrDanach = dialog->drittesFeld->text();
        });
        anzeige_.taste(kbEsc);
    });
    EXPECT_EQ(titel, "9.3.1522");
    // The last type chosen is remembered as 5, yet the record itself has become a plain Gregorian
    // date, which the second dialog shows as type 0.
    EXPECT_EQ(app.letzteArt(), 5);
    EXPECT_EQ(artDanach, 0);
    EXPECT_EQ(tagDanach, "9");
    EXPECT_EQ(monatDanach, "3");
    EXPECT_EQ(jahrDanach, "1522");
    EXPECT_EQ(app.eingabe().gibTitel(), "9.3.1522");
}

TEST_F(Tagesbefehle, JuedischesDatumUndUhrzeit) {
    uhr_.stelle({2000, 1, 1, 6}, {12, 34, 56, 0});
    std::string titel;
    auto& app = laufe(andererTag, [&] {
        // The clock moves on while the dialog is already open. The time 17:05:09 in the result
        // shows that it is read after that, not at the start of the program.
        dann([&] { uhr_.stelle({2000, 1, 1, 6}, {17, 5, 9, 0}); });
        anzeige_.taste(kbAltD);
        anzeige_.taste(kbAltT);
        anzeige_.text("15");
        anzeige_.taste(kbAltM);
        anzeige_.text("7");
        anzeige_.taste(kbAltJ);
        anzeige_.text("5750");
        anzeige_.taste(kbEnter);
        dann([&] { titel = app_->textfenster() ? app_->textfenster()->title : ""; });
    });
    // The Jewish date 15.7.5750 is 10.4.1990, and the Julian calendar, 13 days behind, has 28
    // March.
    EXPECT_EQ(titel, "10.4.1990");
    const auto& greg = app.datumsgruppe().gregorianisch();
    EXPECT_EQ(greg.stunde, 17);
    EXPECT_EQ(greg.minute, 5);
    EXPECT_EQ(greg.sekunde, 9);
    EXPECT_EQ(app.datumsgruppe().julianisch().tag(), 28);
    EXPECT_EQ(app.letzteArt(), 1);
}

// The dialog opens on the Jewish calendar after a Jewish input; cancelling it must leave the
// record on the Gregorian day, which Details uses for its title.
TEST_F(Tagesbefehle, AbbruchLaesstAllesUnveraendert) {
    std::size_t fensterVorher = 0, fensterNachher = 0;
    auto& app = laufe(andererTag, [&] {
        anzeige_.taste(kbAltD);
        anzeige_.taste(kbAltT);
        anzeige_.text("15");
        anzeige_.taste(kbAltM);
        anzeige_.text("7");
        anzeige_.taste(kbAltJ);
        anzeige_.text("5750");
        anzeige_.taste(kbEnter);
        dann([&] {
            // Counted before the dialog opens, so that the dialog itself is not included.
            fensterVorher = TProgram::deskTop->subviews().size();
            andererTag(*app_);
        });
        dann([&] { EXPECT_TRUE(zeigt("(•) Jüdisch")) << anzeige_.bildUtf8(); });
        anzeige_.taste(kbAltT);
        // The changed day must be lost with Esc; the record keeps the 10th.
        anzeige_.text("1");
        anzeige_.taste(kbEsc);
        dann([&] { fensterNachher = TProgram::deskTop->subviews().size(); });
    });
    EXPECT_EQ(fensterNachher, fensterVorher);
    EXPECT_EQ(app.eingabe().gibTitel(), "10.4.1990");
    EXPECT_EQ(app.eingabe().art, 0);
    EXPECT_EQ(app.letzteArt(), 1);
    EXPECT_EQ(app.datumsgruppe().gregorianisch().tag(), 10);
}

TEST_F(Tagesbefehle, JahreslisteMitVorgaben) {
    std::string titel;
    std::vector<std::string> zeilen;
    laufe(zeigeJahresliste, [&] {
        dann([&] { EXPECT_TRUE(zeigt("Welche Bedingung soll erfüllt sein?")); });
        // Enter accepts the dialog as it opens, with the years 1000 to 2500.
        anzeige_.taste(kbEnter);
        dann([&] {
            ASSERT_NE(app_->textfenster(), nullptr);
            titel = app_->textfenster()->title;
            for (std::size_t i = 0; i < app_->textfenster()->anzeige->zeilenzahl(); ++i) zeilen.push_back(zeile(i));
            EXPECT_TRUE(TProgram::deskTop->owns(app_->textfenster()));
        });
    });
    EXPECT_EQ(titel, "Gregorianische Jahre mit Ostern am 22. März"_cp);
    ASSERT_EQ(zeilen.size(), 2u);
    // Ten years go into a line, each right-aligned in seven columns, so twelve years need two
    // lines.
    EXPECT_EQ(zeilen[0], "   1041   1136   1383   1478   1573   1598   1693   1761   1818   2285");
    EXPECT_EQ(zeilen[1], "   2353   2437");
}

TEST_F(Tagesbefehle, JahreslisteMitLeeremBereichUndFrischemSatz) {
    std::string titel;
    // A value that no result gives, so a step that did not run is noticed.
    std::size_t zeilenzahl = 99;
    std::string vonBeimZweitenMal;
    laufe(zeigeJahresliste, [&] {
        anzeige_.taste(kbAltD);
        anzeige_.taste(kbAltN);
        anzeige_.text("6");
        anzeige_.taste(kbAltV);
        // The range ends before it begins. The window still opens with its title, but without a
        // year.
        anzeige_.text("5000");
        anzeige_.taste(kbAltB);
        anzeige_.text("4999");
        anzeige_.taste(kbEnter);
        dann([&] {
            titel = app_->textfenster()->title;
            const auto& text = *app_->textfenster()->anzeige;
            // The buffer is asked first, so the result does not depend on how many lines an empty
            // one reports.
            zeilenzahl = text.puffer().istLeer() ? 0 : text.zeilenzahl();
            zeigeJahresliste(*app_);
        });
        dann([&] { vonBeimZweitenMal = anzeige_.bildUtf8(); });
        anzeige_.taste(kbEsc);
    });
    EXPECT_EQ(titel, "Jüdische Jahresanfänge ohne Dechija"_cp);
    EXPECT_EQ(zeilenzahl, 0u);
    // The second dialog shows the preset range again and not 5000 to 4999, so the input is not
    // carried over.
    EXPECT_NE(vonBeimZweitenMal.find("1000    2500"), std::string::npos) << vonBeimZweitenMal;
}

// More years than the 8,192 bytes of the window hold: the oldest lines are dropped and the
// window opens on the first line still held.
TEST_F(Tagesbefehle, JahreslisteUeberDenPufferHinaus) {
    std::vector<std::string> gehalten;
    int oben = -1;
    laufe(zeigeJahresliste, [&] {
        anzeige_.taste(kbAltD);
        anzeige_.taste(kbAltN);
        anzeige_.text("6");
        anzeige_.taste(kbAltV);
        anzeige_.text("3763");
        anzeige_.taste(kbAltB);
        anzeige_.text("9999");
        anzeige_.taste(kbEnter);
        dann([&] {
            auto& text = *app_->textfenster()->anzeige;
            for (std::size_t i = 0; i < text.zeilenzahl(); ++i) gehalten.push_back(text.zeile(i));
            oben = text.delta.y;
        });
    });
    std::ostringstream alle;
    // The same list is written straight to a string with the values typed above, as the full text
    // to compare with.
    schreibeJahresliste(alle, bgDechija, 6, 3763, 9999);
    std::vector<std::string> zeilen;
    std::istringstream lies(alle.str());
    for (std::string z; std::getline(lies, z);) {
        // getline splits at LF and leaves the CR, which the lines of the window do not have.
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(z);
    }
    // These three checks make sure that the list really outgrew the buffer and that lines were
    // lost. The last one also keeps the iterator below inside the vector.
    ASSERT_GT(alle.str().size(), 8192u);
    ASSERT_FALSE(gehalten.empty());
    ASSERT_LT(gehalten.size(), zeilen.size());
    const std::vector<std::string> ende(zeilen.end() - static_cast<std::ptrdiff_t>(gehalten.size()), zeilen.end());
    EXPECT_EQ(gehalten, ende);
    EXPECT_EQ(oben, 0);
}

// With automatic switching on, the start and every Heute check the clock against "MESZ.DTN".
TEST_F(Tagesbefehle, SommerzeitpruefungAmStartUndBeiHeute) {
    setzeEinstellungszeile("Einstellungen:F+");
    // The byte 0 stands for a clock that has not been put forward; the program sets it to 1 in
    // summer time.
    std::ofstream(ordner_ / "MESZ.DTN", std::ios::binary).put('\0');
    // On 1 July the start finds the clock an hour behind and moves it from 12 to 13.
    uhr_.stelle({2000, 7, 1, 6}, {12, 0, 0, 0});
    auto liesMesz = [this] {
        // An empty or missing file gives -1, which differs from both stored states.
        std::ifstream ein(ordner_ / "MESZ.DTN", std::ios::binary);
        return ein.get();
    };
    int meszNachStart = -1;
    ty_Systemzeit zeitNachStart{};
    laufe(
        [&](ty_Anwendung& app) {
            meszNachStart = liesMesz();
            zeitNachStart = uhr_.gibZeit();
            // Fifteen minutes past midnight, the hour taken back leads to 23:15 on 31 October, so
            // day and month have to change as well.
            uhr_.stelle({2000, 11, 1, 3}, {0, 15, 0, 0});
            app.zeigeHeute(cmMusterErster);
        },
        [] {});
    EXPECT_EQ(meszNachStart, 1);
    EXPECT_EQ(zeitNachStart.stunde, 13);
    EXPECT_EQ(liesMesz(), 0);
    EXPECT_EQ(uhr_.gibDatum().monat, 10);
    EXPECT_EQ(uhr_.gibDatum().tag, 31);
    EXPECT_EQ(uhr_.gibZeit().stunde, 23);
    EXPECT_EQ(app_->datumsgruppe().gregorianisch().tag(), 31);
    EXPECT_FALSE(app_->datumsgruppe().gregorianisch().sommerzeit);
    // The same day number in both calendars shows that both were set again after the clock had
    // moved.
    EXPECT_EQ(app_->datumsgruppe().julianisch().julianischerTag, app_->datumsgruppe().gregorianisch().julianischerTag);
}

}  // namespace
