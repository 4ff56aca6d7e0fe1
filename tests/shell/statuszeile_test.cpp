// The status line's version placeholder and busy line, the event fetching of the base level, and
// the stored form of the text view.
#include "shell/statuszeile.h"

#include "basis/befehle.h"
#include "basis/programmdaten.h"
#include "dos/codepage.h"
#include "oberflaeche/textfenster.h"
#include "rahmenumgebung.h"
#include "streams/memorystream.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"
#include "tv/statusline.h"

#include <gtest/gtest.h>

namespace {

// Builds fresh definitions for each test, because the status line takes them over and
// ergaenzeVersion rewrites their texts. The placeholder "~~ ." occurs in a first item, in a later
// item and in the middle of a text.
std::vector<std::unique_ptr<TStatusDef>> definitionen() {
    std::vector<std::unique_ptr<TStatusDef>> defs;
    defs.push_back(newStatusDef(0, 0x00FF, {{"~~ .", 0, 0}, {"~F1~ Hilfe ~~ .", kbF1, cmHelp}}));
    defs.push_back(newStatusDef(hcArbeit, hcArbeit, {{"Bitte warten ...", 0, 0}}));
    defs.push_back(newStatusDef(hcTabelle, 0xFFFF, {{"~F10~ Menü ~~ . Ende"_cp, kbF10, 0}}));
    return defs;
}

TEST(Statuszeile, KurzeVersionNimmtZweiStellenNachDemPunkt) {
    struct Fall {
        const char* version;
        std::string kurz;
    };
    // The cut counts characters after the point and does not ask for digits, so "12.3,1.1.2000"
    // keeps its comma.
    for (const Fall& f : {Fall{"4.105,22.12.2026", "4.10"}, Fall{"12.3,1.1.2000", "12.3,"}})
        EXPECT_EQ(kurzeVersion(f.version), f.kurz) << f.version;
}

TEST(Statuszeile, PlatzhalterNurImErstenEintrag) {
    TStatusLine zeile(TRect(0, 24, 80, 25), definitionen());
    // The first item of each definition is searched, and the text around the placeholder stays.
    ergaenzeVersion(zeile);
    EXPECT_EQ(zeile.defs[0]->items[0].text, "~TAGMERK~ 4.10");
    EXPECT_EQ(zeile.defs[0]->items[1].text, "~F1~ Hilfe ~~ .") << "a later item keeps its placeholder";
    EXPECT_EQ(zeile.defs[1]->items[0].text, "Bitte warten ...");
    EXPECT_EQ(zeile.defs[2]->items[0].text, "~F10~ Menü ~TAGMERK~ 4.10 Ende"_cp);
}

using MitBildschirm = ty_Bildschirmtest;

TEST_F(MitBildschirm, ArbeitszeileBleibtBisZurNaechstenAktualisierung) {
    TStatusLine zeile(TRect(0, 24, 80, 25), definitionen());
    TProgram::application->insertView(zeile);
    const auto* eigene = zeile.items;
    // The items of the given context are drawn at once, and the line then gets its own items back.
    // The text therefore stays on the screen until something draws the line again.
    zeigeStatusKontextIn(zeile, hcArbeit);
    app->zeigeBildschirm();
    EXPECT_NE(anzeige.zeile(24).find("Bitte warten"), std::string::npos) << anzeige.zeileUtf8(24);
    EXPECT_EQ(zeile.items, eigene) << "the line's own items are back";

    zeigeStatusKontextIn(zeile, 0x0100);  // inside no definition's range
    app->zeigeBildschirm();
    // A context without a definition leaves the row blank instead of keeping the old text.
    EXPECT_EQ(anzeige.zeile(24).find_first_not_of(' '), std::string::npos) << anzeige.zeileUtf8(24);
    // remove hands back an owning pointer, which would delete a local object if it were not
    // released.
    static_cast<void>(TProgram::application->remove(&zeile).release());  // the test owns the line
}

TEST(Textanzeige, GespeicherteFormLiestSichZurueck) {
    registriereTextanzeige();
    ty_Textanzeige anzeige(TRect(1, 1, 79, 22), nullptr, nullptr, 64);
    // Enough text to wrap the 64-byte buffer, so both pieces of the stored form occur.
    for (int i = 0; i < 12; ++i) anzeige.schreibeText("Zeile " + std::to_string(i) + "\n");
    // Ten lines of 8 bytes and two of 9 make 98 bytes, so the text is the tail that the buffer
    // still holds.
    const std::string text = anzeige.puffer().text();

    TMemoryStream strom;
    strom.put(&anzeige);
    // Writing left the position at the end, so it goes back to the start before reading.
    strom.setzePosition(0);
    auto gelesen = strom.getAs<ty_Textanzeige>();
    ASSERT_NE(gelesen, nullptr) << strom.fehlertext();
    EXPECT_EQ(gelesen->streamTyp(), stTextanzeige);
    EXPECT_EQ(gelesen->puffer().text(), text);
    EXPECT_EQ(gelesen->puffer().groesse(), 64);
    EXPECT_EQ(gelesen->getBounds().a.x, 1);
}

}  // namespace
