// Menus by keyboard and mouse: the chosen command reaches the application, disabled commands
// are not sent, Esc and clicks outside close without a command, the highlighted item's help
// context reaches the status line.
#include <gmock/gmock.h>

#include "core_testapp.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class MenuTest : public TvTest {};

TEST_F(MenuTest, TastaturwegeSendenDenBefehl) {
    struct Fall {
        const char* name;
        std::vector<uint16_t> tasten;
        std::vector<uint16_t> erwartet;
    };
    const Fall faelle[] = {
        {"F10 Enter Enter", {kbF10, kbEnter, kbEnter}, {cmNew}},
        {"F10 Down Down Enter", {kbF10, kbDown, kbDown, kbEnter}, {cmOpen}},
        {"Alt-D Buchstabe", {kbAltD, tastencodeFuerZeichen('f')}, {cmOpen}},
        {"Trennlinie uebersprungen", {kbAltD, kbUp, kbUp, kbEnter}, {cmOpen}},
        {"Right wechselt Menue", {kbAltD, kbRight, kbEnter}, {}},
        {"Untermenue mit Right", {kbAltF, kbEnd, kbRight, kbDown, kbEnter}, {cmTestB}},
        {"Left schliesst Untermenue", {kbAltF, kbEnd, kbRight, kbLeft, kbUp, kbEnter}, {}},
        {"Bar-Eintrag ohne Untermenue", {kbF10, kbLeft, kbEnter}, {cmHelp}},
        {"Esc schliesst", {kbAltD, kbEsc, kbEsc}, {}},
        {"Kurzwahl ohne Menue", {kbF3}, {cmNew}},
        {"Kurzwahl im offenen Menue", {kbAltF, kbF3}, {cmNew}},
        {"Alt-Buchstabe einer anderen Leiste", {kbAltD, kbAltF, kbEnter}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        app->befehle.clear();
        for (uint16_t t : f.tasten) anzeige.taste(t);
        anzeige.leerlauf();
        anzeige.befehl(cmTestA);
        anzeige.aktion([&] { app->endModal(cmQuit); });
        app->run();
        std::vector<uint16_t> erwartet = f.erwartet;
        erwartet.push_back(cmTestA);
        // cmTile and cmCascade would be handled by the application itself.
        EXPECT_EQ(app->befehle, erwartet);
    }
}

TEST_F(MenuTest, AltKurzwahlImOffenenMenueBeendet) {
    // Alt+X is no hot key of the bar, but the short cut of "Beenden": it ends the program.
    anzeige.taste(kbAltF);
    anzeige.taste(kbDown);
    anzeige.taste(kbAltX);
    app->run();
    EXPECT_TRUE(anzeige.warteschlangeLeer());
}

TEST_F(MenuTest, GesperrterBefehlWirdNichtGesendetUndGrauGezeigt) {
    TView::disableCommand(cmNew);
    anzeige.taste(kbF3);
    anzeige.taste(kbAltD);
    anzeige.taste(kbEnter);
    std::string zeile;
    std::string attribute;
    anzeige.aktion([&] {
        zeile = anzeige.zeile(2);
        attribute = anzeige.attribute(2);
    });
    anzeige.taste(kbEsc);
    anzeige.taste(kbEsc);
    laufe();
    EXPECT_THAT(app->befehle, IsEmpty());
    EXPECT_THAT(zeile, ::testing::HasSubstr("Neu"));
    // The disabled item is drawn selected-disabled: colour index 5 of the menu palette.
    auto pos = zeile.find("Neu");
    ASSERT_NE(pos, std::string::npos);
    EXPECT_EQ(static_cast<uint8_t>(attribute[pos]), app->mapColor(6));
}

TEST_F(MenuTest, MenueBoxZeigtEintraegeMitKurzwahltext) {
    std::string box;
    anzeige.taste(kbAltD);
    anzeige.aktion([&] { box = anzeige.bildUtf8(); });
    anzeige.taste(kbEsc);
    anzeige.taste(kbEsc);
    laufe();
    EXPECT_THAT(box, ::testing::HasSubstr("┌"));
    EXPECT_THAT(box, ::testing::HasSubstr("│ Neu         F3 │"));
    EXPECT_THAT(box, ::testing::HasSubstr("├────────────────┤"));
    EXPECT_THAT(box, ::testing::HasSubstr("│ Beenden  Alt-X │"));
    // After the menu closed the box is gone.
    EXPECT_THAT(anzeige.bildUtf8(), ::testing::Not(::testing::HasSubstr("Beenden Alt-X")));
}

TEST_F(MenuTest, MausKlickAufLeisteUndEintrag) {
    // "Datei" is at columns 2..6 of row 0; its box starts at row 1, "Öffnen" is in row 3.
    anzeige.klick(3, 0);
    anzeige.klick(4, 3);
    anzeige.leerlauf();
    laufe();
    EXPECT_THAT(app->befehle, ElementsAre(cmOpen));
}

TEST_F(MenuTest, MausZiehenUndLoslassenWaehlt) {
    anzeige.mausRunter(3, 0);
    anzeige.mausBewegen(4, 2);
    anzeige.mausHoch(4, 2);
    anzeige.leerlauf();
    laufe();
    EXPECT_THAT(app->befehle, ElementsAre(cmNew));
}

TEST_F(MenuTest, EscNachMausklickSchliesstDieBox) {
    // The click that opened the box is not taken again once Esc has closed it.
    std::string nachEsc;
    anzeige.klick(3, 0);
    anzeige.taste(kbEsc);
    anzeige.aktion([&] { nachEsc = anzeige.bildUtf8(); });
    anzeige.taste(kbEsc);
    anzeige.leerlauf();
    laufe();
    EXPECT_EQ(nachEsc.find("Beenden  Alt-X"), std::string::npos) << "Die Box ist wieder offen";
    EXPECT_THAT(app->befehle, IsEmpty());
}

TEST_F(MenuTest, KlickDanebenSchliesstOhneBefehl) {
    anzeige.klick(3, 0);
    anzeige.klick(60, 15);
    anzeige.leerlauf();
    laufe();
    EXPECT_THAT(app->befehle, IsEmpty());
    EXPECT_THAT(anzeige.bildUtf8(), ::testing::Not(::testing::HasSubstr("Beenden")));
}

TEST_F(MenuTest, StatuszeileZeigtKontextDesMarkiertenEintrags) {
    std::string waehrend;
    std::string danach;
    anzeige.taste(kbAltD);
    anzeige.aktion([&] { waehrend = anzeige.zeileUtf8(24); });
    anzeige.taste(kbEsc);
    anzeige.taste(kbEsc);
    anzeige.aktion([&] { danach = anzeige.zeileUtf8(24); });
    laufe();
    EXPECT_THAT(waehrend, ::testing::HasSubstr("F1 Hilfe"));
    EXPECT_THAT(waehrend, ::testing::HasSubstr("Eine neue Datei"));
    EXPECT_THAT(danach, ::testing::HasSubstr("Alt-X Ende"));
}

TEST_F(MenuTest, BefehlssatzAenderungAktualisiertMenue) {
    TMenuItem* neu = TProgram::menuBar->menu->items[0]->subMenu->items[0].get();
    TView::disableCommand(cmOpen);
    anzeige.leerlauf();
    laufe();
    TMenuItem* oeffnen = TProgram::menuBar->menu->items[0]->subMenu->items[1].get();
    EXPECT_FALSE(neu->disabled);
    EXPECT_TRUE(oeffnen->disabled);
}

}  // namespace
