/*
 * Runs dialogs, their controls and message boxes against a display in memory. Since execView() and
 * messageBox() return only when the modal view has ended, a test queues its keys, texts and checks
 * beforehand; the modal loop takes them in that order, and the checks given to aktion() see the
 * screen as the input before them left it. Several tests share the dialog from baueProbe() and the
 * matching record from probeDaten(). The queued input has to end the dialog at some point, for
 * example with Esc or Enter.
 */
#include <gtest/gtest.h>

#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/dialog.h"
#include "tv/inputline.h"
#include "tv/listviewer.h"
#include "tv/msgbox.h"
#include "tv/statictext.h"
#include "widgets_umgebung.h"

namespace {

// Records the broadcasts that reach it.
class Horcher : public TView {
public:
    explicit Horcher(const TRect& r) : TView(r) { eventMask |= evBroadcast; }
    void handleEvent(TEvent& e) override {
        if (e.what == evBroadcast) empfangen.push_back({e.command, e.infoPtr});
    }
    std::vector<std::pair<uint16_t, void*>> empfangen;
    bool hat(uint16_t befehl, void* info) const {
        for (auto& [b, i] : empfangen)
            if (b == befehl && i == info) return true;
        return false;
    }
};

// The dialog owns its controls. The plain pointers hold as long as it lives, even when the struct
// is moved, since the dialog itself stays where it is.
struct Probe {
    std::unique_ptr<TDialog> dialog;
    TInputLine* name;
    TInputLine* tag;
    TRadioButtons* art;
    TCheckBoxes* schalter;
    TListBox* liste;
    Horcher* horcher;
};

// The order of the inserts fixes both the Tab order and the order of the fields in the record, so
// a change here also affects probeDaten() and the queued keys.
Probe baueProbe() {
    Probe p;
    p.dialog = std::make_unique<TDialog>(TRect(10, 2, 70, 20), "Probe");
    auto& d = *p.dialog;
    p.name = d.insert(std::make_unique<TInputLine>(TRect(3, 2, 20, 3), 10));
    d.insert(std::make_unique<TLabel>(TRect(2, 1, 10, 2), "~N~ame", p.name));
    auto tagPruefer = std::make_unique<TRangeValidator>(1, 31);
    tagPruefer->options |= voTransfer;
    p.tag = d.insert(std::make_unique<TInputLine>(TRect(3, 4, 8, 5), 2, std::move(tagPruefer)));
    d.insert(std::make_unique<TLabel>(TRect(2, 3, 8, 4), "~T~ag", p.tag));
    p.art = d.insert(
        std::make_unique<TRadioButtons>(TRect(3, 6, 20, 9), std::vector<std::string>{"~E~ins", "~Z~wei", "~D~rei"}));
    p.schalter =
        d.insert(std::make_unique<TCheckBoxes>(TRect(22, 6, 40, 8), std::vector<std::string>{"~L~aut", "~K~lar"}));
    p.liste = d.insert(std::make_unique<TListBox>(TRect(3, 10, 30, 14), 2, nullptr));
    p.liste->newList({"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"});
    d.insert(std::make_unique<TButton>(TRect(42, 2, 54, 4), "~O~K", cmOK, bfDefault));
    d.insert(std::make_unique<TButton>(TRect(42, 5, 54, 7), "Abbruch", cmCancel, bfNormal));
    d.insert(std::make_unique<TButton>(TRect(42, 8, 54, 10), "~J~a", cmYes, bfNormal));
    // An empty rectangle: the listener takes no space on the screen and still hears the
    // broadcasts.
    p.horcher = d.insert(std::make_unique<Horcher>(TRect(0, 0, 0, 0)));
    p.name->select();
    return p;
}

// Follows the inserts in baueProbe(): 11 bytes for the name with its length byte, 4 for the day
// and 2 for each of the other three, 21 in all.
std::vector<std::byte> probeDaten(std::string_view name, int32_t tag, uint16_t art, uint16_t schalter, uint16_t item) {
    std::vector<std::byte> rec = pascalText(name, 10);
    haengeAn(rec, lang(tag));
    haengeAn(rec, wort(art));
    haengeAn(rec, wort(schalter));
    haengeAn(rec, wort(item));
    return rec;
}

}  // namespace

using WidgetsDialog = WidgetsUmgebung;

// The record goes from (Alt, 5, 1, 2, 3) to (Neu, 17, 2, 3, 7): Down moves the radio buttons from
// 1 to 2, the space adds bit 0 to the check boxes' 2, and the list, four rows high, jumps from
// item 3 to 7.
TEST_F(WidgetsDialog, DataRecordInThenEditedByKeysAndOut) {
    Probe p = baueProbe();
    ASSERT_EQ(p.dialog->dataSize(), 11u + 4 + 2 + 2 + 2);
    p.dialog->setData(probeDaten("Alt", 5, 1, 2, 3));
    EXPECT_EQ(p.tag->text(), "5");

    anzeige.aktion([&] { EXPECT_TRUE(zeigt("Alt")); });
    anzeige.text("Neu");  // the whole text is selected: typing replaces it
    anzeige.taste(kbTab);
    anzeige.text("17");
    anzeige.taste(kbTab);
    anzeige.taste(kbDown);  // radio buttons follow the selection
    anzeige.taste(kbTab);
    anzeige.taste(kbSpace);  // switches "~L~aut" on
    anzeige.taste(kbTab);
    anzeige.taste(kbRight);  // the next column: item 3 + 4 rows
    anzeige.taste(kbEnter);
    EXPECT_EQ(TProgram::deskTop->execView(*p.dialog), cmOK);

    std::vector<std::byte> raus(p.dialog->dataSize());
    p.dialog->getData(raus);
    EXPECT_EQ(raus, probeDaten("Neu", 17, 2, 3, 7));
}

TEST_F(WidgetsDialog, RefusingValidatorShowsItsMessageAndKeepsTheFocus) {
    Probe p = baueProbe();
    p.dialog->setData(probeDaten("x", 1, 0, 0, 0));
    anzeige.taste(kbTab);
    anzeige.text("32");
    // Enter presses the default button OK; 32 lies outside 1 to 31, so a message box opens over
    // the dialog and takes the next key.
    anzeige.taste(kbEnter);
    anzeige.aktion([&] {
        EXPECT_TRUE(zeigt("Fehler"));
        // The box breaks the text between words.
        EXPECT_TRUE(zeigt("Wert liegt nicht im Bereich 1 bis"));
        EXPECT_TRUE(zeigt(" 31. "));
    });
    anzeige.taste(kbEnter);  // OK in the message box
    anzeige.aktion([&] {
        EXPECT_FALSE(zeigt("Wert liegt nicht"));
        EXPECT_EQ(p.dialog->current, p.tag);
    });
    anzeige.text("12");  // the refused text is selected: typing replaces it
    anzeige.taste(kbEnter);
    // A single execView() spans both attempts, so the refused Enter must not have ended the
    // dialog.
    EXPECT_EQ(TProgram::deskTop->execView(*p.dialog), cmOK);
    std::vector<std::byte> raus(p.dialog->dataSize());
    p.dialog->getData(raus);
    EXPECT_EQ(raus, probeDaten("x", 12, 0, 0, 0));
}

TEST_F(WidgetsDialog, CancelNeedsNoValidInput) {
    Probe p = baueProbe();
    // 99 is a day that OK would refuse; Esc must get out all the same.
    p.dialog->setData(probeDaten("x", 99, 0, 0, 0));
    anzeige.taste(kbEsc);
    EXPECT_EQ(TProgram::deskTop->execView(*p.dialog), cmCancel);
}

TEST_F(WidgetsDialog, TabOrderAndHotKeys) {
    Probe p = baueProbe();
    p.dialog->setData(probeDaten("x", 3, 0, 0, 0));
    anzeige.taste(altCodeFuerZeichen('T'));  // label: focuses its input line
    anzeige.aktion([&] { EXPECT_EQ(p.dialog->current, p.tag); });
    anzeige.taste(kbTab);
    anzeige.aktion([&] { EXPECT_EQ(p.dialog->current, p.art); });
    anzeige.taste(tastencodeFuerZeichen('d'));  // a plain hot key inside the focused cluster
    anzeige.aktion([&] { EXPECT_EQ(p.art->value, 2u); });
    // The check boxes keep a bit mask: Klar is the second box, so switching it on gives 2. The
    // radio buttons keep an index, where 2 means the third button.
    anzeige.taste(altCodeFuerZeichen('K'));  // another cluster's item by Alt
    anzeige.aktion([&] {
        EXPECT_EQ(p.dialog->current, p.schalter);
        EXPECT_EQ(p.schalter->value, 2u);
    });
    anzeige.taste(kbShiftTab);
    anzeige.aktion([&] { EXPECT_EQ(p.dialog->current, p.art); });
    anzeige.taste(tastencodeFuerZeichen('j'));  // not taken by the cluster: the button's hot key
    EXPECT_EQ(TProgram::deskTop->execView(*p.dialog), cmYes);
}

TEST_F(WidgetsDialog, ListBoxAndButtonBroadcasts) {
    Probe p = baueProbe();
    p.liste->select();
    anzeige.taste(kbDown);
    anzeige.taste(kbSpace);
    anzeige.aktion([&] {
        EXPECT_EQ(p.liste->focused, 1);
        EXPECT_TRUE(p.horcher->hat(cmListItemSelected, p.liste));
    });
    anzeige.taste(kbEsc);
    TProgram::deskTop->execView(*p.dialog);

    // A broadcasting button tells its owner instead of ending the dialog.
    TDialog d(TRect(0, 0, 30, 8), "B");
    // The listener has to sit in the same dialog, since the button's broadcast goes to its owner,
    // which hands it on to its views.
    auto* h = d.insert(std::make_unique<Horcher>(TRect(0, 0, 0, 0)));
    auto* b = d.insert(std::make_unique<TButton>(TRect(2, 2, 14, 4), "~R~uf", 777, bfBroadcast));
    b->select();
    anzeige.taste(kbSpace);
    anzeige.taste(kbEsc);
    TProgram::deskTop->execView(d);
    EXPECT_TRUE(h->hat(777, b));
}

TEST_F(WidgetsDialog, ClickOnListItemsAndDoubleClick) {
    Probe p = baueProbe();
    // The positions are worked out inside the loop, because makeGlobal() needs the dialog in its
    // place on the desktop.
    anzeige.aktion([&] {
        TPoint item2 = p.liste->makeGlobal({2, 2});
        anzeige.klick(item2.x, item2.y);
        // The list shows two columns of four rows in a width of 27. Column 15 falls into the
        // second one, so row 1 there is item 4 + 1 = 5.
        TPoint item5 = p.liste->makeGlobal({15, 1});
        anzeige.klick(item5.x, item5.y, mbLeftButton, true);
        anzeige.taste(kbEsc);
    });
    TProgram::deskTop->execView(*p.dialog);
    EXPECT_EQ(p.liste->focused, 5);
    EXPECT_TRUE(p.horcher->hat(cmListItemSelected, p.liste));
}

TEST_F(WidgetsDialog, InputLineLimitScrollingAndFilter) {
    TDialog d(TRect(0, 0, 30, 8), "E");
    auto* zeile = d.insert(std::make_unique<TInputLine>(TRect(2, 2, 10, 3), 10));
    auto* ziffern =
        d.insert(std::make_unique<TInputLine>(TRect(2, 4, 10, 5), 5, std::make_unique<TFilterValidator>("0123456789")));
    zeile->select();
    anzeige.text("abcdefghijklm");
    anzeige.aktion([&] {
        EXPECT_EQ(zeile->text(), "abcdefghij");
        TPoint p = zeile->makeGlobal({0, 0});
        std::string z = anzeige.zeile(p.y).substr(static_cast<std::size_t>(p.x), 8);
        // Of the eight cells two are for markers and six for text, so e to j remain after the left
        // arrow. The arrow is written in octal, because a hex escape would swallow the following e
        // and f as digits.
        EXPECT_EQ(z, "\021efghij ");
    });
    anzeige.taste(kbHome);
    anzeige.aktion([&] {
        TPoint p = zeile->makeGlobal({0, 0});
        EXPECT_EQ(anzeige.zeile(p.y).substr(static_cast<std::size_t>(p.x), 8), " abcdef\x10");
    });
    anzeige.taste(kbDel);
    anzeige.taste(kbTab);
    // The filter drops the a. Left then puts the cursor between 1 and 2, and Backspace removes the
    // 1.
    anzeige.text("1a2");
    anzeige.taste(kbLeft);
    anzeige.taste(kbBack);
    anzeige.taste(kbEsc);
    TProgram::deskTop->execView(d);
    EXPECT_EQ(zeile->text(), "bcdefghij");
    EXPECT_EQ(ziffern->text(), "2");
}

TEST_F(WidgetsDialog, InputLineThatItsTextExactlyFillsShowsAllOfIt) {
    // The cursor after the last character may stand on the right marker cell, which is
    // free then; inside a longer text it never stands on the arrow.
    struct Fall {
        // breite includes the two marker cells: six cells show four characters.
        int breite, maxLen;
        std::string eingabe;
        std::vector<uint16_t> tasten;
        std::string sichtbar;
        // Counted from the line's left edge, so the first character is in column 1. In the fourth
        // case the cursor stands before e, which unscrolled would be column 5, the arrow's cell;
        // the text moves by one and the cursor lands on 4. One step less, as in the fifth case,
        // needs no scrolling.
        int cursorSpalte;
    } faelle[] = {
        {6, 4, "2023", {}, " 2023 ", 5},
        {4, 2, "36", {}, " 36 ", 3},
        {6, 10, "abcde", {}, "\021bcde ", 5},
        {6, 10, "abcdefgh", {kbHome, kbRight, kbRight, kbRight, kbRight}, "\021bcde\x10", 4},
        {6, 10, "abcdefgh", {kbHome, kbRight, kbRight, kbRight}, " abcd\x10", 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe + " in " + std::to_string(f.breite));
        TDialog d(TRect(0, 0, 30, 6), "E");
        auto* zeile = d.insert(std::make_unique<TInputLine>(TRect(2, 2, 2 + f.breite, 3), f.maxLen));
        zeile->select();
        anzeige.text(f.eingabe);
        for (uint16_t t : f.tasten) anzeige.taste(t);
        anzeige.aktion([&] {
            TPoint p = zeile->makeGlobal({0, 0});
            EXPECT_EQ(anzeige.zeile(p.y).substr(static_cast<std::size_t>(p.x), static_cast<std::size_t>(f.breite)),
                      f.sichtbar);
            EXPECT_EQ(anzeige.cursor(), (TPoint{p.x + f.cursorSpalte, p.y}));
            EXPECT_TRUE(anzeige.cursorSichtbar());
        });
        anzeige.taste(kbEsc);
        TProgram::deskTop->execView(d);
    }
}

TEST_F(WidgetsDialog, StaticTextCentresAndBreaksLines) {
    bool zentriert = false;
    // The leading mark asks for centring and is not part of the text. The first two words fill the
    // nine columns exactly, and the newline forces the last break.
    auto z = TStaticText::brichUm("\003eins zwei drei\nvier", 9, zentriert);
    EXPECT_TRUE(zentriert);
    EXPECT_EQ(z, (std::vector<std::string>{"eins zwei", "drei", "vier"}));
    // Without a blank the word is cut at the width, 5 + 5 + 2. The call also resets the flag that
    // the one before had set.
    z = TStaticText::brichUm("abcdefghijkl", 5, zentriert);
    EXPECT_FALSE(zentriert);
    EXPECT_EQ(z, (std::vector<std::string>{"abcde", "fghij", "kl"}));
    // A path longer than the line breaks after a folder separator, not inside a name.
    z = TStaticText::brichUm("/tmp/lang/vorlage.zkr", 16, zentriert);
    // The path has 21 characters for 16 columns; a plain cut would have split the file name after
    // vorlag.
    EXPECT_EQ(z, (std::vector<std::string>{"/tmp/lang/", "vorlage.zkr"}));
}

// A box grows until its longest word fits on a line: a file name is never cut.
TEST_F(WidgetsDialog, MeldungBrichtZwischenWoertern) {
    // With 47 characters the name is wider than a box of 40 columns, so the box has to widen.
    const std::string name = "eine_recht_lange_vorlage_mit_vielen_zeichen.zkr";
    anzeige.aktion([&] {
        EXPECT_TRUE(zeigt(name)) << bild();
        EXPECT_TRUE(zeigt("Soll die Datei")) << bild();
    });
    anzeige.taste(kbEsc);
    messageBox("Soll die Datei " + name + " gelöscht werden?", mfConfirmation | mfYesButton | mfNoButton);
}

TEST_F(WidgetsDialog, MessageBoxTitlesButtonsAndLanguage) {
    struct Fall {
        bool englisch;
        uint16_t optionen;
        std::vector<std::string> knoepfe;
        std::string titel;
        uint16_t taste;
        uint16_t ergebnis;
    } faelle[] = {
        {false,
         mfConfirmation | mfYesNoCancel,
         {"Ja", "Nein", "Abbruch"},
         "Bestätigung",
         tastencodeFuerZeichen('n'),
         cmNo},
        {true, mfConfirmation | mfYesButton | mfNoButton, {"Yes", "No"}, "Confirm", tastencodeFuerZeichen('y'), cmYes},
        {false, mfError | mfOKButton, {"OK"}, "Fehler", kbEnter, cmOK},
        {true, mfWarning | mfOKCancel, {"OK", "Cancel"}, "Warning", kbEsc, cmCancel},
    };
    for (const auto& f : faelle) {
        // The language outlasts the single case, so it is switched back after the loop.
        setzeEnglisch(f.englisch);
        anzeige.aktion([&] {
            EXPECT_TRUE(zeigt(f.titel)) << f.titel;
            EXPECT_TRUE(zeigt("Hallo"));
            // The box is 40 × 9, centred on the desktop; its buttons stand on its row 6.
            const int zeile = 1 + (23 - 9) / 2 + 6;
            int vorher = -1;
            int erster = 0;
            for (const auto& k : f.knoepfe) {
                int x = spalteIn(zeile, k);
                EXPECT_GT(x, vorher) << k;
                if (vorher < 0) erster = x;
                vorher = x;
            }
            if (f.knoepfe.size() == 1) {
                EXPECT_EQ(erster, 20 + 15 + 3);  // one button, centred
            }
            // The centring mark centres the text in the static text of width 35.
            EXPECT_EQ(spalteIn(1 + (23 - 9) / 2 + 2, "Hallo"), 20 + 3 + 15);
        });
        anzeige.taste(f.taste);
        EXPECT_EQ(messageBox("\x03Hallo", f.optionen), f.ergebnis) << f.titel;
    }
    setzeEnglisch(false);
}

TEST_F(WidgetsDialog, MultiColumnListKeepsTheFocusedItemInView) {
    TDialog d(TRect(0, 0, 40, 10), "L");
    auto* liste = d.insert(std::make_unique<TListBox>(TRect(2, 2, 30, 5), 2, nullptr));
    std::vector<std::string> items;
    for (int i = 0; i < 20; ++i) items.push_back("n" + std::to_string(i));
    liste->newList(items);
    anzeige.aktion([&] {
        // Keys and direct focusing, each with the item it must reach.
        const std::pair<uint16_t, int> schritte[] = {{kbDown, 1},      {kbRight, 4}, {kbPgDn, 10},   {kbRight, 13},
                                                     {kbCtrlPgDn, 19}, {kbPgUp, 13}, {kbCtrlPgUp, 0}};
        // Two columns of three rows show six items. Right moves on by 3, PgDn and PgUp by 6: from
        // 4 to 10, from 19 back to 13. The events go straight to the list, so each step can be
        // checked on its own.
        for (auto [taste, ziel] : schritte) {
            TEvent e = TEvent::taste(taste);
            liste->handleEvent(e);
            EXPECT_EQ(liste->focused, ziel);
            EXPECT_GE(liste->focused, liste->topItem);
            EXPECT_LT(liste->focused, liste->topItem + 6);
            // Events handed over directly bypass the application's loop, so the screen has to be
            // brought up to date before it is read.
            app->zeigeBildschirm();
            TPoint oben = liste->makeGlobal({0, 0});
            std::string sichtbar;
            for (int y = 0; y < 3; ++y) sichtbar += anzeige.zeile(oben.y + y) + "\n";
            // The blanks around the name keep n1 from being found in n10.
            EXPECT_NE(sichtbar.find(" n" + std::to_string(ziel) + " "), std::string::npos) << ziel;
        }
    });
    anzeige.taste(kbEsc);
    TProgram::deskTop->execView(d);
}

TEST_F(WidgetsDialog, DisabledCancelCannotEndAQuestion) {
    // Esc otherwise answers with cmCancel; with that command disabled before the box opens, the
    // question must stay until another button is chosen.
    TView::disableCommand(cmCancel);
    anzeige.taste(kbEsc);
    anzeige.aktion([&] { EXPECT_TRUE(zeigt("Speichern?")); });
    anzeige.aktion([&] {
        // A click on the disabled "Abbruch" does nothing either.
        const int zeile = 1 + (23 - 9) / 2 + 6;
        ASSERT_GT(spalteIn(zeile, "Abbruch"), 0);
        anzeige.klick(spalteIn(zeile, "Abbruch"), zeile);
    });
    anzeige.aktion([&] { EXPECT_TRUE(zeigt("Speichern?")); });
    anzeige.taste(tastencodeFuerZeichen('n'));
    EXPECT_EQ(messageBox("Speichern?", mfInformation | mfYesNoCancel), cmNo);
}
