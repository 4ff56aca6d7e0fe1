// Stored forms of the menu bar and the status line: a round trip keeps the whole tree, and
// damaged data gives a stream error instead of a crash or a guess.
#include <gtest/gtest.h>

#include "dos/codepage.h"
#include "streams/memorystream.h"
#include "streams/stream.h"
#include "tv/menuview.h"
#include "tv/statusline.h"
#include "tv/tvstreamtypen.h"

namespace {

// Writes menu bars and status lines to a memory stream and reads them back from the bytes.
// speichere() yields the bytes of an object, a second stream over them rebuilds it with getAs, and
// the result is compared field by field and by storing it once more. The damaged cases change
// single words of such bytes or write a stream by hand, and expect both a null result and a failed
// stream. The registry must know the types before anything is read, which SetUp sees to for each
// test.
class StromTest : public ::testing::Test {
protected:
    void SetUp() override { registriereTvStreamtypen(registry); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
    // write the report appears and the bytes so far are still returned.
    std::vector<char> speichere(const TStreamable& objekt) {
        TMemoryStream s(registry);
        s.put(objekt);
        EXPECT_TRUE(s.ok()) << s.fehlertext();
        return s.daten();
    }

    TStreamRegistry registry;
};

// Builds a tree with the shapes that are easy to lose in storage: a submenu inside a submenu, a
// separator, a submenu entry without a menu, a disabled item and a default that is not the first
// item.
std::unique_ptr<TMenuBar> beispielleiste() {
    auto untermenue = menuAus(newItem("~T~ief", "", kbNoKey, 1300, 7));
    auto menu = menuAus(newSubMenu("He~u~te"_cp, 0,
                                   menuAus(newItem("~F~est", "F2", kbF2, 1200, 1200), newLine(),
                                           newSubMenu("~M~ehr", 3, std::move(untermenue)))),
                        newSubMenu("~A~nderer Tag", 0, nullptr), newItem("~E~nde", "Alt-X", kbAltX, 1));
    menu->items[2]->disabled = true;
    menu->deflt = menu->items[1].get();
    return std::make_unique<TMenuBar>(TRect(0, 0, 80, 1), std::move(menu));
}

TEST_F(StromTest, MenueleisteHinUndZurueck) {
    auto leiste = beispielleiste();
    TMemoryStream s(speichere(*leiste), registry);
    auto geladen = s.getAs<TMenuBar>();
    ASSERT_TRUE(geladen) << s.fehlertext();
    EXPECT_EQ(geladen->getBounds(), TRect(0, 0, 80, 1));
    TMenu* m = geladen->menu;
    ASSERT_EQ(m->items.size(), 3u);
    // Compares addresses: the default must point at the loaded menu's own item, not merely at an
    // equal one.
    EXPECT_EQ(m->deflt, m->items[1].get());
    EXPECT_EQ(m->items[0]->name, "He~u~te"_cp);
    const TMenuItem& fest = *m->items[0]->subMenu->items[0];
    EXPECT_EQ(fest.name, "~F~est");
    EXPECT_EQ(fest.param, "F2");
    EXPECT_EQ(fest.keyCode, kbF2);
    EXPECT_EQ(fest.command, 1200);
    EXPECT_EQ(fest.helpCtx, 1200);
    EXPECT_TRUE(m->items[0]->subMenu->items[1]->istTrennlinie());
    const TMenuItem& mehr = *m->items[0]->subMenu->items[2];
    EXPECT_EQ(mehr.helpCtx, 3);
    ASSERT_TRUE(mehr.subMenu);
    EXPECT_EQ(mehr.subMenu->items[0]->command, 1300);
    EXPECT_EQ(m->items[1]->subMenu, nullptr);
    EXPECT_TRUE(m->items[2]->disabled);
    EXPECT_EQ(m->items[2]->command, 1);
    // Stored again, the bytes are the same.
    EXPECT_EQ(speichere(*geladen), speichere(*leiste));
}

TEST_F(StromTest, StatuszeileHinUndZurueck) {
    std::vector<std::unique_ptr<TStatusDef>> defs;
    defs.push_back(newStatusDef(2, 2, {{"~~ . Muster"_cp, kbNoKey, 2}}));
    defs.push_back(newStatusDef(0, 0xFFFF, {{"~F1~ Hilfe", kbF1, 9}, {"", kbF10, 3}}));
    TStatusLine zeile(TRect(0, 24, 80, 25), std::move(defs));
    TMemoryStream s(speichere(zeile), registry);
    auto geladen = s.getAs<TStatusLine>();
    ASSERT_TRUE(geladen) << s.fehlertext();
    EXPECT_EQ(geladen->getBounds(), TRect(0, 24, 80, 25));
    ASSERT_EQ(geladen->defs.size(), 2u);
    EXPECT_EQ(geladen->defs[0]->min, 2);
    EXPECT_EQ(geladen->defs[0]->max, 2);
    EXPECT_EQ(geladen->defs[0]->items[0].text, "~~ . Muster"_cp);
    EXPECT_EQ(geladen->defs[1]->max, 0xFFFF);
    ASSERT_EQ(geladen->defs[1]->items.size(), 2u);
    EXPECT_EQ(geladen->defs[1]->items[1].keyCode, kbF10);
    EXPECT_EQ(geladen->defs[1]->items[1].command, 3);
    // Context 5 lies outside the first range 2 to 2, so the search goes on to the second, which
    // spans 0 to 0xFFFF.
    EXPECT_EQ(geladen->findeDefinition(5), geladen->defs[1].get());
    EXPECT_EQ(speichere(*geladen), speichere(zeile));
}

TEST_F(StromTest, BeschaedigteDatenWerdenAbgewiesen) {
    std::vector<char> leiste = speichere(*beispielleiste());
    // Overwrites two bytes in place, low byte first: 5000 is 0x1388 and becomes 88 13. The length
    // stays the same, so later offsets remain valid.
    auto wort = [](std::vector<char>& d, std::size_t pos, uint16_t w) {
        d[pos] = static_cast<char>(w & 0xFF);
        d[pos + 1] = static_cast<char>(w >> 8);
    };
    // Type (2) and bounds (8) come first; the top menu's item count is at offset 10.
    std::vector<char> riesigeAnzahl = leiste;
    wort(riesigeAnzahl, 10, 0xFFFF);
    std::vector<char> falscherVorgabeeintrag = leiste;
    // The top menu's default entry is the last word of the data; 7 is beyond its three items.
    wort(falscherVorgabeeintrag, falscherVorgabeeintrag.size() - 2, 7);

    // A chain of 20 nested submenus, each with one item.
    TMemoryStream tief(registry);
    // Type and four zero bounds make the same 10-byte head that a stored bar has.
    tief.schreibeWort(stTMenuBar);
    for (int i = 0; i < 4; ++i) tief.schreibeInteger(0);
    // Each round writes an item count of 1 and one item. The closing true announces a submenu, so
    // the next round's count is read as the start of that submenu. Nothing follows the last round,
    // so a reader without a depth limit would fail too, but for running out of data; the expected
    // reason tells the two apart.
    for (int i = 0; i < 20; ++i) {
        tief.schreibeWort(1);
        tief.schreibeString("~X~");
        tief.schreibeWort(0);
        tief.schreibeBoolean(false);
        tief.schreibeWort(0);
        tief.schreibeWort(0);
        tief.schreibeString("");
        tief.schreibeBoolean(true);
    }

    struct Fall {
        const char* name;
        std::vector<char> daten;
        std::string grund = {};
    };
    // The first two cases name no reason, so for them only the failure itself counts.
    std::vector<Fall> faelle = {
        {"leer", {}},
        {"abgeschnitten", std::vector<char>(leiste.begin(), leiste.begin() + leiste.size() / 2)},
        {"riesige Anzahl", riesigeAnzahl, "Anzahl"_cp},
        {"Vorgabeeintrag ausserhalb", falscherVorgabeeintrag, "Vorgabeeintrag"_cp},
        {"zu tief verschachtelt", tief.daten(), "verschachtelt"_cp},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TMemoryStream s(f.daten, registry);
        auto geladen = s.getAs<TMenuBar>();
        EXPECT_FALSE(s.ok());
        EXPECT_FALSE(geladen);
        EXPECT_NE(s.fehlertext().find(f.grund), std::string::npos) << s.fehlertext();
    }

    TStatusLine zeile(TRect(0, 24, 80, 25), {});
    std::vector<char> statusdaten = speichere(zeile);
    // Announces 5000 definitions for a status line that was stored with none.
    wort(statusdaten, 10, 5000);
    TMemoryStream s(statusdaten, registry);
    EXPECT_FALSE(s.getAs<TStatusLine>());
    EXPECT_FALSE(s.ok());
}

}  // namespace
