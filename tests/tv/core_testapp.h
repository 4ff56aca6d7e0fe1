/*
 * Gives each test a complete application that draws into memory and takes its input from a queue.
 * TvTest puts a display of 80 by 25 cells in use, saves the command set and then builds TestApp,
 * whose init overrides supply the menu bar and the status line. A test queues its input, calls
 * laufe() and then looks at the display, the views or befehle. The command set belongs to TView
 * and not to an application, so TearDown has to put it back for the next test.
 */
#pragma once
// A small application on the memory driver for the framework's tests: a menu bar, a status
// line with a definition per help-context range and a hint, and a record of the commands that
// reached the application unhandled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dos/codepage.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"
#include "tv/window.h"

enum : uint16_t {
    hcNeu = 100,
    hcOeffnen = 101,
    hcFenster = 200,
    cmTestA = 1000,
    cmTestB = 1001,
};

class TestApp : public TApplication {
public:
    // initProgram() has to run from this constructor: virtual calls made while a base class is
    // still being constructed would not reach the overrides below.
    TestApp() { initProgram(); }

    std::unique_ptr<TMenuBar> initMenuBar(const TRect& r) override {
        TRect zeile(r.a.x, r.a.y, r.b.x, r.a.y + 1);
        auto menu = menuAus(newSubMenu("~D~atei", hcNoContext,
                                       menuAus(newItem("~N~eu", "F3", kbF3, cmNew, hcNeu),
                                               newItem("Ö~f~fnen"_cp, "", kbNoKey, cmOpen, hcOeffnen), newLine(),
                                               newItem("~B~eenden", "Alt-X", kbAltX, cmQuit))),
                            newSubMenu("~F~enster", hcNoContext,
                                       menuAus(newItem("~N~ebeneinander", "", kbNoKey, cmTile),
                                               newItem("~G~estaffelt", "", kbNoKey, cmCascade),
                                               newSubMenu("~W~eiteres", hcNoContext,
                                                          menuAus(newItem("~A~", "", kbNoKey, cmTestA),
                                                                  newItem("~B~", "", kbNoKey, cmTestB))))),
                            newItem("~H~ilfe", "", kbNoKey, cmHelp));
        return std::make_unique<TMenuBar>(zeile, std::move(menu));
    }

    std::unique_ptr<TStatusLine> initStatusLine(const TRect& r) override {
        TRect zeile(r.a.x, r.b.y - 1, r.b.x, r.b.y);
        std::vector<std::unique_ptr<TStatusDef>> defs;
        defs.push_back(newStatusDef(hcNeu, hcOeffnen, {{"~F1~ Hilfe", kbF1, cmHelp}}));
        defs.push_back(newStatusDef(hcFenster, hcFenster, {{"~F8~ Test", kbF8, cmTestA}}));
        // This range also contains 100, 101 and 200, so it stands behind the two narrower ones.
        // Items without text just tie a key to a command.
        defs.push_back(newStatusDef(
            0, 0xFFFF,
            {{"~Alt-X~ Ende", kbAltX, cmQuit}, {"~F5~ Zoom", kbF5, cmZoom}, {"", kbF10, cmMenu}, {"", kbF6, cmNext}}));
        return std::make_unique<Statuszeile>(zeile, std::move(defs));
    }

    // The base class goes first. An event that is still a command afterwards was handled by
    // nobody, so it is recorded and ends here.
    void handleEvent(TEvent& event) override {
        TApplication::handleEvent(event);
        if (event.what == evCommand) {
            befehle.push_back(event.command);
            clearEvent(event);
        }
    }

    struct Statuszeile : TStatusLine {
        using TStatusLine::TStatusLine;
        std::string hint(uint16_t h) override { return h == hcNeu ? "Eine neue Datei" : ""; }
    };

    std::vector<uint16_t> befehle;
};

class TvTest : public ::testing::Test {
protected:
    void SetUp() override {
        TView::getCommands(befehleVorher_);
        app = std::make_unique<TestApp>();
    }
    void TearDown() override {
        app.reset();
        // Done once the application is gone, so changes made during its destruction are
        // overwritten too. The flag is cleared last, so no pending change reaches the next test.
        TView::setCommands(befehleVorher_);
        TView::commandSetChanged = false;
    }

    // Runs the application until the queued events are used up and cmQuit ends it.
    void laufe() {
        anzeige.befehl(cmQuit);
        app->run();
    }

    // A window inserted into the desktop.
    TWindow* fenster(const TRect& r, const std::string& titel, int16_t nummer = wnNoNumber) {
        auto f = std::make_unique<TWindow>(r, titel, nummer);
        f->options |= ofTileable;
        // The desktop takes over the window; the pointer holds only as long as the window exists.
        return TProgram::deskTop->insert(std::move(f));
    }

    // The order matters: einsatz refers to anzeige and must be destroyed before it.
    TSpeicheranzeige anzeige{80, 25};
    TAnzeigeEinsatz einsatz{anzeige};
    std::unique_ptr<TestApp> app;

private:
    TCommandSet befehleVorher_;
};
