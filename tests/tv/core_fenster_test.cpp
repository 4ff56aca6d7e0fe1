// Windows and the desktop: moving and resizing by keyboard and mouse, zoom, close (also refused),
// window numbers, F6 between windows, tile and cascade.
#include <gmock/gmock.h>

#include "core_testapp.h"
#include "tv/button.h"
#include "tv/dialog.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Gives these tests a suite name of their own. Keys, commands and clicks are queued on anzeige and
// played in order by laufe(), so a check between two inputs has to be queued as well, as an
// aktion.
class FensterTest : public TvTest {};

// A window that refuses to close until erlaubt is set; other commands are still accepted, so the
// refusal concerns cmClose alone.
class Zaehes : public TWindow {
public:
    using TWindow::TWindow;
    bool valid(uint16_t command) override { return command != cmClose || erlaubt; }
    bool erlaubt = false;
};

TEST_F(FensterTest, RahmenZeigtTitelNummerUndSymbole) {
    fenster(TRect(0, 0, 30, 8), "Passiv", 1);
    fenster(TRect(40, 0, 70, 8), "Aktiv", 2);
    laufe();
    // Rows 1..8 of the screen; the active window has a double frame with its icons.
    EXPECT_THAT(anzeige.zeileUtf8(1), ::testing::StartsWith("┌────────── Passiv ────────1─┐░"));
    EXPECT_THAT(anzeige.zeileUtf8(1), HasSubstr("╔═[■]══════ Aktiv ═════2═[↑]═╗"));
    // Desktop row 7 is the window's last and appears as screen row 8, because the menu bar takes
    // row 0. The single line before the corner marks where the window can be resized.
    EXPECT_THAT(anzeige.zeileUtf8(8), HasSubstr("╚═══════════════════════════─┘"));
    EXPECT_THAT(anzeige.zeileUtf8(4), HasSubstr("║                            ║"));
}

TEST_F(FensterTest, SchattenDunkeltDasDarunterAb) {
    fenster(TRect(10, 5, 30, 10), "S");
    laufe();
    const uint8_t schatten = TView::shadowAttr;
    // Right of the window (two columns, from its second row) and below it (shifted by two).
    EXPECT_EQ(anzeige.zelle(30, 7).attr, schatten);
    EXPECT_EQ(anzeige.zelle(31, 10).attr, schatten);
    EXPECT_EQ(anzeige.zelle(12, 11).attr, schatten);
    EXPECT_EQ(anzeige.zelle(31, 11).attr, schatten);
    // The counterparts just outside the shadow: beside the window's first row, one column left of
    // the lower strip, and one column right of the two shadow columns. The window covers columns
    // 10 to 29 and screen rows 6 to 10.
    EXPECT_NE(anzeige.zelle(30, 6).attr, schatten);
    EXPECT_NE(anzeige.zelle(11, 11).attr, schatten);
    EXPECT_NE(anzeige.zelle(32, 8).attr, schatten);
    // The background's pattern stays visible in the shadow.
    EXPECT_EQ(anzeige.zelle(30, 7).ch, TDesktop::defaultBkgrnd);
}

TEST_F(FensterTest, VerdeckteTeileBleibenUnberuehrt) {
    TWindow* unten = fenster(TRect(0, 0, 40, 10), "Unten");
    fenster(TRect(20, 3, 60, 15), "Oben");
    laufe();
    std::string vorher = anzeige.zeileUtf8(6);
    // The lower window is drawn again while partly covered. Its output must be clipped at the
    // upper window, so the row stays as it was.
    unten->frame->drawView();
    unten->drawView();
    app->zeigeBildschirm();
    EXPECT_EQ(anzeige.zeileUtf8(6), vorher);
    // Row 6 of the screen: the lower window's left frame, then the upper window's frame.
    EXPECT_EQ(anzeige.zeile(6)[0], static_cast<char>(179));
    // In code page 437, 179 is the single vertical line of a passive frame and 186 the double one
    // of the active frame.
    EXPECT_EQ(anzeige.zeile(6)[20], static_cast<char>(186));
}

TEST_F(FensterTest, NurGeaenderteZellenWerdenGesendet) {
    TWindow* w = fenster(TRect(0, 0, 40, 10), "Eins");
    laufe();
    app->zeigeBildschirm();
    // Nothing was drawn since the last transfer, so no cell may count as changed.
    EXPECT_EQ(anzeige.zuletztGeaendert(), 0);
    // The new title is as long as the old one and differs in each letter, so the frame around it
    // keeps its cells although it is drawn as a whole.
    w->title = "Zwei";
    w->frame->drawView();
    app->zeigeBildschirm();
    EXPECT_EQ(anzeige.zuletztGeaendert(), 4);  // the four letters of the title
}

TEST_F(FensterTest, BewegenUndGroesseMitTastatur) {
    TWindow* w = fenster(TRect(10, 5, 40, 15), "W");
    anzeige.befehl(cmResize);
    // Plain arrows move and Ctrl arrows resize. Two right and one down give (12, 6, 42, 16); one
    // wider and two taller then give (12, 6, 43, 18), which Enter accepts.
    for (uint16_t t : {kbRight, kbRight, kbDown, kbCtrlRight, kbCtrlDown, kbCtrlDown, kbEnter}) anzeige.taste(t);
    anzeige.aktion([&] { EXPECT_EQ(w->getBounds(), TRect(12, 6, 43, 18)); });
    anzeige.befehl(cmResize);
    // Esc drops the three steps to the left and restores the bounds from before the command.
    for (uint16_t t : {kbLeft, kbLeft, kbLeft, kbEsc}) anzeige.taste(t);
    laufe();
    EXPECT_EQ(w->getBounds(), TRect(12, 6, 43, 18));
}

TEST_F(FensterTest, BewegenBleibtImDesktop) {
    TWindow* w = fenster(TRect(10, 5, 40, 15), "W");
    anzeige.befehl(cmResize);
    // Twelve steps up from row 5 would end at -7; the window must stop at the top edge of the
    // desktop.
    for (int i = 0; i < 12; ++i) anzeige.taste(kbUp);
    anzeige.taste(kbEnter);
    laufe();
    EXPECT_EQ(w->origin.y, 0);
}

TEST_F(FensterTest, ZiehenMitDerMaus) {
    TWindow* w = fenster(TRect(10, 5, 40, 15), "W");
    // The title row is screen row 6; the resize corner is at (39, 15).
    anzeige.mausRunter(20, 6);
    // The pointer moves by (5, 2), and the whole window follows by the same amount.
    anzeige.mausBewegen(25, 8);
    anzeige.mausHoch(25, 8);
    anzeige.aktion([&] { EXPECT_EQ(w->getBounds(), TRect(15, 7, 45, 17)); });
    // Bounds exclude their right and bottom edge, so the corner of (15, 7, 45, 17) is column 44
    // and desktop row 16, which is screen row 17. Dragging it by (5, 2) moves that corner and
    // leaves the origin alone.
    anzeige.mausRunter(44, 17);
    anzeige.mausBewegen(49, 19);
    anzeige.mausHoch(49, 19);
    laufe();
    EXPECT_EQ(w->getBounds(), TRect(15, 7, 50, 19));
}

TEST_F(FensterTest, ZoomUndZurueck) {
    TWindow* w = fenster(TRect(10, 5, 40, 15), "W");
    anzeige.taste(kbF5);
    anzeige.aktion([&] {
        EXPECT_EQ(w->getBounds(), TProgram::deskTop->getExtent());
        EXPECT_THAT(anzeige.zeileUtf8(1), HasSubstr("[↕]"));
    });
    // The icon's arrow sits four columns before the right edge, so it is at column 76 while the
    // window fills the 80 columns. It moves along with the width.
    anzeige.klick(76, 1);  // the zoom icon
    laufe();
    EXPECT_EQ(w->getBounds(), TRect(10, 5, 40, 15));
}

TEST_F(FensterTest, ZoomEinesFenstersInVollerGroesseBehaeltSie) {
    // The window starts at full size, so there is no smaller size to return to and neither F5 may
    // change it.
    TWindow* w = fenster(TProgram::deskTop->getExtent(), "W");
    anzeige.taste(kbF5);
    anzeige.aktion([&] { EXPECT_EQ(w->getBounds(), TProgram::deskTop->getExtent()); });
    anzeige.taste(kbF5);
    laufe();
    EXPECT_EQ(w->getBounds(), TProgram::deskTop->getExtent());
}

TEST_F(FensterTest, SchliessenPerBefehlSymbolUndVerweigert) {
    TWindow* a = fenster(TRect(0, 0, 30, 10), "A");
    auto zaeh = std::make_unique<Zaehes>(TRect(35, 0, 70, 10), "Z", wnNoNumber);
    // The desktop takes ownership; z is kept for setting erlaubt later and must not be used once
    // the window has closed.
    Zaehes* z = TProgram::deskTop->insert(std::move(zaeh));
    anzeige.befehl(cmClose);  // refused
    anzeige.aktion([&] {
        EXPECT_EQ(TProgram::deskTop->current, z);
        z->erlaubt = true;
    });
    anzeige.befehl(cmClose);
    anzeige.aktion([&] {
        // The background counts as a subview, so two means the background and A.
        EXPECT_EQ(TProgram::deskTop->subviews().size(), 2u);
        EXPECT_EQ(TProgram::deskTop->current, a);
        EXPECT_FALSE(anzeige.enthaelt(" Z "));
    });
    // The close icon's middle is at column 3 of the frame, and the title row of a window at the
    // desktop's top is screen row 1.
    anzeige.klick(3, 1);  // the close icon of A
    laufe();
    EXPECT_EQ(TProgram::deskTop->subviews().size(), 1u);  // only the background
    EXPECT_EQ(TProgram::deskTop->current, nullptr);
    // With no window left there is nothing to close, and the command must be disabled again.
    EXPECT_FALSE(TView::commandEnabled(cmClose));
}

TEST_F(FensterTest, FensternummerUndFensterwechsel) {
    TWindow* eins = fenster(TRect(0, 0, 30, 10), "1", 1);
    TWindow* zwei = fenster(TRect(5, 2, 35, 12), "2", 2);
    TWindow* drei = fenster(TRect(10, 4, 40, 14), "3", 3);
    std::vector<TView*> folge;
    // Queues a note of the current window instead of reading it at once, since the keys take
    // effect in laufe(). folge is filled by reference and is complete after that call.
    auto merke = [&] { anzeige.aktion([&] { folge.push_back(TProgram::deskTop->current); }); };
    anzeige.taste(kbAlt1);
    merke();
    anzeige.taste(kbAlt9);  // no such window
    merke();
    anzeige.taste(kbF6);
    merke();
    anzeige.befehl(cmPrev);
    merke();
    laufe();
    // Alt+1 brings 1 to the top (order 2, 3, 1); F6 brings the bottom one (2) up; Shift+F6
    // puts 2 to the bottom again.
    EXPECT_THAT(folge, ElementsAre(eins, eins, zwei, eins));
    // From bottom to top the order ends as 2, 3, 1: window 1 is first, and 2 lies directly below
    // 3.
    EXPECT_EQ(TProgram::deskTop->first(), eins);
    EXPECT_EQ(drei->prevView(), zwei);
}

TEST_F(FensterTest, NebeneinanderUndGestaffelt) {
    struct Fall {
        int anzahl;
        std::vector<TRect> nebeneinander;
    };
    // Expected bounds, topmost window first, on a desktop of 80 by 23. With three windows the left
    // column holds one and the right column two; the odd height splits into 11 and 12 rows, the
    // lower window getting the extra one.
    const Fall faelle[] = {
        {1, {TRect(0, 0, 80, 23)}},
        {2, {TRect(0, 0, 40, 23), TRect(40, 0, 80, 23)}},
        {3, {TRect(0, 0, 40, 23), TRect(40, 0, 80, 11), TRect(40, 11, 80, 23)}},
        {4, {TRect(0, 0, 40, 11), TRect(0, 11, 40, 23), TRect(40, 0, 80, 11), TRect(40, 11, 80, 23)}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        std::vector<TWindow*> liste;
        for (int i = 0; i < f.anzahl; ++i) liste.push_back(fenster(TRect(i, i, 20 + i, 8 + i), "F"));
        anzeige.befehl(cmTile);
        // The tiled bounds are collected before cmCascade is handled, because cascading overwrites
        // them. Windows were inserted from bottom to top, hence the reverse walk.
        std::vector<TRect> nachKachel;
        anzeige.aktion([&] {
            // Topmost first.
            for (auto it = liste.rbegin(); it != liste.rend(); ++it) nachKachel.push_back((*it)->getBounds());
        });
        anzeige.befehl(cmCascade);
        laufe();
        EXPECT_EQ(nachKachel, f.nebeneinander);
        for (int i = 0; i < f.anzahl; ++i) {
            int versatz = i;  // the bottom one at (0, 0), each higher one by one more
            EXPECT_EQ(liste[static_cast<std::size_t>(i)]->getBounds(), TRect(versatz, versatz, 80, 23));
        }
        // The cases share one desktop, so a window left over would be counted in the next tiling.
        for (TWindow* w : liste) TProgram::deskTop->destroy(w);
    }
}

TEST_F(FensterTest, NebeneinanderMitZuVielenFensternBleibtWieEsIst) {
    std::vector<TWindow*> liste;
    // Thirty windows would get about 61 cells each out of 80 by 23. tile() then has to leave them
    // all alone instead of arranging some of them.
    for (int i = 0; i < 30; ++i) liste.push_back(fenster(TRect(0, 0, 20, 8), "F"));
    TProgram::deskTop->tile(TProgram::deskTop->getExtent());
    for (TWindow* w : liste) EXPECT_EQ(w->getBounds(), TRect(0, 0, 20, 8));
}

TEST_F(FensterTest, GroessenaenderungDesBildschirms) {
    TWindow* w = fenster(TRect(0, 0, 40, 23), "W");
    anzeige.aendereGroesse(100, 30);
    anzeige.leerlauf();
    laufe();
    EXPECT_EQ(app->size, (TPoint{100, 30}));
    EXPECT_EQ(TProgram::statusLine->getBounds(), TRect(0, 29, 100, 30));
    EXPECT_EQ(TProgram::menuBar->getBounds(), TRect(0, 0, 100, 1));
    EXPECT_EQ(TProgram::deskTop->getBounds(), TRect(0, 1, 100, 29));
    // The window keeps its share of the desktop: 40 of 80 columns become 50 of 100, and the full
    // height of 23 becomes 28.
    EXPECT_EQ(w->getBounds(), TRect(0, 0, 50, 28));
    EXPECT_THAT(anzeige.zeileUtf8(29), HasSubstr("Alt-X Ende"));
}

TEST_F(FensterTest, DialogBehaeltSeineGroesseWennDerBildschirmSchrumpftUndWaechst) {
    // A centred dialog is centred again (its top left kept in view); another one stays where it is.
    TView* knopf = nullptr;
    // knopf is captured by reference and is overwritten on each call, so after both calls it
    // points to the button of the centred dialog.
    auto neuerDialog = [&knopf](const TRect& r, bool zentriert) {
        auto d = std::make_unique<TDialog>(r, "D");
        knopf = d->insert(std::make_unique<TButton>(TRect(2, 10, 14, 12), "~O~K", cmOK, bfDefault));
        if (zentriert) d->options |= ofCentered;
        return TProgram::deskTop->insert(std::move(d));
    };
    TDialog* fest = neuerDialog(TRect(5, 3, 35, 16), false);
    TDialog* mitte = neuerDialog(TRect(0, 0, 50, 15), true);
    // Centring gives (80 - 50) / 2 = 15 and (23 - 15) / 2 = 4 for the top left corner.
    ASSERT_EQ(mitte->getBounds(), TRect(15, 4, 65, 19));

    anzeige.aktion([&] { anzeige.aendereGroesse(40, 12); });
    anzeige.leerlauf();
    anzeige.aktion([&] {
        EXPECT_EQ(TProgram::deskTop->size, (TPoint{40, 10}));
        // The desktop of 40 by 10 is smaller than the dialog. Plain centring would put its corner
        // at negative coordinates, so it is held at (0, 0) and the size stays 50 by 15.
        EXPECT_EQ(mitte->getBounds(), TRect(0, 0, 50, 15));
        EXPECT_EQ(fest->getBounds(), TRect(5, 3, 35, 16));
    });
    // Moving it while it does not fit keeps its size too.
    anzeige.befehl(cmResize);
    anzeige.taste(kbRight);
    anzeige.taste(kbEnter);
    anzeige.aktion([&] {
        // Moving shifts both edges by one column; the part that reaches beyond the desktop is not
        // cut off.
        EXPECT_EQ(mitte->getBounds(), TRect(1, 0, 51, 15));
        anzeige.aendereGroesse(80, 25);
    });
    anzeige.leerlauf();
    laufe();
    // Growing back centres the dialog anew, so the step to the right does not survive.
    EXPECT_EQ(mitte->getBounds(), TRect(15, 4, 65, 19));
    EXPECT_EQ(fest->getBounds(), TRect(5, 3, 35, 16));
    // The button's bounds are relative to its dialog and must not have been stretched or squeezed
    // on the way down and up.
    EXPECT_EQ(knopf->getBounds(), TRect(2, 10, 14, 12));
}

}  // namespace
