/*
 * Checks the program's resource file and the readers of the text sources for such resources. The
 * fixture opens the file, and its tests compare the menu bar, status line, error list and help
 * pages with the commands, contexts and topics the program needs; the helpers before it take menus
 * and page texts apart for that. The Ressourcenquelle tests give the readers short literal
 * sources, good and bad, and expect ty_Quellfehler for the bad ones. The last test writes help
 * pages to a temporary resource file and reads them back.
 */
#include "ressourcenquelle.h"
#include "ressourcentypen.h"

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "help/hilfeseite_strom.h"
#include "streams/resourcefile.h"
#include "streams/stringlist.h"
#include "tv/commands.h"
#include "tv/events.h"
#include "tv/menuview.h"
#include "tv/statusline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The hot key of a text ("~A~nderer Tag" → 'A'), 0 when it has none.
uint8_t hotKey(const std::string& name) {
    // In "He~u~te" the tilde is at 2, so the letter at 3 is taken and returned as "U". A tilde at
    // the very end has no letter after it and counts as no hot key.
    const std::size_t tilde = name.find('~');
    return tilde == std::string::npos || tilde + 1 >= name.size() ? 0 : grossbuchstabe(uint8_t(name[tilde + 1]));
}

// Walks a menu and its submenus, adding to the two sets of the caller and reporting hot key faults
// on the way.
void sammleBefehle(const TMenu& menue, std::set<uint16_t>& befehle, std::set<uint16_t>& tastencodes) {
    // This set is local to one call: a hot key must be unique within its menu but may come back in
    // another one.
    std::set<uint8_t> tasten;
    for (const auto& punkt : menue.items) {
        if (punkt->istTrennlinie()) continue;
        const uint8_t taste = hotKey(punkt->name);
        EXPECT_NE(taste, 0) << punkt->name << " has no hot key";
        EXPECT_TRUE(tasten.insert(taste).second) << "hot key of " << punkt->name << " used twice";
        tastencodes.insert(punkt->keyCode);
        // An entry that opens a submenu contributes the commands below it and not its own.
        if (punkt->subMenu) sammleBefehle(*punkt->subMenu, befehle, tastencodes);
        else befehle.insert(punkt->command);
    }
}

// The targets of the links of a page text: "~text~" leads to text, "~text√topic~" to topic.
std::vector<std::string> verweisziele(const std::string& text) {
    std::vector<std::string> ziele;
    std::size_t zeilenanfang = 0;
    // The bound is <= so that an empty last line gets its turn as well; the search is capped at
    // the size, so the start then becomes size + 1 and the loop ends.
    while (zeilenanfang <= text.size()) {
        const std::size_t ende = std::min(text.find('\n', zeilenanfang), text.size());
        const std::string zeile = text.substr(zeilenanfang, ende - zeilenanfang);
        // Tildes are paired within one line, so an odd one cannot upset the links of the lines
        // after it.
        for (std::size_t p = zeile.find('~'); p != std::string::npos;) {
            const std::size_t q = zeile.find('~', p + 1);
            // A link without a closing tilde runs to the end of the line, and its target is still
            // reported.
            const std::string verweis = zeile.substr(p + 1, q == std::string::npos ? std::string::npos : q - p - 1);
            // 251 is "√" in code page 437: "~Text√Index~" gives "Index", while "~Index~" has no
            // such sign and gives the whole text.
            const std::size_t haken = verweis.find(char(251));
            ziele.push_back(haken == std::string::npos ? verweis : verweis.substr(haken + 1));
            // The search goes on behind the closing tilde; starting at it would take the text
            // between two links for a link.
            p = q == std::string::npos ? q : zeile.find('~', q + 1);
        }
        zeilenanfang = ende + 1;
    }
    return ziele;
}

// The widest line of a page as shown: links reduced to their texts, no centring mark.
std::size_t breitesteZeile(const std::string& text) {
    std::size_t breiteste = 0;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        std::size_t breite = 0;
        bool imVerweis = false, imZiel = false;
        for (std::size_t i = anfang; i < ende; ++i) {
            const uint8_t c = uint8_t(text[i]);
            // A tilde takes up no column itself. It switches between link and plain text and ends
            // a target, so counting resumes after it.
            if (c == '~') {
                imVerweis = !imVerweis;
                imZiel = false;
            } else if (c == 251 && imVerweis) {
                // From here to the closing tilde nothing is counted: " ~a√b~" is 2 columns wide,
                // the blank and the "a".
                imZiel = true;
            } else if (!(c == 252 && i == anfang) && !imZiel) {
                ++breite;
            }
        }
        breiteste = std::max(breiteste, breite);
        anfang = ende + 1;
    }
    return breiteste;
}

// Opens the resource file anew for each test. The registry is declared before the file that was
// opened with it, so it is destroyed after it.
class Ressourcendatei : public ::testing::Test {
protected:
    void SetUp() override {
        registriereRessourcentypen(registry);
        datei = TResourceFile::oeffne(TAGMERK_RESSOURCENDATEI, registry);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use datei
        // without checking it.
        ASSERT_TRUE(datei && datei->ok());
    }
    TStreamRegistry registry;
    std::unique_ptr<TResourceFile> datei;
};

TEST_F(Ressourcendatei, MenueleisteErreichtJedenBefehl) {
    auto leiste = datei->getAs<TMenuBar>("Menueleiste");
    ASSERT_TRUE(leiste) << datei->letzterFehler();
    std::vector<std::string> oben;
    for (const auto& punkt : leiste->menu->items) oben.push_back(punkt->name);
    // The names are compared with their tildes, so a moved hot key fails here as well as a changed
    // title.
    for (const char* titel : {"He~u~te", "~A~nderer Tag", "~D~etails"})
        EXPECT_NE(std::find(oben.begin(), oben.end(), titel), oben.end()) << titel;

    // The right edge of a TRect is exclusive: b.x = 80 means that the last entry ends in column
    // 79, the last one of the screen.
    const TRect letzter = leiste->getItemRect(leiste->menu->items.back().get());
    EXPECT_LE(letzter.b.x, 80) << "every entry of the menu bar fits into 80 columns";
    EXPECT_FALSE(letzter.empty());

    std::set<uint16_t> befehle, tastencodes;
    sammleBefehle(*leiste->menu, befehle, tastencodes);
    // The commands that must be reachable from some menu. 31 stands as a number; it is the value
    // the source reader gives for cmOpen in the test further down.
    const uint16_t gebraucht[] = {cmQuit,
                                  cmTile,
                                  cmCascade,
                                  31,
                                  cmDosShell,
                                  cmMusterPruefen,
                                  cmGedenktage,
                                  cmMusterLoeschen,
                                  cmUebersichtAnzeigen,
                                  cmUebersichtSpeichern,
                                  cmTextSpeichern,
                                  cmJahreBedingung,
                                  cmEinlesen,
                                  cmDatenWechseln,
                                  cmIcalExportieren,
                                  cmIcalEinlesen,
                                  cmBildschirm,
                                  cmInfo,
                                  cmHilfeIndex,
                                  cmHilfeHilfe,
                                  cmKurzanleitung,
                                  cmMusterTabelle,
                                  cmHilfeKapitel,
                                  cmLernprogramm};
    for (uint16_t befehl : gebraucht) EXPECT_TRUE(befehle.count(befehl)) << "command " << befehl << " is in no menu";
    // The codes of neighbouring function keys lie 0x100 apart, so the loop visits the nine keys
    // from F2 to F10.
    for (uint16_t taste = kbF2; taste <= kbF10; taste += 0x100)
        EXPECT_FALSE(tastencodes.count(taste)) << "the function keys F2 to F10 are left to the templates";
}

TEST_F(Ressourcendatei, StatuszeileHatJedenHilfekontext) {
    auto zeile = datei->getAs<TStatusLine>("Statuszeile");
    ASSERT_TRUE(zeile) << datei->letzterFehler();
    ASSERT_FALSE(zeile->defs.empty());
    EXPECT_NE(zeile->defs.front()->items.front().text.find("~~ ."), std::string::npos);
    for (const auto& definition : zeile->defs) EXPECT_FALSE(definition->items.empty());
    const uint16_t kontexte[] = {hcStart,         hcMustertext,  hcSommerzeit,     hcHilfe,
                                 hcInfo,          hcArbeit,      hcTabelle,        hcGedenkfenster,
                                 hcDatumsfenster, hcUebersicht,  hcJahreBedingung, hcSuchkasten,
                                 hcIcal,          hcDateidialog, hcBildschirm,     hcLernprogramm};
    for (uint16_t kontext : kontexte) {
        const TStatusDef* definition = zeile->findeDefinition(kontext);
        ASSERT_TRUE(definition) << kontext;
        // A definition covers a range from min to max, and a wide one could catch the context too;
        // a min equal to the context shows that the range begins there.
        EXPECT_EQ(definition->min, kontext) << "context " << kontext << " has a definition of its own";
    }
    // Context 0 must also find a definition, and its first item has to carry the same text part as
    // the first definition.
    const TStatusDef* normal = zeile->findeDefinition(0);
    ASSERT_TRUE(normal);
    EXPECT_NE(normal->items.front().text.find("~~ ."), std::string::npos);
    // In this context the items may show text, but none of them may bind a key.
    for (const TStatusItem& eintrag : zeile->findeDefinition(hcArbeit)->items) EXPECT_EQ(eintrag.keyCode, 0);
}

TEST_F(Ressourcendatei, FehlerlisteHatDieTexte120Und121) {
    auto liste = datei->getAs<TStringList>("Fehlerliste");
    ASSERT_TRUE(liste) << datei->letzterFehler();
    for (uint16_t nummer : {120, 121}) {
        const std::string text = liste->get(nummer);
        EXPECT_FALSE(text.empty()) << nummer;
        std::size_t parameter = 0;
        // A "%" must be followed by "s", so neither another format nor a literal percent sign can
        // stand in these texts, and two parameters are the limit.
        for (std::size_t p = text.find('%'); p != std::string::npos; p = text.find('%', p + 1)) {
            // Without this check a "%" at the end would make the next line look past the last
            // character.
            ASSERT_LT(p + 1, text.size());
            EXPECT_EQ(text[p + 1], 's');
            ++parameter;
        }
        EXPECT_LE(parameter, 2u);
    }
    // A number that is not in the list gives an empty text and no error.
    EXPECT_EQ(liste->get(119), "");
}

TEST_F(Ressourcendatei, HilfeseitenUndIhreVerweise) {
    const std::string gefragt[] = {"Kapitel",         "Index",          "Hilfe",         "Kurzanleitung",
                                   "Variable",        "MESZ",           "Gedenkfenster", "Datumsfenster",
                                   "Übersicht"_cp,    "JahreBedingung", "Suchkasten",    "Copyright",
                                   "Vorlagentabelle", "Dateiauswahl",   "Bildschirm",    "Lernprogramm"};
    // The key of a page is "hilfe" plus its topic in code page 437, which is why "Übersicht" needs
    // the conversion to be found.
    for (const std::string& thema : gefragt) EXPECT_TRUE(datei->enthaelt("hilfe" + thema)) << thema;
    for (const std::string& schluessel : datei->keys()) {
        // The file also holds the menu bar, the status line and lists, which cannot be read as
        // help pages.
        if (!schluessel.starts_with("hilfe")) continue;
        auto seite = datei->getAs<ty_Hilfeseitenquelle>(schluessel);
        ASSERT_TRUE(seite) << schluessel << ": " << datei->letzterFehler();
        EXPECT_FALSE(seite->text.empty());
        EXPECT_LE(breitesteZeile(seite->text), 78u) << schluessel << " is wider than the help page";
        // A link holds the bare topic, so the prefix is added before the lookup.
        for (const std::string& ziel : verweisziele(seite->text))
            EXPECT_TRUE(datei->enthaelt("hilfe" + ziel)) << schluessel << " links to the missing " << ziel;
        // An empty name means that no page follows.
        if (!seite->naechsteSeite.empty()) {
            EXPECT_TRUE(datei->enthaelt("hilfe" + seite->naechsteSeite));
        }
    }
    auto kapitel = datei->getAs<ty_Hilfeseitenquelle>("hilfeKapitel");
    ASSERT_TRUE(kapitel);
    // The cast matters where char is signed: the byte would then be compared as -4 and never equal
    // 252.
    EXPECT_EQ(uint8_t(kapitel->text.front()), 252) << "the title line is centred";
    EXPECT_EQ(kapitel->naechsteSeite, "Kurzanleitung");
}

TEST(Ressourcenquelle, LiestMenueStatusUndFehler) {
    // A line at the margin opens a menu and the indented lines below it are its items. An item is
    // a text, "=", a command by name or number, and optionally a key, which is kept both as a code
    // and as the text shown beside the item.
    auto menue = leseMenueleiste("Menü ~D~atei\n    ~N~eu = cmOpen, Alt-N\n    -\n    Ende = 1\nMenü He~u~te\n", "m");
    ASSERT_EQ(menue->items.size(), 2u);
    const TMenuItem& datei = *menue->items[0];
    ASSERT_TRUE(datei.subMenu);
    EXPECT_EQ(datei.subMenu->items[0]->command, 31);
    EXPECT_EQ(datei.subMenu->items[0]->keyCode, kbAltN);
    EXPECT_EQ(datei.subMenu->items[0]->param, "Alt-N");
    EXPECT_TRUE(datei.subMenu->items[1]->istTrennlinie());
    EXPECT_FALSE(menue->items[1]->subMenu) << "a menu without items is left without a submenu";

    // The bounds of a range may be names or hexadecimal numbers; 0xFE02 has to come out equal to
    // hcInfo.
    auto status = leseStatuszeile("Bereich hcHilfe .. 0xFE02\n    ~F1~ Hilfe = cmHelp, F1\n    nur Text\n", "s");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0]->min, hcHilfe);
    EXPECT_EQ(status[0]->max, hcInfo);
    EXPECT_EQ(status[0]->items[0].keyCode, kbF1);
    // An item without "=" is mere text and gets command 0.
    EXPECT_EQ(status[0]->items[1].command, 0);

    auto fehler = leseFehlerliste("# Kommentar\n120 = Schreibfehler in %s.\n", "f");
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].second, "Schreibfehler in %s.");

    // The lines before "----" name the topic and the next page; what follows is the text.
    const ty_Hilfequelle seite = leseHilfeseite("Thema: Übersicht\nWeiter: Index\n----\nⁿMitte\n ~a√b~\n\n", "h");
    EXPECT_EQ(seite.thema, "Übersicht"_cp);
    EXPECT_EQ(seite.naechsteSeite, "Index");
    // The blank line at the end is dropped. The "√" is written in octal because a hexadecimal
    // escape would take the "b" after it as another digit.
    EXPECT_EQ(seite.text, "\xFCMitte\n ~a\373b~");
}

TEST(Ressourcenquelle, VerweigertFehlerhafteQuellen) {
    // In order: nothing at all, an item before any menu, a line that opens no menu, an unknown
    // command, an unknown key, an item without a command, and a dash that code page 437 does not
    // have.
    const char* menues[] = {
        "",
        "    ~N~eu = cmOpen\n",
        "Datei\n",
        "Menü ~D~atei\n    ~N~eu = cmUnbekannt\n",
        "Menü ~D~atei\n    ~N~eu = cmOpen, Hyper-Q\n",
        "Menü ~D~atei\n    ~N~eu\n",
        "Menü ~D~atei – neu\n",
    };
    for (const char* quelle : menues) EXPECT_THROW(leseMenueleiste(quelle, "m"), ty_Quellfehler) << quelle;
    // In order: nothing at all, an item before any range, a range without an upper bound, one that
    // runs backwards, one without items, an unknown name, and a bound above the 65535 that 16 bits
    // can hold.
    const char* status[] = {
        "",
        "    Text\n",
        "Bereich 5\n    Text\n",
        "Bereich 5 .. 4\n    Text\n",
        "Bereich 1 .. 2\n",
        "Bereich hcNichts .. 2\n    Text\n",
        "Bereich 1 .. 70000\n    Text\n",
    };
    for (const char* quelle : status) EXPECT_THROW(leseStatuszeile(quelle, "s"), ty_Quellfehler) << quelle;
    EXPECT_THROW(leseFehlerliste("zwölf = Text\n", "f"), ty_Quellfehler);
    EXPECT_THROW(leseFehlerliste("12 Text\n", "f"), ty_Quellfehler);
    EXPECT_THROW(leseHilfeseite("Thema: X\nText\n", "h"), ty_Quellfehler);
    EXPECT_THROW(leseHilfeseite("----\nText\n", "h"), ty_Quellfehler);
    // A source line of 256 characters is refused. This limit belongs to the reader of the source:
    // the stream test at the end stores a line of 300.
    EXPECT_THROW(leseHilfeseite("Thema: X\n----\n" + std::string(256, 'x') + "\n", "h"), ty_Quellfehler);
    try {
        leseMenueleiste("Menü ~D~atei\n\n    ~N~eu = cmUnbekannt\n", "menue.txt");
        FAIL();
    } catch (const ty_Quellfehler& fehler) {
        EXPECT_NE(std::string(fehler.what()).find("menue.txt:3:"), std::string::npos) << fehler.what();
    }
}

// A link's button covers a cell on each side of its text: what stands there would vanish.
TEST(Ressourcenquelle, VerweigertVerweiseOhneRaumUndOhneZiel) {
    // The links here have a comma, bracket, full stop, semicolon or colon right beside them, or
    // begin in the first column, where no cell is left for the button.
    const char* verdeckt[] = {
        "mit ~Einlesen~, wie", "(~Index~)",           "~Index~ am Anfang",
        "Ende mit ~Index~.",   "ⁿZentriert ~Index~;", "mit ~Text√Index~:",
    };
    for (const char* zeile : verdeckt)
        EXPECT_THROW(leseHilfeseite(std::string("Thema: X\n----\nErste Zeile\n") + zeile + "\n", "h"), ty_Quellfehler)
            << zeile;
    // These links have a blank or the end of the line beside them. The centring mark directly
    // before a link is accepted, as it is not shown as a character.
    const ty_Hilfequelle gut = leseHilfeseite("Thema: X\n----\n ~Index~ und ~dort√Y~\nⁿ~Index~\n", "h");
    ASSERT_EQ(gut.verweisziele.size(), 3u);
    EXPECT_EQ(gut.verweisziele[1].thema, "Y");
    // The line is counted in the source with its header: "Thema" is 1, "----" is 2, and the first
    // line of text is 3.
    EXPECT_EQ(gut.verweisziele[1].zeile, 3u);

    const ty_Hilfequelle index = leseHilfeseite("Thema: Index\n----\n ~X~\n", "index.txt");
    // The pages X, Index and Y together contain the targets of their links, so nothing is thrown.
    EXPECT_NO_THROW(pruefeHilfethemen({gut, index, leseHilfeseite("Thema: Y\n----\nText\n", "y")}));
    try {
        pruefeHilfethemen({gut, index});
        FAIL() << "the target Y is missing";
    } catch (const ty_Quellfehler& fehler) {
        EXPECT_NE(std::string(fehler.what()).find("h:3:"), std::string::npos) << fehler.what();
    }
    EXPECT_THROW(pruefeHilfethemen({gut, index, index}), ty_Quellfehler) << "a topic twice";
}

TEST(Hilfeseitenstrom, SchreibtUndLiestEineSeite) {
    TStreamRegistry registry;
    registriereRessourcentypen(registry);
    const std::string name = ::testing::TempDir() + "hilfe_test.tvr";
    {
        // The block ends the life of the writing object, so the file is flushed and released
        // before it is opened again.
        auto neu = TResourceFile::erzeuge(name, registry);
        neu->put(ty_Hilfeseitenquelle("Zeile 1\nZeile 2", "Weiter"), "hilfeA");
        // 300 characters are more than a length of one byte could count, so a shortened page would
        // show up below.
        neu->put(ty_Hilfeseitenquelle(std::string(300, 'x'), ""), "hilfeB");
        neu->flush();
    }
    auto datei = TResourceFile::oeffne(name, registry);
    auto a = datei->getAs<ty_Hilfeseitenquelle>("hilfeA");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text, "Zeile 1\nZeile 2");
    EXPECT_EQ(a->naechsteSeite, "Weiter");
    auto b = datei->getAs<ty_Hilfeseitenquelle>("hilfeB");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->text, std::string(300, 'x')) << "the buffer holds the whole page";
    EXPECT_EQ(b->naechsteSeite, "");
}

}  // namespace
