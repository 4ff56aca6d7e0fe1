// The application on the memory driver, started on a copy of the data directory at a fixed day.
#include "shell/anwendung.h"

#include "basis/programmdaten.h"
#include "dos/codepage.h"
#include "dos/uhr.h"
#include "oberflaeche/hilfedialog.h"
#include "oberflaeche/textfenster.h"
#include "shell/befehlstabelle.h"
#include "streams/resourcefile.h"
#include "streams/streamtypen.h"
#include "streams/stringlist.h"
#include "tv/display/speicheranzeige.h"
#include "tv/editor.h"
#include "tv/menus.h"
#include "tv/menuview.h"
#include "tv/program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "musterzeile.h"
#include "programmumgebung.h"

namespace fs = std::filesystem;

namespace {

class Anwendung : public ty_Programmumgebung {
protected:
    Anwendung() : ty_Programmumgebung("anwendung") {}

    // `anzahl` entries on 1 January, the day the program starts on, described by `text` and their number.
    void legeNeujahrseintraegeAn(int anzahl, const std::string& text) {
        for (int i = 1; i <= anzahl; ++i) {
            ty_Gedenktag e = leerEintrag();
            e.tag = 1;
            e.monat = 1;
            e.beschreibung = text + " " + std::to_string(i);
            legeImSatzAn(e);
        }
    }
};

TEST_F(Anwendung, ZeigtAmStartHeuteUndEndetMitEnter) {
    auto& app = starte();
    EXPECT_EQ(app.helpCtx, hcStart);
    bool gesehen = false;
    anzeige_.aktion([&] {
        gesehen = zeigt("Heute ist Samstag, der 1.1.2000") && zeigt("Heute");
        ASSERT_NE(app.textfenster(), nullptr);
    });
    anzeige_.taste(kbEnter);
    app.run();  // Enter in start mode ends the loop: no cmQuit is queued.
    EXPECT_TRUE(gesehen) << anzeige_.bildUtf8();
    EXPECT_TRUE(anzeige_.warteschlangeLeer());
}

TEST_F(Anwendung, AndereTasteBeendetDenStartmodus) {
    struct Fall {
        const char* name;
        std::function<void(TSpeicheranzeige&)> eingabe;
    };
    const Fall faelle[] = {
        {"Pfeil", [](TSpeicheranzeige& a) { a.taste(kbDown); }},
        {"Linksklick", [](TSpeicheranzeige& a) { a.klick(40, 12); }},
    };
    for (const auto& fall : faelle) {
        auto& app = starte();
        fall.eingabe(anzeige_);
        anzeige_.taste(kbEnter);
        bool laeuftNoch = false;
        anzeige_.aktion([&] { laeuftNoch = app.helpCtx == hcNoContext; });
        laufe();
        EXPECT_TRUE(laeuftNoch) << fall.name;
        app_.reset();
    }
}

// F10 works straight from start mode, without another key first. Enter opens a menu, and the two
// Esc presses leave the open menu and then the menu bar.
TEST_F(Anwendung, MenueMitF10) {
    starte();
    anzeige_.taste(kbF10);
    anzeige_.taste(kbEnter);
    bool offen = false;
    anzeige_.aktion([&] { offen = zeigt("Vorlage laden"); });
    anzeige_.taste(kbEsc);
    anzeige_.taste(kbEsc);
    laufe();
    EXPECT_TRUE(offen) << anzeige_.bildUtf8();
}

// run() is called directly here, as for Enter in start mode, so the click alone has to end the
// loop.
TEST_F(Anwendung, RechtsklickBeendetImStartmodus) {
    auto& app = starte();
    anzeige_.mausRunter(40, 12, mbRightButton);
    app.run();
    EXPECT_TRUE(anzeige_.warteschlangeLeer());
}

TEST_F(Anwendung, DetailsZeigenDenTagVomStart) {
    auto& app = starte();
    anzeige_.taste(kbDown);
    anzeige_.taste(kbF4);
    std::string titel;
    anzeige_.aktion([&] {
        ASSERT_NE(app.textfenster(), nullptr);
        titel = app.textfenster()->title;
    });
    laufe();
    EXPECT_EQ(titel, "1.1.2000");
}

TEST_F(Anwendung, TextfensterWirdBeimSchliessenVergessen) {
    auto& app = starte();
    anzeige_.taste(kbDown);
    bool vorher = false, nachher = true;
    anzeige_.aktion([&] { vorher = app.textfenster() != nullptr; });
    anzeige_.befehl(cmClose);
    anzeige_.aktion([&] { nachher = app.textfenster() != nullptr; });
    laufe();
    EXPECT_TRUE(vorher);
    EXPECT_FALSE(nachher);
}

TEST_F(Anwendung, FehlendeMusterdateiBeendetNichts) {
    auto& app = starte();
    anzeige_.taste(kbDown);
    anzeige_.aktion([&] { fs::remove(ordner_ / app.gibMusterdateiname(cmMusterErster)); });
    anzeige_.taste(kbF2);
    bool meldung = false;
    std::size_t fenster = 99;
    anzeige_.aktion([&] {
        meldung = zeigt("Datei nicht gefunden.") && zeigt(app.gibMusterdateiname(cmMusterErster));
        fenster = TProgram::deskTop->subviews().size();
    });
    anzeige_.taste(kbEnter);
    anzeige_.aktion([&] { EXPECT_EQ(app.textfenster(), nullptr); });
    laufe();
    EXPECT_TRUE(meldung) << anzeige_.bildUtf8();
    EXPECT_EQ(fenster, 2u) << "the background and the error box only";
}

TEST_F(Anwendung, MusterbefehlMitFremdemBuchstabenSchliesstNur) {
    auto& app = starte();
    anzeige_.taste(kbDown);
    std::size_t vorher = 0, nachher = 0;
    anzeige_.aktion([&] {
        vorher = TProgram::deskTop->subviews().size();
        app.mustertabelle().trageEin(cmMusterErster, app.mustertabelle().gibDatei(cmMusterErster), 'X');
    });
    anzeige_.befehl(cmMusterErster);
    anzeige_.aktion([&] { nachher = TProgram::deskTop->subviews().size(); });
    laufe();
    EXPECT_EQ(nachher, vorher - 1);
}

TEST_F(Anwendung, EinPlatzFuerGestellteEreignisseUndZeitstempel) {
    auto& app = starte();
    app.putEvent(TEvent::befehl(cmMusterPruefen));
    app.putEvent(TEvent::befehl(cmInfo));  // replaces the first and the F2 of the start
    TEvent e;
    app.getEvent(e);
    EXPECT_EQ(e.what, evCommand);
    EXPECT_EQ(e.command, cmInfo);

    uhr_.laufe(30);
    anzeige_.taste(kbDown);
    app.getEvent(e);
    EXPECT_EQ(e.keyCode, kbDown);
    EXPECT_EQ(app.gibLetzteAktivitaet(), 12 * 3600 + 30);

    uhr_.laufe(5);
    anzeige_.leerlauf();
    app.getEvent(e);
    EXPECT_EQ(e.what, evNothing);
    EXPECT_EQ(app.gibLetzteAktivitaet(), 12 * 3600 + 30) << "an empty poll is no activity";
}

// Every day window opens at the headline of its page, however long the page is: Heute, Details
// and the next day shown with "+".
TEST_F(Anwendung, TagesfensterBeginnenMitDerErstenZeile) {
    auto& app = starte();
    // Written after the start, so the configuration check does not ask about a new template.
    std::ofstream lang(ordner_ / "lang.zkr");
    for (int i = 1; i <= 60; ++i) lang << "Zeile " << i << " von $Tag$.$Monat$.\n";
    lang.close();
    auto& tabelle = app.mustertabelle();
    for (uint16_t nr = cmMusterErster; nr <= tabelle.gibLetztenBefehl(); ++nr)
        tabelle.trageEin(nr, "lang", tabelle.gibMenue(nr));
    anzeige_.taste(kbDown);
    struct Blick {
        bool anfang = false, ende = true;
    };
    Blick heute, details, weiter;
    auto sieh = [&](Blick& blick, const char* tag) {
        anzeige_.aktion([&, tag] {
            blick.anfang = zeigt(std::string("Zeile 1 von ") + tag);
            blick.ende = zeigt(std::string("Zeile 60 von ") + tag);
        });
    };
    anzeige_.taste(kbF2);
    sieh(heute, "1.1.");
    anzeige_.taste(kbF4);
    sieh(details, "1.1.");
    anzeige_.text("+");
    sieh(weiter, "2.1.");
    laufe();
    for (const Blick* b : {&heute, &details, &weiter}) {
        EXPECT_TRUE(b->anfang);
        EXPECT_FALSE(b->ende);
    }
}

// The shipped pages of Heute, Anderer Tag and Details fit the day window of an 80 x 25 screen
// (21 rows of 78 columns) on a day with five memorial days, with a row to spare.
TEST_F(Anwendung, MitgelieferteSeitenPassenInsFenster) {
    legeNeujahrseintraegeAn(5, "Ein recht langer Gedenktag Nummer");
    auto& app = starte();
    anzeige_.taste(kbDown);
    struct Seite {
        std::string titel;
        std::size_t zeilen = 99, breiteste = 99;
        int innen = 0;
    };
    std::vector<Seite> seiten;
    auto miss = [&] {
        anzeige_.aktion([&] {
            ASSERT_NE(app.textfenster(), nullptr);
            const auto& text = *app.textfenster()->anzeige;
            Seite s{app.textfenster()->title, 0, 0, text.size.y};
            for (std::size_t z = 0; z < text.zeilenzahl(); ++z) {
                if (!text.zeile(z).empty()) s.zeilen = z + 1;
                s.breiteste = std::max(s.breiteste, text.zeile(z).size());
            }
            seiten.push_back(s);
        });
    };
    miss();
    anzeige_.taste(kbF3);
    anzeige_.taste(kbEnter);
    miss();
    anzeige_.taste(kbF4);
    miss();
    laufe();
    ASSERT_EQ(seiten.size(), 3u);
    for (const Seite& s : seiten) {
        EXPECT_EQ(s.innen, 21) << s.titel;
        EXPECT_LE(s.zeilen, 21u) << s.titel;
        EXPECT_LE(s.breiteste, 78u) << s.titel;
    }
}

// A day page longer than half the window's text buffer (here a list cut at the page's limit)
// keeps its first line: the window holds the whole page.
TEST_F(Anwendung, LangeTagesseiteBehaeltIhreUeberschrift) {
    legeNeujahrseintraegeAn(300, "Ein recht langer Gedenktag mit einer langen Beschreibung Nummer");
    auto& app = starte();
    std::string erste, letzte;
    anzeige_.aktion([&] {
        ASSERT_NE(app.textfenster(), nullptr);
        const auto& text = *app.textfenster()->anzeige;
        erste = text.zeile(0);
        for (std::size_t z = 0; z < text.zeilenzahl(); ++z)
            if (text.zeile(z).find("weitere Gedenktage") != std::string::npos) letzte = text.zeile(z);
    });
    laufe();
    EXPECT_TRUE(erste.starts_with("Heute ist")) << erste;
    EXPECT_NE(letzte, "") << "the cut list ends with its count line";
}

// The overview of a set longer than its window opens at its first line, not its last entry.
TEST_F(Anwendung, UebersichtBeginntMitDerErstenZeile) {
    for (int i = 1; i <= 40; ++i) {
        ty_Gedenktag e = leerEintrag();
        e.tag = 1 + i % 28;
        e.monat = 1 + i % 12;
        e.beschreibung = "Eintrag " + std::to_string(i);
        legeImSatzAn(e);
    }
    auto& app = starte();
    anzeige_.taste(kbDown);
    anzeige_.befehl(cmUebersichtAnzeigen);
    anzeige_.taste(kbEnter);
    std::size_t zeilen = 0;
    int oben = -1;
    anzeige_.aktion([&] {
        ASSERT_NE(app.textfenster(), nullptr);
        zeilen = app.textfenster()->anzeige->zeilenzahl();
        oben = app.textfenster()->anzeige->delta.y;
    });
    laufe();
    EXPECT_GT(zeilen, 21u) << "the overview is longer than its window";
    EXPECT_EQ(oben, 0);
}

// "+" in the Heute window shows the next day with the page of Anderer Tag, which does not call
// it today; "-" back to today keeps that page, titled with the date.
TEST_F(Anwendung, PlusImHeutefensterZeigtDieSeiteVonAndererTag) {
    auto& app = starte();
    anzeige_.taste(kbDown);
    std::string titel, kopf, titelZurueck, kopfZurueck;
    anzeige_.text("+");
    anzeige_.aktion([&] {
        titel = app.textfenster()->title;
        kopf = app.textfenster()->anzeige->zeile(0);
    });
    anzeige_.text("-");
    anzeige_.aktion([&] {
        titelZurueck = app.textfenster()->title;
        kopfZurueck = app.textfenster()->anzeige->zeile(0);
    });
    laufe();
    EXPECT_EQ(titel, "2.1.2000");
    EXPECT_EQ(kopf.rfind("Der 2.1.2000 ist ein Sonntag", 0), 0u) << kopf;
    EXPECT_EQ(titelZurueck, "1.1.2000");
    EXPECT_EQ(kopfZurueck.rfind("Der 1.1.2000 ist ein Samstag", 0), 0u) << kopfZurueck;
}

// The template for another day is the Anderer Tag one on F3, else the first of that menu: the
// month sheet asks for it, and a Heute window's next day takes it.
TEST_F(Anwendung, VorlageFuerAndereTageIstDieAufF3SonstDieErste) {
    struct Fall {
        const char* tasteErster;
        const char* tasteZweiter;
        uint16_t erwartet;
    };
    // Heute is the first command, the two Anderer Tag templates the next two, Details the last.
    const uint16_t heute = cmMusterErster, details = cmMusterErster + 3;
    const Fall faelle[] = {{"F7", "F3", cmMusterErster + 2}, {"F7", "F8", cmMusterErster + 1}};
    fs::copy_file(ordner_ / "anderer.zkr", ordner_ / "zweiter.zkr");
    for (const Fall& fall : faelle) {
        std::ofstream(ordner_ / "TAGMERK.INI", std::ios::binary | std::ios::trunc)
            << "Einstellungen:F+\r\n" + musterzeile("heute", "~H~eute", "Heute", "F2", "h") + "\r\n" +
                   musterzeile("anderer", "~T~ag", "Anderer Tag", fall.tasteErster, "a") + "\r\n" +
                   musterzeile("zweiter", "~Z~weiter", "Anderer Tag", fall.tasteZweiter, "z") + "\r\n" +
                   musterzeile("details", "~D~etails", "Details", "F4", "d") + "\r\n";
        auto& app = starte();
        EXPECT_EQ(app.gibMusterFuerAnderenTag(), fall.erwartet) << fall.tasteZweiter;
        EXPECT_EQ(app.gibMusterFuerTag(heute), fall.erwartet) << fall.tasteZweiter;
        EXPECT_EQ(app.gibMusterFuerTag(details), details) << "a template of another menu stays";
        app_.reset();
    }
}

// A command whose dialog is cancelled leaves the window it would have replaced; once confirmed
// it replaces it.
TEST_F(Anwendung, AbgebrochenerDialogLaesstDasFensterStehen) {
    auto& app = starte();
    anzeige_.leerlaufGrenze = 500;
    anzeige_.taste(kbDown);
    const uint16_t befehle[] = {cmMusterErster + 1, cmOpen, cmUebersichtAnzeigen, cmUebersichtSpeichern,
                                cmJahreBedingung};
    std::vector<std::pair<uint16_t, bool>> geblieben;
    for (uint16_t befehl : befehle) {
        anzeige_.befehl(befehl);
        anzeige_.taste(kbEsc);
        anzeige_.aktion([&, befehl] {
            geblieben.emplace_back(befehl, app.textfenster() != nullptr && TProgram::deskTop->subviews().size() == 2u);
        });
    }
    anzeige_.befehl(cmMusterErster + 1);
    anzeige_.taste(kbEnter);
    std::size_t fensterDanach = 0;
    std::string titel;
    anzeige_.aktion([&] {
        fensterDanach = TProgram::deskTop->subviews().size();
        if (app.textfenster()) titel = app.textfenster()->title;
    });
    laufe();
    ASSERT_EQ(geblieben.size(), std::size(befehle));
    for (const auto& [befehl, da] : geblieben) EXPECT_TRUE(da) << "command " << befehl;
    EXPECT_EQ(fensterDanach, 2u) << "the background and the new window";
    EXPECT_EQ(titel, "1.1.2000");
}

// Every entry of the menu bar, chosen right after the start and left with Esc, keeps the program
// running.
TEST_F(Anwendung, JederMenuepunktLaesstDasProgrammWeiterlaufen) {
    starte();
    anzeige_.leerlaufGrenze = 500;
    std::vector<uint16_t> befehle;
    // A std::function rather than auto, because the lambda calls itself for each submenu.
    std::function<void(const TMenu&)> sammle = [&](const TMenu& menue) {
        for (const auto& punkt : menue.items) {
            // An entry with a submenu is followed, not queued. Command 0 belongs to entries that
            // trigger nothing, such as separator lines; cmQuit would end the loop before the
            // remaining commands had their turn.
            if (punkt->subMenu) sammle(*punkt->subMenu);
            else if (punkt->command != 0 && punkt->command != cmQuit && punkt->command != cmDosShell)
                befehle.push_back(punkt->command);
        }
    };
    sammle(*TProgram::menuBar->menu);
    // Without this bound an empty list would pass, since 0 actions would match 0 commands.
    ASSERT_GT(befehle.size(), 20u);
    anzeige_.taste(kbDown);
    int laeuft = 0;
    for (uint16_t befehl : befehle) {
        anzeige_.befehl(befehl);
        // Several Esc presses leave boxes that open on top of each other. Those left over must not
        // end the program either, as the action behind them still has to run.
        for (int i = 0; i < 3; ++i) anzeige_.taste(kbEsc);
        anzeige_.aktion([&] { ++laeuft; });
    }
    laufe();
    // One action is queued per command, so a smaller count means that the loop ended early.
    EXPECT_EQ(laeuft, int(befehle.size()));
    EXPECT_TRUE(anzeige_.warteschlangeLeer());
}

TEST_F(Anwendung, VorlageLadenBearbeitenUndSpeichern) {
    starte();
    anzeige_.taste(kbDown);
    anzeige_.befehl(cmOpen);
    bool dialog = false;
    anzeige_.aktion([&] { dialog = zeigt("Laden") && zeigt("Dateiname:"); });
    anzeige_.text("details.zkr");
    anzeige_.taste(kbEnter);
    uint16_t kontext = 0;
    // The context is asked of the whole application, which shows that the editor now has the
    // focus.
    anzeige_.aktion([&] { kontext = TProgram::application->getHelpCtx(); });
    // The cursor stands at the start of the loaded text, so the typed words become its first
    // bytes.
    anzeige_.text("NEU ");
    anzeige_.befehl(cmSave);
    // Save as over an existing file asks first; Yes overwrites.
    anzeige_.befehl(cmSaveAs);
    anzeige_.aktion([] {});
    // Empties the input field first; otherwise the new name would be added to one already standing
    // there. "details.zkr" has 11 characters, so 20 presses are enough for it.
    for (int i = 0; i < 20; ++i) anzeige_.taste(kbBack);
    anzeige_.text("heute.zkr");
    anzeige_.taste(kbEnter);
    bool frage = false;
    anzeige_.aktion([&] { frage = zeigt("Die Datei existiert bereits."); });
    anzeige_.taste(kbEnter);
    laufe();
    EXPECT_TRUE(dialog);
    EXPECT_EQ(kontext, hcMustertext);
    EXPECT_TRUE(frage) << anzeige_.bildUtf8();
    auto inhalt = [&](const char* name) {
        std::ifstream ein(ordner_ / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(ein)), {});
    };
    // rfind with position 0 looks only at the start of the string, so the result is 0 for a
    // matching prefix and npos otherwise.
    EXPECT_EQ(inhalt("details.zkr").rfind("NEU ", 0), 0u);
    // Nothing is typed between the two saves, so both files must hold the same bytes.
    EXPECT_EQ(inhalt("heute.zkr"), inhalt("details.zkr"));
}

// A template written in UTF-8 shows its umlauts in the editor, and is saved in code page 437.
// A template is edited in code page 437 and written back in the encoding it was read in.
TEST_F(Anwendung, VorlageWirdInIhrerKodierungZurueckgeschrieben) {
    struct Fall {
        const char* inhalt;
        const char* gespeichert;
    } faelle[] = {
        {"Gr\xC3\xBC\xC3\x9F"
         "e $Tag$\r\n",
         "XGr\xC3\xBC\xC3\x9F"
         "e $Tag$\r\n"},  // UTF-8
        {"Gr\x81\xE1"
         "e $Tag$\r\n",
         "XGr\x81\xE1"
         "e $Tag$\r\n"},  // code page 437
    };
    for (const Fall& fall : faelle) {
        std::ofstream(ordner_ / "details.zkr", std::ios::binary) << fall.inhalt;
        starte();
        anzeige_.taste(kbDown);
        anzeige_.befehl(cmOpen);
        anzeige_.text("details.zkr");
        anzeige_.taste(kbEnter);
        bool umlaute = false;
        anzeige_.aktion([&] { umlaute = zeigt("Grüße $Tag$"); });
        anzeige_.text("X");
        anzeige_.befehl(cmSave);
        laufe();
        EXPECT_TRUE(umlaute) << anzeige_.bildUtf8();
        std::ifstream ein(ordner_ / "details.zkr", std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(ein)), {}), fall.gespeichert);
        app_.reset();
    }
}

// Saving a window's text writes the file; a file that cannot be created is reported like the
// overview's (error 121) instead of passing in silence.
TEST_F(Anwendung, FenstertextSpeichernMeldetEineUnanlegbareDatei) {
    struct Fall {
        const char* name;
        uint16_t fehlernummer;
    };  // 121: the text file cannot be created
    // A name as long as the file system allows is taken whole.
    const std::string langerName = std::string(200, 'l') + "_Notiz.txt";
    for (const Fall& fall :
         {Fall{"TEXT.TXT", 0}, Fall{langerName.c_str(), 0}, Fall{"/proc/tagmerk_kein_ort.txt", 121}}) {
        SCOPED_TRACE(fall.name);
        auto& app = starte();
        anzeige_.taste(kbDown);
        anzeige_.befehl(cmTextSpeichern);
        anzeige_.text(fall.name);
        anzeige_.taste(kbEnter);
        bool gemeldet = false;
        anzeige_.aktion([&] { gemeldet = zeigt("Die Textdatei kann nicht angelegt werden."); });
        if (fall.fehlernummer != 0) anzeige_.taste(kbEnter);
        laufe();
        EXPECT_EQ(gemeldet, fall.fehlernummer != 0) << anzeige_.bildUtf8();
        EXPECT_FALSE(app.fehlermelder().fehlerVorhanden());
        if (fall.fehlernummer == 0) {
            std::ifstream ein(ordner_ / fall.name, std::ios::binary);
            const std::string inhalt((std::istreambuf_iterator<char>(ein)), {});
            EXPECT_NE(inhalt.find("Heute ist Samstag"), std::string::npos) << inhalt;
            EXPECT_NE(inhalt.find("jüdisch"), std::string::npos) << "written in UTF-8: " << inhalt;
        }
        app_.reset();
    }
}

// Saving the overview writes the file; one that cannot be created, also where a link points
// nowhere, is reported (error 121) and nothing is made at the link's target.
TEST_F(Anwendung, UebersichtSpeichernMeldetEineUnanlegbareDatei) {
    std::filesystem::create_symlink(ordner_ / "fehlt" / "ziel.txt", ordner_ / "TOT.TXT");
    struct Fall {
        const char* name;
        bool gemeldet;
    };
    for (const Fall& fall :
         {Fall{"LISTE.TXT", false}, Fall{"TOT.TXT", true}, Fall{"/proc/tagmerk_kein_ort.txt", true}}) {
        SCOPED_TRACE(fall.name);
        starte();
        anzeige_.taste(kbDown);
        anzeige_.befehl(cmUebersichtSpeichern);
        anzeige_.text(fall.name);
        anzeige_.taste(kbEnter);
        bool gemeldet = false;
        anzeige_.aktion([&] { gemeldet = zeigt("Die Textdatei kann nicht angelegt werden."); });
        if (fall.gemeldet) anzeige_.taste(kbEnter);
        laufe();
        EXPECT_EQ(gemeldet, fall.gemeldet) << anzeige_.bildUtf8();
        if (!fall.gemeldet) {
            EXPECT_TRUE(std::filesystem::exists(ordner_ / fall.name));
        }
        app_.reset();
    }
    EXPECT_FALSE(std::filesystem::exists(ordner_ / "fehlt"));
}

TEST_F(Anwendung, HilfethemenNachBefehlUndKontext) {
    auto& app = starte();
    struct Fall {
        uint16_t befehl;
        const char* thema;
    };
    for (const Fall& f : {Fall{cmHelp, "Kapitel"}, Fall{cmHilfeKapitel, "Kapitel"}, Fall{cmHilfeHilfe, "Hilfe"},
                          Fall{cmKurzanleitung, "Kurzanleitung"}, Fall{cmHilfeIndex, "Index"}, Fall{cmInfo, ""}})
        EXPECT_EQ(app.gibThemaZuBefehl(f.befehl), f.thema) << f.befehl;

    struct Kontext {
        uint16_t kontext;
        std::string thema;
    };
    for (const Kontext& k :
         {Kontext{hcStart, "Kapitel"}, Kontext{hcSommerzeit, "MESZ"}, Kontext{hcGedenkfenster, "Gedenkfenster"},
          Kontext{hcDatumsfenster, "Datumsfenster"}, Kontext{hcUebersicht, "Übersicht"_cp},
          Kontext{hcJahreBedingung, "JahreBedingung"}, Kontext{hcSuchkasten, "Suchkasten"},
          Kontext{hcIcal, "iCalendar"}, Kontext{hcArbeit, "Kapitel"}, Kontext{4711, "Kapitel"}})
        EXPECT_EQ(app.gibThemaZuKontext(k.kontext), k.thema) << k.kontext;

    // While a template is edited, the help key names the list of template variables.
    anzeige_.taste(kbDown);
    std::string thema;
    anzeige_.aktion([&] {
        auto fenster = std::make_unique<TEditWindow>(TProgram::deskTop->getExtent(), "heute.zkr", wnNoNumber);
        fenster->helpCtx = hcMustertext;
        TProgram::deskTop->insert(std::move(fenster));
    });
    anzeige_.aktion([&] { thema = app.gibThemaZuBefehl(cmHelp); });
    laufe();
    EXPECT_EQ(thema, "Variable");
}

TEST_F(Anwendung, DatenParameterBenenntDieGedenkdateien) {
    const ty_Programmdaten& daten = starte({"tagmerk", "/english", "DATEN:familie", "daten:zweite"}).programmdaten();
    EXPECT_EQ(daten.dateiIDX, "familie.IDX");
    EXPECT_EQ(daten.dateiINH, "familie.INH");
    EXPECT_EQ(daten.dateiVRS, "familie.VRS");
}

TEST_F(Anwendung, FehlendeRessourcendateiBeendetVorDemBildschirm) {
    fs::remove(ordner_ / "TAGMERK.TVR");
    try {
        starte();
        FAIL() << "the start went on";
    } catch (const ty_Startabbruch& abbruch) {
        EXPECT_EQ(abbruch.meldung,
                  "Die Datei TAGMERK.TVR konnte nicht gelesen werden.\n"
                  "Bitte überprüfen Sie, ob sich diese Datei im selben Verzeichnis\n"
                  "wie TAGMERK.EXE befindet.\n");
    }
    EXPECT_FALSE(anzeige_.gestartet());
}

TEST_F(Anwendung, FehlenderGrafiktreiberBeendetVorDemBildschirm) {
    fs::remove(ordner_ / "EGAVGA.BGI");
    EXPECT_THROW(starte(), ty_Startabbruch);
    EXPECT_FALSE(anzeige_.gestartet());
}

TEST_F(Anwendung, RessourcendateiOhneMenueleisteWirdAbgelehnt) {
    fs::remove(ordner_ / "TAGMERK.TVR");
    {
        // The start normally registers the stream types, but here objects are written before any
        // start.
        registriereStreamtypen();
        auto datei = TResourceFile::erzeuge((ordner_ / "TAGMERK.TVR").string());
        TStrListMaker liste;
        // A valid resource file with an error list but no menu bar: it can be opened, yet the
        // start refuses it with the same message as a missing file.
        liste.put(120, "Schreibfehler");
        datei->put(liste.liste(), "Fehlerliste");
        // Written out here, and the file object ends with the block, before the start opens the
        // same file.
        datei->flush();
    }
    try {
        starte();
        FAIL() << "the start went on";
    } catch (const ty_Startabbruch& abbruch) {
        EXPECT_EQ(abbruch.meldung.rfind("Die Datei TAGMERK.TVR konnte nicht gelesen werden.", 0), 0u);
    }
    EXPECT_FALSE(anzeige_.gestartet());
}

TEST_F(Anwendung, AufgezeichneterFehlerErscheintEinmal) {
    auto& app = starte();
    anzeige_.taste(kbDown);
    anzeige_.aktion([&] {
        app.fehlermelder().setzeFehler(121, "ERSTE.TXT", "");
        app.fehlermelder().setzeFehler(121, "ZWEITE.TXT", "");
    });
    anzeige_.leerlauf();
    bool zweiter = false, erster = true;
    std::size_t links = 0, rechts = 0;
    anzeige_.aktion([&] {
        zweiter = zeigt("ZWEITE.TXT");
        erster = zeigt("ERSTE.TXT");
        EXPECT_FALSE(app.fehlermelder().fehlerVorhanden());
        // The error box is 48 columns wide, centred on the 80 columns of the desktop.
        for (int y = 1; y < 24; ++y) {
            const std::string zeile = anzeige_.zeile(y);
            if (zeile.find("Fehler") == std::string::npos) continue;
            links = zeile.find('\xC9');
            rechts = zeile.rfind('\xBB');
        }
    });
    anzeige_.taste(kbEnter);
    bool weg = false;
    anzeige_.aktion([&] { weg = !zeigt("ZWEITE.TXT"); });
    laufe();
    EXPECT_TRUE(zweiter) << anzeige_.bildUtf8();
    EXPECT_FALSE(erster);
    EXPECT_TRUE(weg);
    EXPECT_EQ(links, 16u);
    EXPECT_EQ(rechts, 63u);
}

// The start registers every type the resource file may hold, the program's dialogs among them.
// A child process of its own starts with an empty registry, whatever other tests registered.
TEST_F(Anwendung, StartRegistriertDieDialogtypen) {
    // In this style the child runs the test program anew, down to this test. The faster style
    // would only fork and inherit the types registered so far.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports by its exit code, 0 if stDialog is registered and 1 if not; the empty
    // pattern accepts whatever it prints.
    EXPECT_EXIT(
        {
            starte();
            const bool registriert = streamRegistry().istRegistriert(stDialog);
            TearDown();  // the child ends by exit, so its own copy of the data directory goes here
            std::exit(registriert ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
