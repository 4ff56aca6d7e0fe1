// The status line: items by help-context range, keys and clicks that send commands, the hint,
// disabled items, and items painted by someone else being replaced at the next update.
#include <gmock/gmock.h>

#include "core_testapp.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class StatusTest : public TvTest {};

TEST_F(StatusTest, ZeigtDieDefinitionDesKontexts) {
    struct Fall {
        uint16_t kontext;
        const char* erwartet;
        const char* nicht;
    };
    const Fall faelle[] = {
        {hcNoContext, "Alt-X Ende  F5 Zoom", "F1 Hilfe"},
        {hcNeu, "F1 Hilfe", "Alt-X"},
        {hcOeffnen, "F1 Hilfe", "Alt-X"},
        {hcFenster, "F8 Test", "F1 Hilfe"},
        {hcFenster + 1, "Alt-X Ende", "F8"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kontext);
        TWindow* w = fenster(TRect(5, 3, 40, 12), "Test");
        w->helpCtx = f.kontext;
        std::string zeile;
        anzeige.aktion([&] { zeile = anzeige.zeileUtf8(24); });
        anzeige.aktion([&] { app->endModal(cmQuit); });
        app->run();
        EXPECT_THAT(zeile, HasSubstr(f.erwartet));
        EXPECT_THAT(zeile, ::testing::Not(HasSubstr(f.nicht)));
        TProgram::deskTop->destroy(w);
    }
}

TEST_F(StatusTest, HinweisFolgtDenEintraegen) {
    fenster(TRect(5, 3, 40, 12), "Test")->helpCtx = hcNeu;
    std::string zeile;
    anzeige.aktion([&] { zeile = anzeige.zeileUtf8(24); });
    laufe();
    EXPECT_THAT(zeile, ::testing::StartsWith(" F1 Hilfe  │ Eine neue Datei  "));
}

TEST_F(StatusTest, TasteUndKlickSendenDenBefehl) {
    fenster(TRect(5, 3, 40, 12), "Test")->helpCtx = hcFenster;
    anzeige.leerlauf();  // the status line follows the new context in idle time
    anzeige.taste(kbF8);
    anzeige.leerlauf();
    // " F8 Test" occupies columns 0..8 of the last row.
    anzeige.klick(3, 24);
    anzeige.leerlauf();
    anzeige.taste(kbF1);  // not an item of this context
    laufe();
    EXPECT_THAT(app->befehle, ElementsAre(cmTestA, cmTestA));
}

TEST_F(StatusTest, TastenOhneTextWirkenAuch) {
    TWindow* a = fenster(TRect(0, 0, 30, 10), "A");
    TWindow* b = fenster(TRect(10, 5, 40, 15), "B");
    EXPECT_EQ(TProgram::deskTop->current, b);
    anzeige.taste(kbF6);  // cmNext, an item without text
    laufe();
    EXPECT_EQ(TProgram::deskTop->current, a);
}

TEST_F(StatusTest, GesperrterBefehlGrauUndOhneWirkung) {
    TView::disableCommand(cmZoom);
    std::string attribute;
    std::string zeile;
    anzeige.aktion([&] {
        zeile = anzeige.zeile(24);
        attribute = anzeige.attribute(24);
    });
    anzeige.taste(kbF5);
    laufe();
    auto pos = zeile.find("Zoom");
    ASSERT_NE(pos, std::string::npos);
    EXPECT_EQ(static_cast<uint8_t>(attribute[pos]), app->mapColor(3));
    EXPECT_EQ(static_cast<uint8_t>(attribute[1]), app->mapColor(4));  // the highlighted "Alt-X"
    EXPECT_THAT(app->befehle, IsEmpty());
}

TEST_F(StatusTest, FremdGemalteEintraegeWerdenErsetzt) {
    TStatusLine& s = *TProgram::statusLine;
    std::string gemalt;
    std::string danach;
    anzeige.aktion([&] {
        const auto* vorher = s.items;
        s.items = &s.findeDefinition(hcNeu)->items;
        s.drawView();
        s.items = vorher;
        gemalt = anzeige.zeileUtf8(24);  // on the terminal without waiting for the next event
    });
    anzeige.aktion([&] { danach = anzeige.zeileUtf8(24); });
    laufe();
    EXPECT_THAT(gemalt, HasSubstr("F1 Hilfe"));
    EXPECT_THAT(danach, HasSubstr("Alt-X Ende"));
}

TEST_F(StatusTest, ErsteDefinitionGewinnt) {
    TStatusLine& s = *TProgram::statusLine;
    s.defs.insert(s.defs.begin(), newStatusDef(hcNeu, hcNeu, {{"Vorne", kbNoKey, cmError}}));
    EXPECT_EQ(s.findeDefinition(hcNeu)->items[0].text, "Vorne");
    EXPECT_EQ(s.findeDefinition(hcOeffnen)->items[0].text, "~F1~ Hilfe");
    EXPECT_EQ(s.findeDefinition(hcFenster)->items[0].text, "~F8~ Test");
}

}  // namespace
