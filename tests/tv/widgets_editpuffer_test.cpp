/*
 * Checks TEditPuffer on its own, without screen or application: text is set, edited, searched and
 * undone, and the resulting text, cursor and selection are compared. Positions are offsets into
 * the text with single LF line ends; lines and columns count from 0.
 */
#include <gtest/gtest.h>

#include "dos/codepage.h"
#include "tv/editpuffer.h"

TEST(WidgetsEditPuffer, FileTextRoundTripsLineEnds) {
    TEditPuffer p;
    p.setzeText("a\r\nb\rc\nd");
    EXPECT_EQ(p.text(), "a\nb\nc\nd");
    // CR LF, CR and LF all come out as CR LF, and the last line gets no line end because it had
    // none.
    EXPECT_EQ(p.dateiText(), "a\r\nb\r\nc\r\nd");
}

TEST(WidgetsEditPuffer, TypingIsOneUndoStepAndCursorMoveEndsIt) {
    TEditPuffer p;
    p.setzeText("xy");
    p.setzeCursor(1);
    for (char c : std::string("abc")) p.fuegeEin(std::string(1, c));
    EXPECT_EQ(p.text(), "xabcy");
    // The cursor stood at 4 after "abc"; moving it to 5 closes the typing step, so "!" has its own
    // undo.
    p.setzeCursor(5);
    p.fuegeEin("!");
    ASSERT_TRUE(p.undo());
    EXPECT_EQ(p.text(), "xabcy");
    ASSERT_TRUE(p.undo());
    EXPECT_EQ(p.text(), "xy");
    EXPECT_EQ(p.cursor(), 1u);
    EXPECT_FALSE(p.undo());
}

TEST(WidgetsEditPuffer, BackspacesInARowUndoTogetherAndRestoreTheText) {
    TEditPuffer p;
    p.setzeText("Hallo Welt");
    p.setzeCursor(5);
    // Each pass relies on loesche leaving the cursor at the start of the removed range: it takes
    // 4, then 3, then 2.
    for (int i = 0; i < 3; ++i) p.loesche(p.cursor() - 1, p.cursor());
    EXPECT_EQ(p.text(), "Ha Welt");
    ASSERT_TRUE(p.undo());
    EXPECT_EQ(p.text(), "Hallo Welt");
    EXPECT_EQ(p.auswahl(), "llo");
}

TEST(WidgetsEditPuffer, SelectionByExtendingAndReplacingIt) {
    TEditPuffer p;
    p.setzeText("eins zwei drei");
    p.setzeCursor(5);
    p.setzeCursor(9, true);
    EXPECT_EQ(p.auswahl(), "zwei");
    p.setzeCursor(7, true);  // shrinks from the same anchor
    EXPECT_EQ(p.auswahl(), "zw");
    // Replacing the selection counts as one step, so a single undo brings "zw" back.
    p.fuegeEin("ZW");
    EXPECT_EQ(p.text(), "eins ZWei drei");
    p.undo();
    EXPECT_EQ(p.text(), "eins zwei drei");
}

TEST(WidgetsEditPuffer, VerticalMovesKeepTheColumnAcrossTabsAndShortLines) {
    TEditPuffer p;
    p.setzeText("abcdefghij\nab\n\tx\nabcdefghij");
    std::size_t p9 = 9;  // column 9 of line 0
    std::size_t z1 = p.zeilenSchritt(p9, 1);
    EXPECT_EQ(z1, p.startVonZeile(1) + 2);  // end of the short line
    std::size_t z2 = p.zeilenSchritt(p9, 2);
    EXPECT_EQ(z2, p.startVonZeile(2) + 2);  // after the tab (column 8) and x (column 9) lies column 9
    EXPECT_EQ(p.spalteVon(z2), 9);
    EXPECT_EQ(p.zeilenSchritt(p9, 3), p.startVonZeile(3) + 9);
    EXPECT_EQ(p.zeilenSchritt(p.startVonZeile(3) + 4, -3), 4u);
    EXPECT_EQ(p.zeileVon(z2), 2);
    EXPECT_EQ(p.zeilenzahl(), 4);
}

TEST(WidgetsEditPuffer, SearchOptions) {
    TEditPuffer p;
    p.setzeText("Tag tagmerk TAG Ärger ärger"_cp);
    struct Fall {
        const char* muster;
        std::size_t ab;
        uint16_t optionen;
        std::size_t erwartet;
    } faelle[] = {
        {"tag", 0, 0, 0},
        {"tag", 1, 0, 4},
        {"tag", 1, efCaseSensitive, 4},
        {"TAG", 1, efCaseSensitive, 12},
        {"tag", 1, efWholeWordsOnly, 12},
        {"tag", 13, 0, std::string::npos},
        {"", 0, 0, std::string::npos},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(p.suche(f.muster, f.ab, f.optionen), f.erwartet) << f.muster << " ab " << f.ab;
    // Umlauts of code page 437 compare without case too.
    EXPECT_EQ(p.suche("ärger"_cp, 0, 0), 16u);
    EXPECT_EQ(p.suche("ärger"_cp, 0, efCaseSensitive), 22u);
}
