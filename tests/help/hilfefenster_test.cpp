// The help window in the running application: pages from a resource file of test pages, links
// as buttons, history, Tab through the links, PgDn along the chain, missing pages and memory.
#include "help/hilfefenster.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "basis/befehle.h"
#include "basis/programmdaten.h"
#include "dos/codepage.h"
#include "dos/speicher.h"
#include "dos/uhr.h"
#include "help/hilfeseite.h"
#include "help/hilfeseite_strom.h"
#include "help/verweis.h"
#include "lernen/lernprogramm.h"
#include "shell/anwendung.h"
#include "streams/resourcefile.h"
#include "streams/streamable.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"
#include "tv/scrollbar.h"

#include "programmumgebung.h"

namespace {

// Builds a page of zeilen lines in which only the line with index verweisZeile holds a link.
// langeSeite(60, 45) gives "Zeile 0" to "Zeile 44", the link to "Index", then "Zeile 46" to "Zeile
// 59".
std::string langeSeite(int zeilen, int verweisZeile) {
    std::string text;
    for (int i = 0; i < zeilen; ++i)
        text += i == verweisZeile ? "Hier geht es zum ~Index~.\n" : "Zeile " + std::to_string(i) + "\n";
    return text;
}

// The cast gives null as soon as something else is on top, such as a message box or a dialog, so
// null here means "not on top" and not necessarily "closed".
ty_Hilfefenster* hilfefenster() { return dynamic_cast<ty_Hilfefenster*>(TView::TopView()); }

class Hilfe : public ty_Programmumgebung {
protected:
    Hilfe() : ty_Programmumgebung("hilfe") {}

    // Pages are stored as stream objects, so their types are registered before a test writes any.
    // The help service is the real one, but its callback for too little memory only counts, which
    // lets a test read the number at the end.
    void SetUp() override {
        registriereHilfetypen(streamRegistry());
        dienste_.hilfe = [this](ty_Anwendungszugang& app, std::string_view thema, const TEvent* zuerst) {
            oeffneHilfefenster(app, thema, zuerst, [this] { ++speichermangel_; });
        };
        ty_Programmumgebung::SetUp();
    }

    // Topic changes that found too little memory.
    int speichermangel_ = 0;

    // Hides the method of the base class, so that every test here begins after the start mode.
    // Keys, commands and actions are only lined up; laufe() plays them in order, which is why
    // results are checked in actions or after laufe().
    ty_Anwendung& starte() {
        auto& app = ty_Programmumgebung::starte();
        anzeige_.taste(kbDown);  // ends the start mode
        return app;
    }

    // The application with the test pages in place of the shipped ones.
    ty_Anwendung& starteMitTestseiten() {
        auto& app = starte();
        const std::string name = (ordner_ / "TEST.TVR").string();
        {
            // The writing file lives only in this block: it is flushed and gone before the same
            // name is opened again for the application.
            auto datei = TResourceFile::erzeuge(name);
            const auto seite = [&](std::string_view thema, const std::string& text, std::string weiter = {}) {
                // The key of a page is "hilfe" and its topic, such as "hilfeKapitel". The text is
                // turned into code page 437, and weiter names the page that follows in the chain,
                // empty for none.
                datei->put(ty_Hilfeseitenquelle(utf8ZuCp437(text), std::move(weiter)), "hilfe" + std::string(thema));
            };
            // These pages cover the cases of the tests: a link with a target of its own, a link to
            // a topic that has no page ("Fehlt"), a centred line, and long pages whose link lies
            // far down ("Lang") or in the first line ("Oben").
            seite("Kapitel", "ⁿInhalt\nSiehe ~Index~ und ~dort√Zweite~.\n", "Zweite");
            seite("Index", "Stichwörter\n~Zweite~ ~Fehlt~\n");
            seite("Zweite", "Die zweite Seite\n");
            seite("Mitte", "ⁿZurück zum ~Kapitel~\n");
            seite("Lang", langeSeite(60, 45), "Index");
            seite("Oben", langeSeite(60, 0));
            datei->flush();
        }
        app.programmdaten().ressourcen = TResourceFile::oeffne(name);
        return app;
    }

    // Lines up a check that runs with the help window at that point of the script. The function is
    // copied into the action because the parameter is gone when the action runs. Without a window
    // the check is left out, but the later steps still run.
    void pruefe(const std::function<void(ty_Hilfefenster&)>& pruefung) {
        anzeige_.aktion([pruefung] {
            ty_Hilfefenster* fenster = hilfefenster();
            ASSERT_NE(fenster, nullptr) << "no help window on top";
            pruefung(*fenster);
        });
    }
};

std::vector<std::string> themen(std::initializer_list<const char*> liste) { return {liste.begin(), liste.end()}; }

TEST_F(Hilfe, VerweisKnopfAnDerStelleDesWortesFuehrtZumThema) {
    starteMitTestseiten();
    anzeige_.befehl(cmHilfeKapitel);
    pruefe([&](ty_Hilfefenster& f) {
        EXPECT_EQ(f.verlauf, themen({"Kapitel"}));
        // The buttons cover one cell beyond their text on each side, here the full stop.
        EXPECT_EQ(anzeige_.zeile(3).substr(1, 23), "Siehe Index und dort   ");
        ASSERT_EQ(f.verweisKnoepfe.size(), 2u);
        const ty_Verweis& index = *f.verweisKnoepfe[0];
        EXPECT_EQ(index.text, "Index");
        EXPECT_EQ(index.ziel, "Index");
        // "Siehe " fills columns 0 to 5 of the page, so the word starts at column 6, which is
        // column 7 of the window behind its frame. The button from 6 up to but not including 13
        // holds five letters and a blank on each side.
        EXPECT_EQ(index.getBounds(), TRect(6, 2, 13, 3)) << "one cell beyond the word on each side";
        const ty_Verweis& dort = *f.verweisKnoepfe[1];
        EXPECT_EQ(dort.text, "dort");
        EXPECT_EQ(dort.ziel, "Zweite");
        EXPECT_FALSE(zeigt("√")) << "the target of a link is not shown";
        // Column 7 is the "I" of the link and column 2 a letter of the plain "Siehe" in the same
        // row.
        EXPECT_NE(anzeige_.zelle(7, 3).attr, anzeige_.zelle(2, 3).attr) << "the link has the link colour";
    });
    // The first Tab goes from the page to its first link, and Enter then follows it.
    anzeige_.taste(kbTab);
    anzeige_.taste(kbEnter);
    pruefe([&](ty_Hilfefenster& f) {
        EXPECT_EQ(f.verlauf, themen({"Kapitel", "Index"}));
        EXPECT_TRUE(zeigt("Stichwörter"));
    });
    anzeige_.taste(kbEsc);
    laufe();
    EXPECT_EQ(hilfefenster(), nullptr);
}

// The link chosen with Tab is drawn in the focused colour and, where the display needs them,
// between the markers; the others are drawn as before.
TEST_F(Hilfe, GewaehlterVerweisWirdHervorgehoben) {
    starteMitTestseiten();
    anzeige_.befehl(cmHilfeKapitel);
    // The window is already drawn when the markers are switched on, so it has to be drawn again.
    anzeige_.aktion([] {
        TView::showMarkers = true;
        hilfefenster()->drawView();
    });
    anzeige_.taste(kbTab);
    anzeige_.taste(kbTab);
    pruefe([&](ty_Hilfefenster& f) {
        ASSERT_EQ(f.verweisKnoepfe.size(), 2u);
        const ty_Verweis& index = *f.verweisKnoepfe[0];
        const ty_Verweis& dort = *f.verweisKnoepfe[1];
        // The corners are converted to screen coordinates because zelle() reads the screen, while
        // the buttons know only their place in the window.
        const TPoint i = index.makeGlobal({0, 0});
        const TPoint d = dort.makeGlobal({0, 0});
        EXPECT_EQ(anzeige_.zelle(d.x, d.y).ch, 0xAF);
        EXPECT_EQ(anzeige_.zelle(d.x + dort.size.x - 1, d.y).ch, 0xAE);
        EXPECT_EQ(anzeige_.zelle(i.x, i.y).ch, ' ') << "the other link has no markers";
        EXPECT_EQ(anzeige_.zelle(i.x + index.size.x - 1, i.y).ch, ' ');
        // The colour is read one cell inside the button, at the first letter, as the outer cells
        // belong to the markers.
        EXPECT_EQ(anzeige_.zelle(d.x + 1, d.y).attr, dort.getColor(2));
        EXPECT_EQ(anzeige_.zelle(i.x + 1, i.y).attr, index.getColor(1));
        // If both colours were the same, the two checks before this one could not tell a chosen
        // link from the others.
        EXPECT_NE(dort.getColor(2), index.getColor(1));
        // The switch is static and outlives this application, so it is put back for the tests that
        // follow.
        TView::showMarkers = false;
    });
    anzeige_.taste(kbEsc);
    laufe();
}

// The history gets the target "Zweite" and not the shown word "dort". Space follows the chosen
// link just as Enter does.
TEST_F(Hilfe, VerweisMitZielNachDemWurzelzeichen) {
    starteMitTestseiten();
    anzeige_.befehl(cmHilfeKapitel);
    anzeige_.taste(kbTab);
    anzeige_.taste(kbTab);
    anzeige_.taste(kbSpace);
    pruefe([&](ty_Hilfefenster& f) {
        EXPECT_EQ(f.verlauf, themen({"Kapitel", "Zweite"}));
        EXPECT_TRUE(zeigt("Die zweite Seite"));
    });
    anzeige_.taste(kbEsc);
    laufe();
}

TEST_F(Hilfe, ZentrierteZeileMitVerweis) {
    starteMitTestseiten();
    anzeige_.befehl(cmHilfeKapitel);
    anzeige_.aktion([] { hilfefenster()->zeigeThema("Mitte"); });
    pruefe([&](ty_Hilfefenster& f) {
        // "Zurück zum Kapitel" is 18 characters: (78 − 18) div 2 = 30 blanks before it.
        EXPECT_EQ(anzeige_.zeile(2).substr(1, 49), std::string(30, ' ') + "Zurück zum Kapitel "_cp);
        ASSERT_EQ(f.verweisKnoepfe.size(), 1u);
        // After 30 blanks and the 11 characters of "Zurück zum " the word starts at page column
        // 41. The button begins one cell before it, at window column 41, and is 7 + 2 = 9 cells
        // wide.
        EXPECT_EQ(f.verweisKnoepfe[0]->getBounds(), TRect(41, 1, 50, 2));
    });
    anzeige_.taste(kbEsc);
    laufe();
}

// The history works as a stack: a link adds its topic at the end, and going back drops the last
// one and shows the one before it. The first topic is never dropped, so the third step back leaves
// "Kapitel" in place.
TEST_F(Hilfe, ZurueckNachZweiVerweisen) {
    starteMitTestseiten();
    anzeige_.befehl(cmHilfeKapitel);
    anzeige_.taste(kbTab);
    anzeige_.taste(kbEnter);  // Index
    anzeige_.taste(kbTab);
    anzeige_.taste(kbEnter);  // Zweite
    pruefe([](ty_Hilfefenster& f) { EXPECT_EQ(f.verlauf, themen({"Kapitel", "Index", "Zweite"})); });
    anzeige_.befehl(cmHilfeZurueck);
    pruefe([&](ty_Hilfefenster& f) {
        EXPECT_EQ(f.verlauf, themen({"Kapitel", "Index"}));
        EXPECT_TRUE(zeigt("Stichwörter"));
    });
    anzeige_.befehl(cmHilfeZurueck);
    pruefe([&](ty_Hilfefenster& f) {
        EXPECT_EQ(f.verlauf, themen({"Kapitel"}));
        EXPECT_TRUE(zeigt("Siehe Index"));
    });
    anzeige_.befehl(cmHilfeZurueck);
    pruefe([&](ty_Hilfefenster& f) {
        EXPECT_EQ(f.verlauf, themen({"Kapitel"})) << "the start page is shown again";
        EXPECT_TRUE(zeigt("Siehe Index"));
    });
    anzeige_.taste(kbEsc);
    laufe();
}

TEST_F(Hilfe, TabRolltBisEinVerweisZuSehenIst) {
    starteMitTestseiten();
    anzeige_.befehl(cmHilfeKapitel);
    anzeige_.aktion([] { hilfefenster()->zeigeThema("Lang"); });
    pruefe([](ty_Hilfefenster& f) { EXPECT_TRUE(f.verweisKnoepfe.empty()); });
    anzeige_.taste(kbTab);
    pruefe([&](ty_Hilfefenster& f) {
        ASSERT_EQ(f.verweisKnoepfe.size(), 1u);
        EXPECT_EQ(f.current, f.verweisKnoepfe[0]) << "the link that came into view is selected";
        // One Tab rolls on as far as it takes to bring a link into view, here to the end of the
        // page.
        EXPECT_EQ(f.rollbalken->value, f.rollbalken->maxVal);
        EXPECT_TRUE(zeigt("Hier geht es zum Index "));
        EXPECT_FALSE(zeigt("Zeile 0 "));
    });
    // A page without links: Tab stops at its end.
    anzeige_.aktion([] { hilfefenster()->zeigeThema("Zweite"); });
    anzeige_.taste(kbTab);
    anzeige_.taste(kbShiftTab);
    // With no link to go to, neither Tab nor Shift+Tab takes the focus away from the page itself.
    pruefe([](ty_Hilfefenster& f) { EXPECT_EQ(f.current, f.seite()); });
    anzeige_.taste(kbEsc);
    laufe();
}

// "Kapitel" fits into the window, so its end is already visible and the first PgDn goes straight
// to "Zweite", the page named as the following one.
TEST_F(Hilfe, BildAbAmSeitenendeBlaettertInDerKette) {
    starteMitTestseiten();
    anzeige_.befehl(cmHilfeKapitel);
    anzeige_.taste(kbPgDn);
    pruefe([](ty_Hilfefenster& f) { EXPECT_EQ(f.verlauf, themen({"Kapitel", "Zweite"})); });
    // The end of a page without a following one is no box: the page stays as it is.
    anzeige_.taste(kbPgDn);
    bool ende = false;
    // zeigt() comes first on purpose: under a message box hilfefenster() would be null, and the
    // short circuit keeps it from being used.
    anzeige_.aktion([&] { ende = !zeigt("Das Ende der") && hilfefenster()->verlauf == themen({"Kapitel", "Zweite"}); });
    // Before the end of a long page PgDn scrolls it.
    anzeige_.aktion([] { hilfefenster()->zeigeThema("Lang"); });
    anzeige_.taste(kbPgDn);
    pruefe([](ty_Hilfefenster& f) {
        // "Lang" is followed by "Index", so a PgDn that turned the page too early would show up
        // here as another last topic.
        EXPECT_EQ(f.verlauf.back(), "Lang");
        EXPECT_GT(f.rollbalken->value, 0);
    });
    // Also while a link has the focus.
    anzeige_.aktion([] { hilfefenster()->zeigeThema("Oben"); });
    // Tab puts the focus on the link in the first line; PgDn must still scroll the page, although
    // this moves the link out of view.
    anzeige_.taste(kbTab);
    anzeige_.taste(kbPgDn);
    pruefe([](ty_Hilfefenster& f) {
        EXPECT_EQ(f.verlauf.back(), "Oben");
        EXPECT_GT(f.rollbalken->value, 0);
        EXPECT_TRUE(f.rollbalken->getState(sfVisible));
    });
    anzeige_.taste(kbEsc);
    laufe();
    EXPECT_TRUE(ende);
}

TEST_F(Hilfe, FehlendeSeiteWirdGemeldetUndDasFensterBleibt) {
    starteMitTestseiten();
    anzeige_.befehl(cmHilfeIndex);
    // The links are taken in the order of the text: the first Tab chooses "Zweite", the second
    // "Fehlt".
    anzeige_.taste(kbTab);
    anzeige_.taste(kbTab);
    anzeige_.taste(kbEnter);  // ~Fehlt~
    bool meldung = false;
    // A plain action instead of pruefe(), because the message is on top now and hilfefenster()
    // gives null until the Enter below closes it.
    anzeige_.aktion([&] { meldung = zeigt("Fehler beim Lesen der Hilfedatei."); });
    anzeige_.taste(kbEnter);
    pruefe([&](ty_Hilfefenster& f) {
        // The history gets no entry for a topic whose page could not be read.
        EXPECT_EQ(f.verlauf, themen({"Index"}));
        EXPECT_TRUE(zeigt("Stichwörter"));
    });
    anzeige_.taste(kbEsc);
    laufe();
    EXPECT_TRUE(meldung);
}

TEST_F(Hilfe, MausklickWaehltErstAusUndDruecktDann) {
    starteMitTestseiten();
    anzeige_.befehl(cmHilfeKapitel);
    // Screen row 3 is window row 2, and column 8 lies within the button's columns 6 to 12. The
    // first click only moves the focus, so the history keeps its single topic.
    anzeige_.klick(8, 3);  // on "Index"
    pruefe([](ty_Hilfefenster& f) {
        EXPECT_EQ(f.verlauf.size(), 1u);
        ASSERT_FALSE(f.verweisKnoepfe.empty());
        EXPECT_EQ(f.current, f.verweisKnoepfe[0]);
    });
    anzeige_.klick(8, 3);
    pruefe([](ty_Hilfefenster& f) { EXPECT_EQ(f.verlauf, themen({"Kapitel", "Index"})); });
    anzeige_.taste(kbEsc);
    laufe();
}

TEST_F(Hilfe, LernprogrammSchliesstDieHilfeUndStartetDanach) {
    // A tutorial that only notes whether the help window was gone when it started.
    struct ty_Lernprobe : ty_Lerndienst {
        explicit ty_Lernprobe(bool& hilfeZu) : hilfeZu_(hilfeZu) {}
        void starteLernprogramm() override { hilfeZu_ = hilfefenster() == nullptr; }
        void filtereEreignis(TEvent&) override {}
        void starteLektion() override {}
        void beendeLektion() override {}
        bool& hilfeZu_;
    };
    bool hilfeZu = false;
    // The factory is put in before the application starts. The flag is declared outside, since the
    // tutorial holds only a reference to it and it is read after laufe().
    dienste_.lernprogramm = [&](ty_Anwendungszugang&) { return std::make_unique<ty_Lernprobe>(hilfeZu); };
    starteMitTestseiten();
    anzeige_.befehl(cmHilfeKapitel);
    // No Esc follows as in the other tests: the command itself has to close the help window.
    anzeige_.befehl(cmLernprogramm);
    laufe();
    EXPECT_TRUE(hilfeZu) << "the tutorial starts once the help window is gone";
}

TEST_F(Hilfe, ZuWenigSpeicher) {
    starteMitTestseiten();
    // einsatz refers to *knapp, so it is declared second and destroyed first.
    std::unique_ptr<ty_FesterSpeicher> knapp;
    std::unique_ptr<ty_SpeicherEinsatz> einsatz;
    anzeige_.aktion([&] {
        // The largest block is one short of what the window needs, which tests the limit exactly.
        // This happens in an action so that the start of the application still has its normal
        // memory.
        knapp = std::make_unique<ty_FesterSpeicher>(kHilfefensterSpeicher - 1, 1 << 20);
        einsatz = std::make_unique<ty_SpeicherEinsatz>(*knapp);
    });
    anzeige_.befehl(cmHilfeKapitel);
    anzeige_.befehl(cmInfo);  // its event is not left behind for the application to repeat
    bool ohneFenster = false;
    anzeige_.aktion([&] {
        ohneFenster = hilfefenster() == nullptr && !zeigt("Programm TAGMERK");
        knapp->block = 1 << 20;
    });
    anzeige_.befehl(cmHilfeKapitel);
    // Now the window is open and the block is one short of what a change of topic needs, so
    // following the link must fail and leave the page alone.
    anzeige_.aktion([&] { knapp->block = kHilfethemaSpeicher - 1; });
    anzeige_.taste(kbTab);
    anzeige_.taste(kbEnter);
    pruefe([&](ty_Hilfefenster& f) {
        EXPECT_EQ(f.verlauf, themen({"Kapitel"})) << "the page stays";
        EXPECT_TRUE(zeigt("Siehe Index"));
        knapp->block = 1 << 20;
    });
    anzeige_.taste(kbEsc);
    laufe();
    einsatz.reset();
    EXPECT_TRUE(ohneFenster);
    // Only the failed change of topic reaches the callback; the window that could not be opened at
    // all is not counted.
    EXPECT_EQ(speichermangel_, 1);
}

// F1 in the dialogs that are not the program's own kind, and the help buttons of the save
// dialogs of the overview and the iCalendar export: each opens its page.
TEST_F(Hilfe, F1UndHilfeknopfInAllenDialogen) {
    dienste_.lernprogramm = erzeugeLernprogramm;
    starte();
    // The about box comes over the page "Copyright", which a third Esc closes.
    struct Fall {
        uint16_t befehl;
        uint16_t taste;
        const char* thema;
        // How many windows Esc has to close before the next case can begin on an empty desktop:
        // usually the help window and the dialog under it.
        int fenster;
    };
    const Fall faelle[] = {
        {cmBildschirm, kbF1, "Bildschirm", 2},         {cmInfo, kbF1, "Copyright", 3},
        {cmMusterTabelle, kbF1, "Vorlagentabelle", 2}, {cmOpen, kbF1, "Dateiauswahl", 2},
        {cmUebersichtSpeichern, kbF1, "Übersicht", 2}, {cmUebersichtSpeichern, kbAltH, "Übersicht", 2},
        {cmIcalExportieren, kbF1, "iCalendar", 2},     {cmIcalExportieren, kbAltH, "iCalendar", 2},
        {cmLernprogramm, kbF1, "Lernprogramm", 2},
    };
    for (const Fall& fall : faelle) {
        anzeige_.befehl(fall.befehl);
        anzeige_.leerlauf();
        anzeige_.leerlauf();
        anzeige_.taste(fall.taste);
        // The history holds topics in code page 437, so the expected name is converted too;
        // "Übersicht" in UTF-8 would not match.
        pruefe([thema = utf8ZuCp437(fall.thema), this](ty_Hilfefenster& f) {
            EXPECT_EQ(f.verlauf, std::vector<std::string>{thema}) << cp437ZuUtf8(thema) << "\n" << anzeige_.bildUtf8();
        });
        for (int i = 0; i < fall.fenster; ++i) anzeige_.taste(kbEsc);
    }
    laufe();
}

// With the shipped pages: the help button of a dialog opens the topic of its help context, and
// the about box comes over the page "Copyright".
TEST_F(Hilfe, DialogeUndInfoMitDenMitgeliefertenSeiten) {
    starte();
    struct Fall {
        uint16_t befehl;
        const char* thema;
    };
    for (const Fall& fall : {Fall{cmJahreBedingung, "JahreBedingung"}, Fall{cmMusterErster + 1, "Datumsfenster"}}) {
        anzeige_.befehl(fall.befehl);
        anzeige_.leerlauf();  // the status line follows the dialog
        anzeige_.taste(kbF1);
        // The name is copied because the list of cases no longer exists when laufe() runs the
        // check.
        pruefe([thema = std::string(fall.thema)](ty_Hilfefenster& f) {
            EXPECT_EQ(f.verlauf, std::vector<std::string>{thema});
            EXPECT_FALSE(f.verweisKnoepfe.empty()) << thema;
        });
        anzeige_.taste(kbEsc);
        anzeige_.taste(kbEsc);
    }
    anzeige_.befehl(cmInfo);
    bool info = false;
    // While the about box is on top hilfefenster() gives null, although the page is already open
    // beneath it. Enter closes the box and brings the page to the top.
    anzeige_.aktion([&] { info = hilfefenster() == nullptr && zeigt("Programm TAGMERK"); });
    anzeige_.taste(kbEnter);
    pruefe([](ty_Hilfefenster& f) { EXPECT_EQ(f.verlauf, themen({"Copyright"})); });
    anzeige_.taste(kbEsc);
    laufe();
    EXPECT_TRUE(info);
}

}  // namespace
