// The lesson player on a fake clock: waiting by the timer's ticks, the user's input swallowed
// or taken as the step's key, the message box, Escape, and the tick counter passing midnight.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "dos/uhr.h"
#include "lernen/lernspieler.h"
#include "lernen/meldungsrahmen.h"
#include "testverzeichnis.h"
#include "tv/group.h"

namespace fs = std::filesystem;

namespace {

// No script here uses this key as a step, so it stands for the user's own typing.
const TEvent tasteX = TEvent::taste(0x2D78);

// Time moves only through uhr_ and each call of hole is one fetch of an event, so a test decides
// exactly how much time lies between two fetches.
class Lernspieler : public ::testing::Test {
protected:
    void SetUp() override {
        // The player reports the end of a lesson through this callback, and the callback stops the
        // playback. enden_ counts the reports, so a test notices a missing or a repeated one.
        spieler_.beendeLektion = [this] {
            ++enden_;
            spieler_.beendeWiedergabe();
        };
        spieler_.meldeFehler = [this](std::string_view text) { fehler_ = cp437ZuUtf8(text); };
    }

    // Starts the script and performs its empty first step, so its first line is pending.
    void starte(const std::string& inhalt) {
        const auto pfad = ordner_ / "lektion.txt";
        std::ofstream(pfad, std::ios::binary) << inhalt;
        spieler_.lektionsName = pfad.string();
        spieler_.starteWiedergabe();
        EXPECT_EQ(hole().what, evNothing);
    }

    // The argument is what the user just did, the result what the program gets to see. evNothing
    // means that the input was swallowed or that no step is due.
    TEvent hole(TEvent e = {}) {
        spieler_.spieleSchritt(e);
        return e;
    }

    bool boxSichtbar() const { return spieler_.meldung->state & sfVisible; }

    // The order of these members matters: einsatz_ is built from uhr_ and spieler_ from programm_,
    // and destruction runs the other way round.
    ty_Testuhr uhr_{{1995, 1, 1, 0}, {12, 0, 0, 0}};
    ty_UhrEinsatz einsatz_{uhr_};
    TGroup programm_{TRect(0, 0, 80, 25)};
    ty_Lernspieler spieler_{programm_};
    int enden_ = 0;
    std::string fehler_;
    ty_Tempverzeichnis ordnerOrt_{"tagmerk_lernspieler"};
    const std::filesystem::path ordner_ = ordnerOrt_.pfad();
};

TEST_F(Lernspieler, WartezeitLaeuftAufDenTicksUndSchlucktDieEingabe) {
    // The two empty lines at the end keep the lesson running after the key: the last line of a
    // script is not performed, and reading it ends the lesson.
    starte("16 $1E61 0 0 200 0 Gleich kommt A\n0 0 0 0 0 0\n0 0 0 0 0 0\n");
    EXPECT_TRUE(spieler_.spielt);
    EXPECT_TRUE(TView::commandEnabled(cmLektionBeenden));
    EXPECT_EQ(hole(tasteX).what, evNothing) << "the user's key is swallowed";
    EXPECT_TRUE(boxSichtbar());
    ASSERT_TRUE(spieler_.meldung->zeile(1));
    // \x03 makes Turbo Vision centre the line; the blank after it comes from the script, whose
    // text starts right behind the sixth number.
    EXPECT_EQ(*spieler_.meldung->zeile(1), "\x03 Gleich kommt A");
    // 200 hundredths are 36 ticks. One second brings about 18, so the step is not due yet; the
    // second one brings 36.4 and releases it.
    uhr_.laufe(1);
    EXPECT_EQ(hole(TEvent::taste(kbEnter)).what, evNothing);
    uhr_.laufe(1);
    const TEvent e = hole();
    EXPECT_EQ(e.what, evKeyDown);
    EXPECT_EQ(e.keyCode, 0x1E61);
    EXPECT_FALSE(boxSichtbar());
    EXPECT_TRUE(spieler_.spielt);
}

TEST_F(Lernspieler, SchrittMitTasteKommtSofortOderNachDerHoechstzeit) {
    // A negative wait on a key step is a maximum: the step's own key releases it early, other keys
    // do not.
    starte("16 $3C00 0 0 -500 0 Bitte F2/oder warten\n16 $3C00 0 0 -500 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n");
    EXPECT_EQ(hole(tasteX).what, evNothing);
    EXPECT_TRUE(boxSichtbar());
    EXPECT_EQ(hole(TEvent::taste(kbF3)).what, evNothing) << "another key is swallowed";
    const TEvent f2 = hole(TEvent::taste(kbF2));
    EXPECT_EQ(f2.what, evKeyDown);
    EXPECT_EQ(f2.keyCode, kbF2);

    // Nobody presses F2: the step comes by itself after five seconds.
    uhr_.laufe(4);
    EXPECT_EQ(hole().what, evNothing);
    uhr_.laufe(1);
    EXPECT_EQ(hole().keyCode, kbF2);
}

TEST_F(Lernspieler, SchrittOhneTasteWartetOhneTextUndLaesstDieEingabeDurch) {
    // A command has no key the user could press for it, so with a negative wait the box stays
    // hidden and typing goes through to the program until the time is up.
    starte("256 100 0 0 -200 0 Nie zu sehen\n0 0 0 0 0 0\n0 0 0 0 0 0\n");
    const TEvent e = hole(tasteX);
    EXPECT_EQ(e.what, evKeyDown);
    EXPECT_EQ(e.keyCode, tasteX.keyCode);
    EXPECT_FALSE(boxSichtbar());
    uhr_.laufe(3);
    const TEvent befehl = hole();
    EXPECT_EQ(befehl.what, evCommand);
    EXPECT_EQ(befehl.command, 100);
}

TEST_F(Lernspieler, ZweiZeilenImKastenUndDieZeileDesKastens) {
    starte("0 0 0 0 100 3 Erste/Zweite\n0 0 0 0 100 0 Nur eine\n0 0 0 0 0 0\n0 0 0 0 0 0\n");
    // The first line is only pending here, so the box still has its starting row; the next fetch
    // shows the text and moves it.
    EXPECT_EQ(spieler_.meldung->origin.y, 20);
    hole();
    EXPECT_EQ(spieler_.meldung->origin.y, 3);
    EXPECT_EQ(spieler_.meldung->origin.x, 2);
    EXPECT_EQ(*spieler_.meldung->zeile(1), "\x03 Erste");
    EXPECT_EQ(*spieler_.meldung->zeile(2), "\x03Zweite");
    uhr_.laufe(1);
    // The first of these fetches finishes the step whose second has passed, the next one puts up
    // the new text.
    hole();
    hole();
    EXPECT_EQ(spieler_.meldung->origin.y, 3) << "a row of 0 leaves the box where it is";
    EXPECT_EQ(*spieler_.meldung->zeile(1), "\x03 Nur eine");
    EXPECT_FALSE(spieler_.meldung->zeile(2));
}

TEST_F(Lernspieler, EscapeBeendetDieLektionBeimNaechstenHolen) {
    starte("16 $1E61 0 0 -500 0 Warten\n0 0 0 0 0 0\n0 0 0 0 0 0\n");
    hole();
    EXPECT_TRUE(boxSichtbar());
    // Escape itself is passed on, and the lesson ends only with the following fetch.
    const TEvent esc = hole(TEvent::taste(kbEsc));
    EXPECT_EQ(esc.keyCode, kbEsc) << "Escape reaches the program";
    EXPECT_EQ(enden_, 0);
    EXPECT_EQ(hole().what, evNothing) << "the pending step is not delivered";
    EXPECT_EQ(enden_, 1);
    EXPECT_FALSE(spieler_.spielt);
    EXPECT_FALSE(spieler_.spieler);
    EXPECT_FALSE(boxSichtbar());
    EXPECT_FALSE(TView::commandEnabled(cmLektionBeenden));
    EXPECT_TRUE(fehler_.empty());
    EXPECT_EQ(hole(tasteX).keyCode, tasteX.keyCode) << "after the lesson the input is the user's again";
}

TEST_F(Lernspieler, DieLetzteZeileWirdGelesenAberNichtAusgefuehrt) {
    // With two lines not even the first key arrives: the fetch in which it is due also reaches the
    // last line and ends the lesson.
    starte("16 $1E61 0 0 0 0\n16 $1F73 0 0 0 0\n");
    EXPECT_EQ(hole().what, evNothing);
    EXPECT_EQ(enden_, 1);
    EXPECT_TRUE(fehler_.empty());
}

TEST_F(Lernspieler, MitternachtUnterbrichtDieWartezeitNicht) {
    uhr_.stelle({1995, 1, 1, 0}, {23, 59, 58, 0});
    starte("16 $1E61 0 0 200 0 Über Mitternacht\n0 0 0 0 0 0\n0 0 0 0 0 0\n");
    // At 23:59:59 only one of the two seconds has passed. Two seconds later the day's tick count
    // has begun again at 0, so a plain difference to the start would be negative and the key would
    // not come.
    uhr_.laufe(1);
    EXPECT_EQ(hole().what, evNothing);
    uhr_.laufe(2);
    EXPECT_EQ(hole().keyCode, 0x1E61);
}

TEST_F(Lernspieler, FehlendesOderBeschaedigtesSkriptEndetMitMeldung) {
    // starte is not used here because it would create the script.
    spieler_.lektionsName = (ordner_ / "fehlt.txt").string();
    spieler_.starteWiedergabe();
    EXPECT_EQ(hole(tasteX).what, evNothing);
    EXPECT_EQ(enden_, 1);
    EXPECT_NE(fehler_.find("fehlt.txt kann nicht geöffnet werden."), std::string::npos) << fehler_;

    fehler_.clear();
    // The same player runs a second lesson after the failed one, so enden_ goes on from 1 to 2.
    starte("0 0 0 0 10 0 Eins\n16 zwei 0 0 0 0\n0 0 0 0 0 0\n");
    // 10 hundredths are 2 ticks, so the first step is over and the damaged second line gets read.
    uhr_.laufe(1);
    EXPECT_EQ(hole().what, evNothing);
    EXPECT_EQ(enden_, 2);
    EXPECT_NE(fehler_.find("In Zeile 2 ist \"zwei\" keine ganze Zahl."), std::string::npos) << fehler_;
}

}  // namespace
