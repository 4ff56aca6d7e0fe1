/*
 * Checks how the template menus and their status texts are built from the lines of TAGMERK.INI.
 * The tests write .zkr files and the settings file into a test directory, call baue and then look
 * at the menu bar, the status line and the command table. These objects live in the fixture, so a
 * second baue within a test works on what the first one left. A result of false means the menus
 * were built; true comes back when a line is incomplete or the settings file was made again.
 */
#include "shell/mustermenue.h"

#include "arbeitsverzeichnis.h"
#include "dos/laufzeitfehler.h"
#include "einstellungen/einstellungen.h"
#include "musterzeile.h"
#include "shell/mustertabelle.h"
#include "tv/menuview.h"
#include "tv/palette.h"
#include "tv/program.h"
#include "tv/statusline.h"

#include <gtest/gtest.h>

namespace {

class Mustermenue : public ::testing::Test {
protected:
    // appPalette is a static shared by the whole process, so TearDown has to put the old value
    // back for later tests.
    void SetUp() override {
        paletteVorher = TProgram::appPalette;
        TProgram::appPalette = apColor;
        // The bar has one menu the build must leave alone, one template menu whose item must
        // vanish, and two entries without a submenu that the build has to turn into menus.
        leiste = std::make_unique<TMenuBar>(
            TRect(0, 0, 80, 1), menuAus(newSubMenu("~V~orlagen", 0, menuAus(newItem("~L~aden", "", 0, 31))),
                                        newSubMenu("He~u~te", 0, menuAus(newItem("Aus der Ressource", "", 0, 99))),
                                        newItem("~A~nderer Tag", "", 0, 0), newItem("~D~etails", "", 0, 0)));
        std::vector<std::unique_ptr<TStatusDef>> defs;
        // This definition covers the whole range of help contexts. Turbo Vision takes the first
        // definition whose range fits, so those of the templates have to stand before it.
        defs.push_back(newStatusDef(0, 0xFFFF, {{"~Alt-X~ Ende", 0x2D00, 1}}));
        statuszeile = std::make_unique<TStatusLine>(TRect(0, 24, 80, 25), std::move(defs));
    }
    void TearDown() override { TProgram::appPalette = paletteVorher; }

    bool baue() {
        ty_Musterstand stand{einstellungen,
                             tabelle,
                             sommerzeit,
                             *leiste,
                             *statuszeile,
                             [this](int16_t modus) {
                                 // Records the requested mode instead of switching the palette, so
                                 // a test can tell whether a call came and with which mode.
                                 paletten.push_back(modus);
                                 return true;
                             },
                             farbe};
        return baueMusterMenue(stand);
    }
    // Compares the title including its tildes and looks at top-level entries only. Null means
    // either no such entry or an entry without a submenu. The bar keeps ownership, so tests ask
    // again after another baue.
    TMenu* untermenue(std::string_view titel) {
        for (auto& punkt : leiste->menu->items)
            if (punkt->name == titel) return punkt->subMenu.get();
        return nullptr;
    }
    // Finds a definition made for a single command. The one from SetUp spans 0 to 0xFFFF and
    // cannot match, because its bounds differ.
    const TStatusDef* definition(uint16_t befehl) {
        for (const auto& d : statuszeile->defs)
            if (d->min == befehl && d->max == befehl) return d.get();
        return nullptr;
    }

    ty_TestVerzeichnis verzeichnis{"b_mustermenue"};
    uint16_t paletteVorher = apColor;
    std::unique_ptr<TMenuBar> leiste;
    std::unique_ptr<TStatusLine> statuszeile;
    std::string einstellungen;
    ty_Mustertabelle tabelle;
    // Starts as true so that the "-" in a settings line shows up as a change to false.
    bool sommerzeit = true;
    bool farbe = true;
    std::vector<int16_t> paletten;
};

TEST_F(Mustermenue, BautDieDreiMenuesMitTastenUndStatustexten) {
    for (const char* name : {"heute", "anderer", "details", "fest", "spaet"})
        verzeichnis.schreibe(std::string(name) + ".zkr", "x");
    std::string inhalt = "Einstellungen:s-\r\n";
    // Commands follow the order of the lines: heute 1200, anderer 1201, details 1202, fest 1203.
    // The blank line uses up 1204 and ends the build, so spaet gets no entry although its file
    // exists.
    for (const std::string& z : {musterzeile("heute", "~H~eute", "Heute", "F2", "Der heutige Tag"),
                                 musterzeile("anderer", "~T~ag", "Anderer Tag", "f10", "Ein anderer Tag"),
                                 musterzeile("details", "~D~etails", "Details", "", "Mehr"),
                                 musterzeile("fest", "~F~est", "Heute", "F3", "Feste"), std::string("   "),
                                 musterzeile("spaet", "~S~paet", "Heute", "F4", "nach der Leerzeile")})
        inhalt += z + "\r\n";
    verzeichnis.schreibe("TAGMERK.INI", inhalt);

    ASSERT_FALSE(baue());
    EXPECT_EQ(einstellungen, "Einstellungen:s-");
    EXPECT_EQ(paletten, std::vector<int16_t>{1}) << "'s' chooses black and white";
    EXPECT_FALSE(sommerzeit);
    EXPECT_EQ(tabelle.gibLetztenBefehl(), 1204) << "one above the last template, as the blank line stopped the build";
    EXPECT_EQ(tabelle.gibDateiname(1200), "heute.zkr");
    EXPECT_EQ(tabelle.gibDateiname(1203), "fest.zkr");
    std::string menues;
    // One letter per command from 1200 to 1203, for the menus Heute, Anderer Tag, Details and
    // Heute again.
    for (uint16_t befehl = 1200; befehl <= 1203; ++befehl) menues += tabelle.gibMenue(befehl);
    EXPECT_EQ(menues, "HADH");

    TMenu* heute = untermenue("He~u~te");
    ASSERT_TRUE(heute);
    ASSERT_EQ(heute->items.size(), 2u) << "the resource's items are discarded";
    EXPECT_EQ(heute->items[0]->name, "~H~eute");
    EXPECT_EQ(heute->items[0]->command, 1200);
    EXPECT_EQ(heute->items[0]->helpCtx, 1200);
    // F2 as a Turbo Vision key code: scan code 0x3C in the high byte, no character in the low
    // byte.
    EXPECT_EQ(heute->items[0]->keyCode, 0x3C00);
    EXPECT_EQ(heute->items[0]->param, "F2");
    EXPECT_EQ(heute->items[1]->command, 1203);
    TMenu* anderer = untermenue("~A~nderer Tag");
    ASSERT_TRUE(anderer) << "an entry without a submenu becomes one";
    // The key name is matched without regard to case, so "f10" gives 0x4400, while param keeps the
    // spelling from the file.
    EXPECT_EQ(anderer->items.at(0)->keyCode, 0x4400);
    EXPECT_EQ(anderer->items.at(0)->param, "f10");
    ASSERT_TRUE(untermenue("~D~etails"));
    EXPECT_EQ(untermenue("~D~etails")->items.at(0)->keyCode, 0);
    EXPECT_EQ(untermenue("~V~orlagen")->items.size(), 1u) << "other menus stay as they are";

    // The definition from SetUp plus one for each of the four templates. As each new one goes to
    // the front, the last template built comes first.
    ASSERT_EQ(statuszeile->defs.size(), 5u);
    EXPECT_EQ(statuszeile->defs.front()->min, 1203) << "new definitions go in front";
    ASSERT_TRUE(definition(1201));
    EXPECT_EQ(definition(1201)->items.at(0).text, "Ein anderer Tag");
    EXPECT_EQ(definition(1201)->items.at(0).command, 2);
    // The key 0x4400 stays with the menu entry; the status text carries none.
    EXPECT_EQ(definition(1201)->items.at(0).keyCode, 0);

    // Both texts have 15 characters, so the line keeps its length and its columns.
    inhalt.replace(inhalt.find("Ein anderer Tag"), 15, "Noch ein Tag!!!");
    verzeichnis.schreibe("TAGMERK.INI", inhalt);
    ASSERT_FALSE(baue());
    EXPECT_EQ(statuszeile->defs.size(), 5u) << "a rebuild reuses the definitions";
    EXPECT_EQ(definition(1201)->items.at(0).text, "Noch ein Tag!!!");
    EXPECT_EQ(untermenue("He~u~te")->items.size(), 2u) << "a rebuild empties the menus first";
}

// The empty title makes the line incomplete. That has to be found out before anything is touched:
// no palette call in spite of the M, the old item still in its menu, and just the one status
// definition.
TEST_F(Mustermenue, UnvollstaendigAendertNichts) {
    verzeichnis.schreibe("heute.zkr", "x");
    verzeichnis.schreibe("TAGMERK.INI", "Einstellungen:M+\r\n" + musterzeile("heute", "", "Heute", "F2", "x") + "\r\n");
    EXPECT_TRUE(baue());
    EXPECT_TRUE(paletten.empty());
    EXPECT_EQ(untermenue("He~u~te")->items.size(), 1u);
    EXPECT_EQ(statuszeile->defs.size(), 1u);
}

// The Feste line neither ends the build as a blank line does nor uses up a command, so anderer
// follows heute directly with 1201. The end of the file takes no number either, so here the last
// number belongs to a template.
TEST_F(Mustermenue, FestzeileWirdKeinMenuepunkt) {
    for (const char* name : {"heute", "anderer"}) verzeichnis.schreibe(std::string(name) + ".zkr", "x");
    verzeichnis.schreibe("TAGMERK.INI", "Einstellungen:F+\r\n" + musterzeile("heute", "~H~eute", "Heute", "F2", "x") +
                                            "\r\nFeste:Land=BY\r\n" +
                                            musterzeile("anderer", "~T~ag", "Heute", "F3", "y") + "\r\n");
    ASSERT_FALSE(baue());
    EXPECT_EQ(tabelle.gibLetztenBefehl(), 1201);
    EXPECT_EQ(tabelle.gibDateiname(1201), "anderer.zkr");
    ASSERT_EQ(untermenue("He~u~te")->items.size(), 2u);
}

TEST_F(Mustermenue, HoechstensZweihundertsechsundfuenfzigVorlagen) {
    std::string inhalt = "Einstellungen:F+\r\n";
    // Two templates more than the limit. The 256 accepted ones take 1200 to 1455; the next line is
    // given 1456, which lies past the table and ends the build.
    for (int i = 0; i < 258; ++i) {
        const std::string name = "m" + std::to_string(i);
        verzeichnis.schreibe(name + ".zkr", "x");
        inhalt += musterzeile(name, "~V~", "Details", "", "") + "\r\n";
    }
    verzeichnis.schreibe("TAGMERK.INI", inhalt);
    // With farbe false, the F in the settings line must not lead to a palette call.
    farbe = false;
    ASSERT_FALSE(baue());
    EXPECT_TRUE(paletten.empty()) << "colour is not chosen again";
    EXPECT_EQ(untermenue("~D~etails")->items.size(), 256u);
    EXPECT_EQ(tabelle.gibLetztenBefehl(), 1456);
    EXPECT_EQ(untermenue("~D~etails")->items.back()->command, 1455);
}

// The builds depend on each other. The first one leaves a valid settings line in einstellungen,
// and the second writes the settings file anew, which is why it has to be removed again before the
// third.
TEST_F(Mustermenue, FehlendeDateiIstEinLaufzeitfehler) {
    verzeichnis.schreibe("heute.zkr", "x");
    verzeichnis.schreibe("TAGMERK.INI", "Einstellungen:F+\r\n" + musterzeile("heute", "~H~", "Heute", "", "") + "\r\n");
    ASSERT_FALSE(baue());
    std::filesystem::remove(verzeichnis.pfad() / "TAGMERK.INI");
    EXPECT_TRUE(baue()) << "the templates on disk count as new: the file is made again";
    std::filesystem::remove(verzeichnis.pfad() / "TAGMERK.INI");
    std::filesystem::remove(verzeichnis.pfad() / "heute.zkr");
    EXPECT_THROW(baue(), ty_Laufzeitfehler) << "a valid settings line and no new template: the file is not made again";
}

}  // namespace
