/*
 * Tests the editor for the command table in TAGMERK.INI, from the checks of single fields through
 * one page up to a whole edit of the file. Lines go into a ty_Zeilenleser, pages take their rows
 * from it one after another, and schreibeZeilen turns the fields back into lines. The dialog tests
 * first queue keys and actions on the display and then start the modal view, which works through
 * the queue. What an action sees is stored in local variables and compared after the view has
 * returned.
 */
#include "shell/tabellenseite.h"

#include "arbeitsverzeichnis.h"
#include "musterzeile.h"
#include "rahmenumgebung.h"
#include "tv/commands.h"
#include "tv/events.h"

namespace {

// The last line gets its line end too. The tests compare this text byte for byte with the saved
// file.
std::string datei(const std::vector<std::string>& zeilen) {
    std::string inhalt;
    for (const std::string& z : zeilen) inhalt += z + "\r\n";
    return inhalt;
}

// The settings line has index 0, so row i of the table stands at index i. Every row gets the same
// key, which the tests then overwrite where they need another.
std::vector<std::string> vorlagen(int anzahl, const std::string& taste = "") {
    std::vector<std::string> zeilen{"Einstellungen:F+"};
    for (int i = 1; i <= anzahl; ++i)
        zeilen.push_back(musterzeile("m" + std::to_string(i), "Befehl " + std::to_string(i), "Heute", taste, "Text"));
    return zeilen;
}

TEST(Tabellenpruefer, BefehlUndMenue) {
    ty_BefehlPruefer befehl;
    struct Fall {
        std::string text;
        bool gueltig;
    };
    // A command needs something other than blanks and no control character. The last two bytes
    // mark a border: 0xE1 is accepted, 0xE2 is not.
    const Fall befehle[] = {{"~H~eute", true}, {" x ", true},  {"", false},    {"   ", false},
                            {"a\x01", false},  {"\xE1", true}, {"\xE2", false}};
    for (const Fall& f : befehle) EXPECT_EQ(befehl.isValid(f.text), f.gueltig) << f.text;

    ty_MenuePruefer menue;
    // A menu must match a name exactly, including its case, without hot key marks or a trailing
    // blank.
    const Fall menues[] = {{"Heute", true},  {"Anderer Tag", true}, {"Details", true}, {"He~u~te", false},
                           {"heute", false}, {"Heute ", false},     {"", false}};
    for (const Fall& f : menues) EXPECT_EQ(menue.isValid(f.text), f.gueltig) << f.text;
    EXPECT_EQ(menue.strings(), (std::vector<std::string>{"Anderer Tag", "Details", "Heute"}))
        << "the message names them in this order";
}

using Tabelle = ty_Bildschirmtest;

TEST_F(Tabelle, SeiteHaeltZwoelfReihenUndIhreKnoepfe) {
    std::vector<std::string> zeilen = vorlagen(13);
    zeilen.insert(zeilen.begin() + 2, "   ");  // blank lines take no row
    // The reader keeps its position from page to page, so the first page must be built before the
    // second. With 13 rows, one is left over.
    ty_Zeilenleser leser(zeilen);
    ty_Tabellenseite eins(leser, "1", TRect(0, 0, 75, 18));
    EXPECT_EQ(eins.kopfzeile, "Einstellungen:F+");
    // Each row has four input fields, which gives 48 on a full page and 4 for the single row of
    // page two.
    EXPECT_EQ(eins.eingabefelder().size(), 12u * 4);
    EXPECT_EQ(eins.ersteZeile->text(), "Befehl 1");
    EXPECT_EQ(eins.letzteZeile->text(), "Befehl 12");
    EXPECT_FALSE(leser.amEnde());
    ty_Tabellenseite zwei(leser, "2", TRect(0, 0, 75, 18));
    EXPECT_EQ(zwei.seitenNummer, 2);
    EXPECT_EQ(zwei.eingabefelder().size(), 4u);
    EXPECT_TRUE(leser.amEnde());

    std::vector<std::string> ausgabe;
    eins.schreibeZeilen(ausgabe);
    zwei.schreibeZeilen(ausgabe);
    // The blank line took no row and is not written back, so it leaves the expected lines as well.
    // The settings line appears once although two pages write.
    zeilen.erase(zeilen.begin() + 2);
    EXPECT_EQ(ausgabe, zeilen) << "the columns are written as they were read";

    // The start values are the opposite of what is expected, so an action that did not run makes
    // the test fail.
    bool weiterAufEins = false, zurueckAufZwei = false, weiterAufZwei = true;
    anzeige.aktion([&] { weiterAufEins = zeigt("Weiter"); });
    anzeige.taste(kbEsc);
    EXPECT_EQ(app->deskTop->execView(eins), cmCancel);
    anzeige.aktion([&] {
        zurueckAufZwei = zeigt("Zurück");
        weiterAufZwei = zeigt("Weiter");
    });
    anzeige.taste(kbEsc);
    app->deskTop->execView(zwei);
    EXPECT_TRUE(weiterAufEins);
    EXPECT_TRUE(zurueckAufZwei);
    EXPECT_FALSE(weiterAufZwei);
}

TEST_F(Tabelle, TastenpruefungVergleichtNurDieEigeneSeite) {
    std::vector<std::string> zeilen = vorlagen(2);
    zeilen[1] = musterzeile("m1", "Eins", "Heute", "F5", "");
    ty_Zeilenleser leser(zeilen);
    ty_Tabellenseite seite(leser, "1", TRect(0, 0, 75, 18));
    // The page holds F5 in its first row, which is why F5 is refused below in either case.
    ty_TastenPruefer pruefer(&seite);
    struct Fall {
        std::string text;
        bool gueltig;
    };
    // Accepted are an empty field and F2 to F10, also with blanks, a small letter or a leading
    // zero. F1 and F11 lie just outside.
    const Fall faelle[] = {{"", true},    {"F2", true},  {"f10", true},  {" F 3", true}, {"F02", true},
                           {"F5", false}, {"f5", false}, {"F11", false}, {"F1", false},  {"F", false},
                           {"5", false},  {"Fx", false}, {"G2", false}};
    for (const Fall& f : faelle) EXPECT_EQ(pruefer.isValid(f.text), f.gueltig) << "[" << f.text << "]";
    // Without a page there is nothing to compare with, and just the form of the key counts.
    ty_TastenPruefer fremd(nullptr);
    EXPECT_TRUE(fremd.isValid("F5")) << "another page's key does not count";
}

TEST_F(Tabelle, PfeiltastenWechselnDieReihe) {
    ty_Zeilenleser leser(vorlagen(3));
    ty_Tabellenseite seite(leser, "1", TRect(0, 0, 75, 18));
    // The field in column s of row r has index 4 * r + s, both counted from 0.
    const auto felder = seite.eingabefelder();
    std::vector<TView*> fokus;
    // Queues a look at the focus for this point of the key sequence; calling it records nothing
    // yet.
    auto merke = [&] { anzeige.aktion([&] { fokus.push_back(seite.current); }); };
    merke();
    anzeige.taste(kbDown);
    merke();
    anzeige.taste(kbTab);
    anzeige.taste(kbDown);
    merke();
    anzeige.taste(kbUp);
    merke();
    anzeige.taste(kbEsc);
    app->deskTop->execView(seite);
    ASSERT_EQ(fokus.size(), 4u);
    // Down leads from 0 to 4, Tab to 5, Down to 9 and Up back to 5, so the arrows keep the column.
    EXPECT_EQ(fokus[0], felder[0]);
    EXPECT_EQ(fokus[1], felder[4]) << "the command field of the second row";
    EXPECT_EQ(fokus[2], felder[9]) << "the menu field of the third row";
    EXPECT_EQ(fokus[3], felder[5]);
}

// The tests read and write through verzeichnis, while bearbeiteTabelle gets the bare file name;
// both must mean the same file.
class Tabelleneditor : public ty_Bildschirmtest {
protected:
    ty_TestVerzeichnis verzeichnis{"b_tabelleneditor"};
};

TEST_F(Tabelleneditor, NeueVorlageErgaenzenUndSpeichern) {
    std::vector<std::string> zeilen = vorlagen(13);
    // A line with a name and no columns becomes a row with empty fields, here the second one on
    // page two.
    zeilen.push_back("NEU");
    verzeichnis.schreibe("TAGMERK.INI", datei(zeilen));
    bool fehlerGezeigt = false;
    anzeige.taste(kbAltW);  // page 2
    anzeige.taste(kbTab);   // past row 13
    anzeige.taste(kbTab);
    anzeige.taste(kbTab);
    anzeige.taste(kbTab);  // the command field of NEU
    anzeige.text("~N~eu");
    anzeige.taste(kbAltS);  // refused: the menu is missing
    merkeOb("Mögliche Einträge", fehlerGezeigt);
    // Enter closes the message, and the focus then stands on the field that was refused.
    anzeige.taste(kbEnter);
    anzeige.text("Details");  // the focus is on the menu field now
    anzeige.taste(kbTab);
    anzeige.text("f9");
    anzeige.taste(kbAltS);
    EXPECT_EQ(bearbeiteTabelle("TAGMERK.INI"), cmOK);
    EXPECT_TRUE(fehlerGezeigt);
    // The key is saved as it was typed, in small letters.
    zeilen.back() = musterzeile("NEU", "~N~eu", "Details", "f9", "");
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei(zeilen));
}

TEST_F(Tabelleneditor, FestzeileIstKeineReiheUndBleibt) {
    std::vector<std::string> zeilen = vorlagen(2);
    const std::string feste = "Feste:Land=HE Juedisch=aus RoschChodesch=nein Islamisch=nein Koptisch=ja Perikopen=nein";
    verzeichnis.schreibe("TAGMERK.INI", datei({zeilen[0], zeilen[1], feste, zeilen[2]}));
    anzeige.taste(kbAltS);
    EXPECT_EQ(bearbeiteTabelle("TAGMERK.INI"), cmOK);
    // The rows move together on saving, and the fixed line follows them after a blank line.
    zeilen.push_back("");
    zeilen.push_back(feste);
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei(zeilen));
}

TEST_F(Tabelleneditor, GleicheTasteAufEinerSeiteWirdAbgelehnt) {
    // After the assignments below, F5 is left in row 1 on page one and in row 13 on page two.
    std::vector<std::string> zeilen = vorlagen(14, "F5");
    zeilen[13] = musterzeile("m13", "Befehl 13", "Heute", "", "Text");
    zeilen[14] = musterzeile("m14", "Befehl 14", "Heute", "", "Text");
    zeilen[2] = musterzeile("m2", "Befehl 2", "Heute", "", "Text");
    for (int i = 3; i <= 12; ++i) zeilen[std::size_t(i)] = musterzeile("m" + std::to_string(i), "B", "Details", "", "");
    zeilen[13] = musterzeile("m13", "Befehl 13", "Heute", "F5", "Text");  // page 2: the same key is allowed
    const std::string vorher = datei(zeilen);
    verzeichnis.schreibe("TAGMERK.INI", vorher);
    anzeige.taste(kbAltS);
    ASSERT_EQ(bearbeiteTabelle("TAGMERK.INI"), cmOK);
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), vorher);

    // Now rows 1 and 2 share F5 on the same page, so saving is refused.
    zeilen[2] = musterzeile("m2", "Befehl 2", "Heute", "F5", "Text");
    verzeichnis.schreibe("TAGMERK.INI", datei(zeilen));
    bool tastenfehler = false;
    anzeige.taste(kbAltS);
    merkeOb("doppelt", tastenfehler);
    // Enter closes the message and Esc then leaves the editor, which is why the result is
    // cmCancel.
    anzeige.taste(kbEnter);
    anzeige.taste(kbEsc);
    EXPECT_EQ(bearbeiteTabelle("TAGMERK.INI"), cmCancel);
    EXPECT_TRUE(tastenfehler);
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei(zeilen)) << "cancelling leaves the file as it was";
}

}  // namespace
