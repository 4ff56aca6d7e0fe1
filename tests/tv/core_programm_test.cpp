// The application: the one pending event, the shell command, the low-memory check, the palettes
// of the three screen modes, buffered groups and the cursor of the focused view.
#include <gmock/gmock.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core_testapp.h"

using ::testing::ElementsAre;

namespace {

// Exercises a program on an in-memory display. Keys, mouse actions, commands and lambdas are
// queued first, and laufe() then plays them through the event loop; a queued lambda sees the
// screen and the program as they stand at its place in the queue, while befehle is compared after
// the run. Much of the state is static in TProgram, TApplication and TView. So a case that
// replaces a static hook puts the former one back, and a further program is built only after the
// fixture's own has been released.
class ProgrammTest : public TvTest {};

// Both putEvent calls happen within one action, before the loop can fetch anything, so cmTestB
// overwrites cmTestA in the single slot and cmTestA is lost.
TEST_F(ProgrammTest, EinWartendesEreignisDasZweiteErsetztDasErste) {
    anzeige.aktion([&] {
        app->putEvent(TEvent::befehl(cmTestA));
        app->putEvent(TEvent::befehl(cmTestB));
    });
    anzeige.befehl(cmHelp);
    laufe();
    // The pending event comes before the driver's next one.
    EXPECT_THAT(app->befehle, ElementsAre(cmTestB, cmHelp));
}

// The hook sees what comes from the terminal, before the menu bar and status line do, and may
// swallow it; the pending event passes it by.
TEST_F(ProgrammTest, DerFilterSiehtDieEreignisseDesTerminals) {
    struct App : TestApp {
        std::vector<uint16_t> gesehen;
        void siebeQuellereignis(TEvent& event) override {
            if (event.what == evKeyDown) gesehen.push_back(event.keyCode);
            if (event.what == evCommand) gesehen.push_back(event.command);
            // Resetting the event to an empty one is what swallows it. It is recorded first, so F3
            // shows up in gesehen although its menu command cmNew is never sent.
            if (event.what == evKeyDown && event.keyCode == kbF3) event = TEvent{};
        }
    };
    // Releases the old program before the new one is constructed. A plain assignment would build
    // the second while the first still lived, and both would share the static menu bar, desktop
    // and status line.
    app.reset();
    auto eigene = std::make_unique<App>();
    // Taken before the move because app has no access to gesehen through its own type. Moving the
    // pointer leaves the object where it is, so the reference stays valid.
    App& a = *eigene;
    app = std::move(eigene);
    anzeige.aktion([&] { a.putEvent(TEvent::befehl(cmTestB)); });
    anzeige.taste(kbF3);
    anzeige.befehl(cmHelp);
    laufe();
    // cmTestB is absent because it was the pending event. The closing cmQuit belongs to laufe(),
    // which ends the run that way.
    EXPECT_THAT(a.gesehen, ElementsAre(kbF3, cmHelp, cmQuit));
    EXPECT_THAT(a.befehle, ElementsAre(cmTestB, cmHelp)) << "F3 (Neu in the menu) was swallowed";
}

// An idle program waits a second for the terminal; while a mouse button is held (for the
// repeated evMouseAuto) a tick.
TEST_F(ProgrammTest, LeerlaufWartetEineSekundeMitGehaltenerTasteEinenTakt) {
    std::vector<int> wartezeiten;
    // Each reading is the timeout of the wait that came before the action, so the three values
    // stand for before, during and after the held button.
    anzeige.aktion([&] { wartezeiten.push_back(anzeige.letzteWartezeitMs()); });
    anzeige.mausRunter(40, 12);
    anzeige.aktion([&] { wartezeiten.push_back(anzeige.letzteWartezeitMs()); });
    anzeige.mausHoch(40, 12);
    anzeige.aktion([&] { wartezeiten.push_back(anzeige.letzteWartezeitMs()); });
    laufe();
    EXPECT_THAT(wartezeiten, ElementsAre(kRuheMs, kTaktMs, kRuheMs));
}

// A terminal below the smallest size shows only the size hint, whole words to a row; a word
// longer than the row is cut at its end.
TEST_F(ProgrammTest, ZuKleinesTerminalZeigtDenHinweisInGanzenWoertern) {
    struct Fall {
        int breite, hoehe;
        std::vector<std::string> zeilen;
    };
    // With 20 columns the first row is filled exactly. The second stops at 18 characters, as " 24"
    // would make 21. With 5 columns "Screen" is cut after "Scree", the left-over "n" shares a row
    // with "too", and the colon of "small:" falls below the last row.
    const Fall faelle[] = {
        {20, 4, {"Screen too small: 20", "x 4, at least 80 x", "24 needed.", ""}},
        {5, 3, {"Scree", "n too", "small"}},
    };
    app->mindestgroesse = {80, 24};
    for (const Fall& fall : faelle) {
        std::vector<std::string> gezeigt;
        anzeige.aendereGroesse(fall.breite, fall.hoehe);
        anzeige.aktion([&] {
            for (int y = 0; y < fall.hoehe; ++y) {
                std::string zeile = anzeige.zeile(y);
                // For a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the
                // whole row is erased.
                zeile.erase(zeile.find_last_not_of(' ') + 1);
                gezeigt.push_back(zeile);
            }
        });
        laufe();
        EXPECT_EQ(gezeigt, fall.zeilen) << fall.breite << " x " << fall.hoehe;
    }
}

TEST_F(ProgrammTest, ShellGibtDasTerminalAbUndHoltEsZurueck) {
    std::vector<std::string> gestartet;
    auto vorher = TApplication::shellStarter;
    // Stands in for the real start, so no shell runs. The checks inside fix the order: the
    // terminal has been given up once and not yet taken back when the shell starts.
    TApplication::shellStarter = [&](const std::string& programm) {
        EXPECT_EQ(anzeige.unterbrechungen(), 1);
        EXPECT_EQ(anzeige.fortsetzungen(), 0);
        gestartet.push_back(programm);
    };
    anzeige.befehl(cmDosShell);
    laufe();
    // The hook is static and the lambda refers to locals of this test, so it must not outlive
    // them.
    TApplication::shellStarter = vorher;
    EXPECT_THAT(gestartet, ElementsAre(TApplication::gibShell()));
    EXPECT_EQ(anzeige.fortsetzungen(), 1);
    EXPECT_THAT(app->befehle, ::testing::IsEmpty());
}

TEST(Shell, NurEinAbsoluterAusfuehrbarerPfadAusShell) {
    const char* alt = std::getenv("SHELL");
    // Copied because setenv may invalidate the text getenv pointed to. Afterwards alt only tells
    // whether the variable was set at all, which decides between restoring and unsetting it.
    std::string gemerkt = alt ? alt : "";
    struct Fall {
        const char* wert;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"/bin/sh", "/bin/sh"},    {"sh -c 'rm -rf /'", "/bin/sh"},
        {"relativ/sh", "/bin/sh"}, {"/gibt/es/nicht", "/bin/sh"},
        {"", "/bin/sh"},
    };
    for (const Fall& f : faelle) {
        setenv("SHELL", f.wert, 1);
        EXPECT_EQ(TApplication::gibShell(), f.erwartet) << f.wert;
    }
    if (alt) setenv("SHELL", gemerkt.c_str(), 1);
    else unsetenv("SHELL");
}

TEST(Shell, StrgCInDerShellBeendetDasProgrammNicht) {
    // A "shell" that sends the program the Ctrl+C that the terminal would send to the whole
    // process group (only to its parent, so nothing else of the test run is hit).
    std::string pfad = ::testing::TempDir() + "/tvcore_shell_" + std::to_string(getpid()) + ".sh";
    {
        FILE* f = std::fopen(pfad.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("#!/bin/sh\nkill -INT $PPID\nexit 0\n", f);
        // Closing writes out the buffered text, and Linux refuses to execute a file that is still
        // open for writing.
        std::fclose(f);
    }
    ASSERT_EQ(chmod(pfad.c_str(), 0700), 0);
    // SIGINT with its default action would end the test process here, so getting past this call is
    // itself part of the check.
    TApplication::shellStarter(pfad);
    struct sigaction jetzt {};
    // With a null new action sigaction only reports the current handler and changes nothing.
    sigaction(SIGINT, nullptr, &jetzt);
    EXPECT_EQ(jetzt.sa_handler, SIG_DFL);  // put back after the shell
    std::remove(pfad.c_str());
}

// Both bars ignore the rectangle they are offered and come with fixed bounds for 80 x 25, as
// loaded ones would. On 132 x 43 the menu bar must widen to 132, the status line move to row 42,
// and the desktop take rows 1 to 41 between them.
TEST_F(ProgrammTest, GespeicherteLeistenPassenSichDemBildschirmAn) {
    struct App : TApplication {
        // Called here and not in a base constructor, where virtual calls would not yet reach the
        // two overrides below.
        App() { initProgram(); }
        std::unique_ptr<TMenuBar> initMenuBar(const TRect&) override {
            return std::make_unique<TMenuBar>(TRect(0, 0, 80, 1), menuAus(newItem("~E~nde", "", 0, cmQuit)));
        }
        std::unique_ptr<TStatusLine> initStatusLine(const TRect&) override {
            std::vector<std::unique_ptr<TStatusDef>> defs;
            defs.push_back(newStatusDef(0, 0xFFFF, {{"~Alt-X~ Ende", kbAltX, cmQuit}}));
            return std::make_unique<TStatusLine>(TRect(0, 24, 80, 25), std::move(defs));
        }
    };
    app.reset();
    {
        // Declared before the program so that it is destroyed after it; locals go in reverse
        // order.
        TSpeicheranzeige gross(132, 43);
        TAnzeigeEinsatz einsatzGross(gross);
        App breit;
        EXPECT_EQ(TProgram::menuBar->getBounds(), TRect(0, 0, 132, 1));
        EXPECT_EQ(TProgram::statusLine->getBounds(), TRect(0, 42, 132, 43));
        EXPECT_EQ(TProgram::deskTop->getBounds(), TRect(0, 1, 132, 42));
    }
    app = std::make_unique<TestApp>();
}

TEST_F(ProgrammTest, KnapperSpeicherGibtKeineAnsichtUndRuftOutOfMemory) {
    struct App : TestApp {
        int knapp = 0;
        void outOfMemory() override { ++knapp; }
    };
    app.reset();
    auto eigene = std::make_unique<App>();
    App& a = *eigene;
    app = std::move(eigene);
    auto vorher = TProgram::speicherKnapp;
    bool knapp = true;
    // Reads the local flag by reference, so setting knapp to false below changes the answer
    // without a new hook.
    TProgram::speicherKnapp = [&] { return knapp; };
    EXPECT_EQ(a.validView(std::make_unique<TWindow>(TRect(0, 0, 20, 8), "X", 0)), nullptr);
    EXPECT_EQ(a.knapp, 1);
    knapp = false;
    EXPECT_NE(a.validView(std::make_unique<TWindow>(TRect(0, 0, 20, 8), "X", 0)), nullptr);
    EXPECT_EQ(a.knapp, 1);
    TProgram::speicherKnapp = vorher;
}

TEST_F(ProgrammTest, BildschirmmodiWaehlenPaletteSchattenUndMarken) {
    struct Fall {
        uint16_t modus;
        TPoint schatten;
        bool marken;
    };
    const Fall faelle[] = {
        {apMonochrome, {0, 0}, true},
        {apBlackWhite, {2, 1}, false},
        {apColor, {2, 1}, false},
    };
    // The desktop starts at screen row 1, so the window covers columns 10 to 29 and rows 6 to 10.
    // Cell (30, 7) is just right of it and one row below its top, where a shadow offset by {2, 1}
    // begins.
    TWindow* w = fenster(TRect(10, 5, 30, 10), "W");
    for (const Fall& f : faelle) {
        app->setScreenMode(f.modus);
        EXPECT_EQ(TProgram::appPalette, f.modus);
        EXPECT_EQ(TView::shadowSize, f.schatten);
        EXPECT_EQ(TView::showMarkers, f.marken);
        EXPECT_EQ(w->frame->mapColor(2), static_cast<uint8_t>(gibAnwendungspalette(f.modus)[8]));
        // The desktop below the window's right edge is shaded only where there is a shadow.
        EXPECT_EQ(app->bildschirm().at(30, 7).attr == TView::shadowAttr, f.schatten.x > 0);
    }
}

TEST_F(ProgrammTest, OhneFarbeStartetMonochrom) {
    app.reset();
    {
        TSpeicheranzeige grau(80, 25, false);
        TAnzeigeEinsatz einsatzGrau(grau);
        auto ohneFarbe = std::make_unique<TestApp>();
        EXPECT_EQ(TProgram::appPalette, apMonochrome);
        EXPECT_EQ(TView::shadowSize, (TPoint{0, 0}));
        EXPECT_TRUE(grau.gestartet());
        // Released by hand while the display still exists, to see that the end of the program also
        // stops the display.
        ohneFarbe.reset();
        EXPECT_FALSE(grau.gestartet());
    }
    app = std::make_unique<TestApp>();
    EXPECT_EQ(TProgram::appPalette, apColor);
}

TEST_F(ProgrammTest, PaletteKetteBisZurAnwendung) {
    TWindow* w = fenster(TRect(0, 0, 20, 8), "W");
    auto* innen = w->insert(std::make_unique<TView>(TRect(1, 1, 5, 2)));
    struct Fall {
        uint8_t palette;
        uint8_t anwendungsindex;
    };
    // The second number is the application entry behind the window's index 1. For the blue window,
    // index 6 is therefore entry 8 + 5 = 13.
    for (Fall f : {Fall{wpBlueWindow, 8}, Fall{wpCyanWindow, 16}, Fall{wpGrayWindow, 24}}) {
        w->palette = f.palette;
        // A view without a palette passes its index to the window: index 6 is its text.
        EXPECT_EQ(innen->mapColor(6), app->mapColor(static_cast<uint8_t>(f.anwendungsindex + 5)));
        EXPECT_EQ(w->frame->mapColor(3), app->mapColor(static_cast<uint8_t>(f.anwendungsindex + 2)));
    }
    // Indexes count from 1; neither 0 nor 9 leads to an entry, and both give the error attribute.
    EXPECT_EQ(innen->mapColor(0), errorAttr);
    EXPECT_EQ(innen->mapColor(9), errorAttr);
}

TEST_F(ProgrammTest, GepufferteGruppeZeichntAusIhremPuffer) {
    struct Zaehler : TView {
        int& n;
        Zaehler(const TRect& r, int& z) : TView(r), n(z) {}
        void draw() override {
            ++n;
            writeChar(0, 0, 'Z', 1, size.x);
        }
    };
    int gezeichnet = 0;
    TWindow* w = fenster(TRect(0, 0, 20, 8), "W");
    w->options |= ofBuffered;
    w->insert(std::make_unique<Zaehler>(TRect(1, 1, 10, 2), gezeichnet));
    w->redraw();
    // Only the difference from this count matters, because inserting the view may already have
    // drawn it.
    int nachErstem = gezeichnet;
    ASSERT_NE(w->puffer(), nullptr);
    EXPECT_EQ(w->puffer()->at(1, 1).ch, 'Z');
    w->drawView();
    EXPECT_EQ(gezeichnet, nachErstem);  // drawn from the buffer
    // Window row 1 is screen row 2, since the menu bar takes row 0.
    EXPECT_EQ(app->bildschirm().at(1, 2).ch, 'Z');
    w->redraw();
    EXPECT_EQ(gezeichnet, nachErstem + 1);
}

TEST_F(ProgrammTest, CursorDesFokussiertenFeldes) {
    struct Feld : TView {
        // Without ofSelectable the view could not become the focused one, and the cursor shown is
        // that of the focused view.
        explicit Feld(const TRect& r) : TView(r) { options |= ofSelectable; }
    };
    TWindow* w = fenster(TRect(10, 5, 40, 15), "W");
    auto* f = w->insert(std::make_unique<Feld>(TRect(2, 2, 20, 3)));
    f->showCursor();
    f->setCursor(3, 0);
    anzeige.leerlauf();
    anzeige.aktion([&] {
        EXPECT_TRUE(anzeige.cursorSichtbar());
        // Column 10 + 2 + 3 = 15; row 5 + 2 + 0 = 7, plus 1 for the menu bar, gives 8.
        EXPECT_EQ(anzeige.cursor(), (TPoint{15, 8}));
    });
    // A window on top hides the cursor's cell.
    anzeige.aktion([&] { fenster(TRect(12, 6, 30, 12), "Oben"); });
    // The new window covers screen columns 12 to 29 and rows 7 to 12, so (15, 8) lies beneath it.
    anzeige.aktion([&] { EXPECT_FALSE(anzeige.cursorSichtbar()); });
    laufe();
}

}  // namespace
