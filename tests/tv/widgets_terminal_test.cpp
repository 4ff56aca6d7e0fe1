#include <gtest/gtest.h>

#include "streams/memorystream.h"
#include "tv/scrollbar.h"
#include "tv/terminal.h"
#include "tv/window.h"
#include "widgets_umgebung.h"

using WidgetsTerminal = WidgetsUmgebung;

namespace {

struct Fenster {
    TWindow* fenster;
    TTerminal* terminal;
    TScrollBar* balken;
};

Fenster oeffne(uint16_t puffer) {
    auto w = std::make_unique<TWindow>(TRect(0, 0, 40, 10), "Text", wnNoNumber);
    Fenster f{w.get(), nullptr, nullptr};
    f.balken = standardScrollBar(*w, sbVertical | sbHandleKeyboard);
    TRect innen = w->getExtent();
    innen.grow(-1, -1);
    f.terminal = w->insert(std::make_unique<TTerminal>(innen, nullptr, f.balken, puffer));
    TProgram::deskTop->insert(std::move(w));
    return f;
}

}  // namespace

TEST_F(WidgetsTerminal, StreamOutputShowsTheLastLinesAfterEachWrite) {
    Fenster f = oeffne(8192);
    TTextStream aus;
    aus.oeffne(*f.terminal);
    for (int i = 1; i <= 30; ++i) aus << "Zeile " << i << "\r\n";
    app->zeigeBildschirm();
    // 8 rows inside the frame: lines 24 to 30 and the empty line after the last LF.
    TPoint oben = f.terminal->makeGlobal({0, 0});
    EXPECT_EQ(anzeige.zeile(oben.y).substr(static_cast<std::size_t>(oben.x), 8), "Zeile 24");
    EXPECT_EQ(anzeige.zeile(oben.y + 6).substr(static_cast<std::size_t>(oben.x), 8), "Zeile 30");
    EXPECT_EQ(f.terminal->delta.y, 31 - 8);
    EXPECT_EQ(f.balken->value, 31 - 8);
    // The scroll bar takes the cursor keys and scrolls the view.
    TEvent hoch = TEvent::taste(kbPgUp);
    f.fenster->handleEvent(hoch);
    EXPECT_EQ(f.terminal->delta.y, 31 - 8 - 7);
    // Clicks on the bar: its up arrow scrolls a line, its page area above the indicator a page.
    TPoint pfeil = f.balken->makeGlobal({0, 0});
    anzeige.klick(pfeil.x, pfeil.y);
    anzeige.klick(pfeil.x, pfeil.y + 1);
    anzeige.befehl(cmQuit);
    app->run();
    EXPECT_EQ(f.terminal->delta.y, 31 - 8 - 7 - 1 - 7);
    EXPECT_EQ(f.balken->value, f.terminal->delta.y);
    aus.schliesse();
}

TEST_F(WidgetsTerminal, FullBufferKeepsOnlyTheNewestWholeLines) {
    Fenster f = oeffne(200);
    TTextStream aus;
    aus.oeffne(*f.terminal);
    for (int i = 1; i <= 100; ++i) aus << "Nr. " << i << '\n';
    ASSERT_GT(f.terminal->zeilenzahl(), 2u);
    EXPECT_EQ(f.terminal->zeile(f.terminal->zeilenzahl() - 2), "Nr. 100");
    EXPECT_LT(f.terminal->puffer().belegt(), 200u);
    // Every kept line is whole: the oldest still starts with "Nr. ".
    EXPECT_EQ(f.terminal->zeile(0).substr(0, 4), "Nr. ");
    EXPECT_EQ(std::stoi(f.terminal->zeile(0).substr(4)) + static_cast<int>(f.terminal->zeilenzahl()) - 2, 100);
}

TEST_F(WidgetsTerminal, StoredFormRoundTripsAWrappedBuffer) {
    TTerminal t(TRect(1, 1, 30, 6), nullptr, nullptr, 64);
    for (int i = 0; i < 20; ++i) t.schreibeText("abc " + std::to_string(i) + "\n");
    ASSERT_GT(t.puffer().queBack(), t.puffer().queFront());  // wrapped
    TMemoryStream s;
    t.storeTerminal(s);
    ASSERT_TRUE(s.ok());
    s.setzePosition(0);
    TTerminal geladen(s);
    EXPECT_TRUE(s.ok());
    EXPECT_EQ(geladen.puffer().text(), t.puffer().text());
    EXPECT_EQ(geladen.puffer().queFront(), t.puffer().queFront());
    EXPECT_EQ(geladen.getBounds(), t.getBounds());
    EXPECT_EQ(geladen.limit, t.limit);

    // A stored position outside the buffer and a truncated form are refused.
    std::vector<char> daten = s.daten();
    std::vector<char> kaputt = daten;
    const std::size_t positionen = 8 + 2 + 1 + 2 + 8 + 2;  // view and scroller, buffer size
    kaputt[positionen] = static_cast<char>(0xFF);
    kaputt[positionen + 1] = static_cast<char>(0xFF);
    TMemoryStream s2(kaputt);
    TTerminal t2(s2);
    EXPECT_FALSE(s2.ok());
    EXPECT_TRUE(t2.queEmpty());
    daten.resize(daten.size() - 5);
    TMemoryStream s3(daten);
    TTerminal t3(s3);
    EXPECT_FALSE(s3.ok());
    EXPECT_TRUE(t3.queEmpty());
}
