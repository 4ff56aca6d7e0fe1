// The memorial-day window on the memory driver over a set in a temporary directory: stepping,
// inserting, replacing, deleting, the automatic removal of expired entries and the searches.
#include "shell/gedenkfenster.h"

#include <gtest/gtest.h>

#include "tv/msgbox.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arbeitsverzeichnis.h"
#include "calendar/tagesbereich.h"
#include "memorial/gedenkdatei.h"
#include "rahmenumgebung.h"
#include "streams/memorystream.h"
#include "tv/statictext.h"

namespace {

// The window gets its year from here instead of a clock, so expiry gives the same result whenever
// the tests run: an entry marked for deletion has expired with a last year of 2025, but not with
// 2026.
constexpr int16_t diesesJahr = 2026;

// One entry for trageEin. The tests fill it by position, as in {2, 2, "Abgelaufen", 1, 2020}, so
// the order of the fields matters; left-out fields give an entry that is not marked for deletion
// and runs to the end of the year range.
struct ty_Eintragsangabe {
    int32_t tag;
    int32_t monat;
    std::string text;
    uint16_t danachLoeschen = 0;
    int32_t bisJahr = letztesJahrDesBereichs;
    int16_t bereich = 0;
    int32_t vorausTage = 0;
};

// Gives a test its own directory, an empty set and a window over that set. A test fills the set
// with trageEin, lets laufe queue keys and checks and run the window, and then examines the set,
// often after oeffneNeu has read it back from its files.
class Gedenkfenster : public ty_Bildschirmtest {
protected:
    void SetUp() override {
        ty_Bildschirmtest::SetUp();
        oeffne();
    }
    void TearDown() override {
        // The window works on the set by reference, so it goes first; both go before the base
        // class takes down the screen they were used on.
        fenster.reset();
        datei.reset();
        ty_Bildschirmtest::TearDown();
    }

    // The file names are relative, so they mean the test's own directory. A failed ASSERT leaves
    // just this helper, but gtest notices it after SetUp and skips the test body.
    void oeffne() {
        datei = ty_Gedenkdatei::oeffne("TEST.IDX", "TEST.INH", "TEST.VRS", false, antwort);
        ASSERT_NE(datei, nullptr);
    }
    // Closes the set (committing its files) and opens it again.
    void oeffneNeu() {
        fenster.reset();
        datei->schliesse();
        // Destroyed before the files are opened again: assigning in oeffne would create the new
        // set while the old object still existed.
        datei.reset();
        oeffne();
    }

    // Inserts in the order given; the set itself sorts by calendar day and keeps entries of the
    // same day in the order of their insertion. Fields not named in the list keep the values of
    // leerEintrag.
    void trageEin(const std::vector<ty_Eintragsangabe>& angaben) {
        for (const auto& a : angaben) {
            ty_Gedenktag e = leerEintrag();
            e.tag = a.tag;
            e.monat = a.monat;
            e.beschreibung = a.text;
            e.danachLoeschen = a.danachLoeschen;
            e.bisJahr = a.bisJahr;
            e.bereich = a.bereich;
            e.vorausTage = a.vorausTage;
            auto puffer = gibInhaltssatz(e);
            datei->fuegeEin(puffer);
        }
        // Insertion moves the place in the set; the tests expect the window to begin with the
        // first entry.
        datei->geheZumAnfang();
    }

    // The descriptions of the set in calendar order.
    std::vector<std::string> inhalt() {
        std::vector<std::string> texte;
        datei->geheZumAnfang();
        // Counts up to anzahl() because stepping on from the last entry leads to the blank record
        // behind it. The walk leaves the set there, which is why callers go back to the start
        // before they read aktuell().
        for (int32_t n = 1; n <= datei->anzahl(); ++n) {
            texte.push_back(datei->aktuell().beschreibung);
            datei->naechster();
        }
        return texte;
    }

    // Queues `schritte` and runs the window on them; the window is kept for the checks.
    uint16_t laufe(const std::function<void()>& schritte) {
        fenster =
            std::make_unique<ty_Gedenkfenster>(TProgram::deskTop->getExtent(), *datei, diesesJahr, fehler, vorgabe);
        // This call merely queues. Plain statements in schritte run before the first key is
        // handled; whatever must happen between two keys has to be passed to dann. The return
        // value of laufe is the command that ended the window.
        schritte();
        return TProgram::deskTop->execView(*fenster);
    }
    // Queues a check that runs once the keys before it have been handled. By then schritte has
    // returned, so the lambda may capture variables of the test by reference, but not locals of
    // schritte.
    void dann(std::function<void()> pruefe) { anzeige.aktion(std::move(pruefe)); }

    // Reads what the input fields hold now, including text that was typed but not saved, and not
    // the entry stored in the set.
    ty_Gedenktag formular() {
        ty_Gedenktag e;
        liesFelder(e, fenster->gibFormular());
        return e;
    }
    // This is the text before it is drawn, so the tildes that mark the highlighted number are
    // still in it; on the screen " Eintrag Nr. ~4~ von 3 " appears without them.
    std::string zaehlertext() const { return cp437ZuUtf8(fenster->zaehler->gibText()); }
    // Expects the form to show the entry with this description at place n of the set.
    void erwarte(const std::string& text, int32_t n, const std::string& wo) {
        // Places count from 1. A place one past the number of entries is the blank record, whose
        // description is empty.
        EXPECT_EQ(formular().beschreibung, text) << wo;
        EXPECT_EQ(fenster->zaehler->position, n) << wo;
    }
    // The sources are UTF-8, while the keyboard and the screen of the window work in code page
    // 437; umlauts have to be converted first.
    void tippe(std::string_view text) { anzeige.text(utf8ZuCp437(text)); }
    // Replaces the text of the focused input line.
    void ersetzeFeld(uint16_t hotkey, std::string_view text) {
        anzeige.taste(hotkey);  // selects the whole text
        // Deletes the selected text in its own step, so that an empty replacement really empties
        // the field instead of leaving the old value.
        anzeige.taste(kbBack);
        tippe(text);
    }

    // Members are destroyed in reverse order, so the directory outlives the set and the window
    // that use files in it.
    ty_TestVerzeichnis verzeichnis{"tagmerk_gedenkfenster"};
    ty_FesteAntwort antwort{true};
    // Shared with the window, which looks here for a pending error; a test can set one while the
    // window is running.
    ty_Fehlerspeicher fehler;
    std::unique_ptr<ty_Gedenkdatei> datei;
    std::unique_ptr<ty_Gedenkfenster> fenster;
    // The day the form proposes on the blank record, handed to each window that laufe builds.
    ty_Vorgabetag vorgabe;
};

TEST_F(Gedenkfenster, LeererSatzZeigtDieLeerstelleMitGesperrtenBefehlen) {
    vorgabe = {15, 7};
    // Shows that the queued check was reached at all; without it, a window that closed too early
    // would let the test pass with nothing checked.
    bool geprueft = false;
    laufe([&] {
        dann([&] {
            geprueft = true;
            EXPECT_EQ(fenster->dataSize(), datensatzLaenge);
            EXPECT_EQ(zaehlertext(), " Keine Einträge ");
            for (uint16_t befehl : {cmWeiter, cmZurueck, cmLoeschen, cmErsetzen})
                EXPECT_FALSE(TView::commandEnabled(befehl)) << befehl;
            EXPECT_TRUE(TView::commandEnabled(cmEinfuegen));
            EXPECT_TRUE(zeigt("Gedenktage"));
            EXPECT_TRUE(zeigt("Keine Einträge")) << anzeige.bildUtf8();
            const ty_Gedenktag e = formular();
            EXPECT_EQ(e.vonJahr, 3);
            EXPECT_EQ(e.bisJahr, letztesJahrDesBereichs);
            // The day last shown, not day 0.
            EXPECT_EQ(e.tag, 15);
            EXPECT_EQ(e.monat, 7);
        });
        // The set is empty, so the blank record is place 1, and the window has nowhere to go from
        // it.
        anzeige.taste(kbAltW);  // disabled: nothing moves
        dann([&] { EXPECT_EQ(fenster->zaehler->position, 1); });
        anzeige.taste(kbEsc);
    });
    EXPECT_TRUE(geprueft);
}

TEST_F(Gedenkfenster, ZaehlerHinterDemLetztenInAnderenFarben) {
    trageEin({{5, 5, "Mai"}});
    // Both are kept outside the queued checks because the second check compares its row with what
    // the first one found.
    int zeile = -1;
    std::string normal;
    laufe([&] {
        dann([&] {
            // Looks for the counter's row instead of assuming it; zeile stays -1 if the text is
            // not on the screen, and the ASSERT then ends this check before the row is used.
            for (int y = 0; y < 25; ++y)
                if (anzeige.zeileUtf8(y).find("Eintrag Nr. 1 von 1") != std::string::npos) zeile = y;
            ASSERT_GE(zeile, 0);
            normal = anzeige.attribute(zeile);
            EXPECT_TRUE(TView::commandEnabled(cmWeiter));
            EXPECT_FALSE(TView::commandEnabled(cmZurueck));
        });
        anzeige.taste(kbAltW);
        dann([&] {
            EXPECT_NE(anzeige.zeileUtf8(zeile).find("Eintrag Nr. 2 von 1"), std::string::npos);
            // The same row is compared with its colours from before the step, so the test depends
            // on no particular colour value.
            EXPECT_NE(anzeige.attribute(zeile), normal);
            EXPECT_FALSE(TView::commandEnabled(cmWeiter));
            EXPECT_FALSE(TView::commandEnabled(cmLoeschen));
            EXPECT_TRUE(TView::commandEnabled(cmZurueck));
        });
        anzeige.taste(kbEsc);
    });
}

TEST_F(Gedenkfenster, WeiterUndZurueckInKalenderordnung) {
    // Inserted out of order on purpose: 1.3. has to come first, and the two entries of 5.5. have
    // to keep their order of insertion.
    trageEin({{5, 5, "Erster am 5.5."}, {1, 3, "Erster März"}, {5, 5, "Zweiter am 5.5."}});
    laufe([&] {
        dann([&] {
            erwarte("Erster März", 1, "Start");
            EXPECT_EQ(formular().tag, 1);
            EXPECT_EQ(formular().monat, 3);
            // The list counts from 0, so March, month 3, is item 2.
            EXPECT_EQ(fenster->namenliste->focused, 2);  // "März"
        });
        anzeige.taste(kbAltW);
        dann([&] { erwarte("Erster am 5.5.", 2, "Weiter"); });
        anzeige.taste(kbAltW);
        dann([&] {
            erwarte("Zweiter am 5.5.", 3, "Weiter 2");
            // The number counts the entries within one day, not within the set: this is place 3,
            // but the second entry of 5.5.
            EXPECT_EQ(formular().nummer, 2);
            EXPECT_TRUE(zeigt("   2. Eintrag zu diesem Tag"));
        });
        anzeige.taste(kbAltW);
        dann([&] {
            erwarte("", 4, "Leerstelle");
            EXPECT_EQ(zaehlertext(), " Eintrag Nr. ~4~ von 3 ");
        });
        anzeige.taste(kbAltZ);
        dann([&] { erwarte("Zweiter am 5.5.", 3, "Zurück von der Leerstelle"); });
        // Two steps from place 3 lead to place 1.
        anzeige.taste(kbAltZ);
        anzeige.taste(kbAltZ);
        dann([&] { erwarte("Erster März", 1, "Zurück zum Anfang"); });
        anzeige.taste(kbEsc);
    });
}

TEST_F(Gedenkfenster, EinfuegenAufDerLeerstelleSpeichertAlleFelder) {
    trageEin({{24, 12, "Heiligabend"}});
    laufe([&] {
        // With a single entry, one step forward already reaches the blank record, so Einfügen
        // starts from an empty form.
        anzeige.taste(kbAltW);  // the blank record
        ersetzeFeld(kbAltT, "30");
        ersetzeFeld(kbAltM, "11");
        ersetzeFeld(kbAltB, "Geburtstag von Tante Wilma");
        ersetzeFeld(kbAltV, "7");
        ersetzeFeld(kbAltA, "1920");
        anzeige.taste(kbAltU);
        anzeige.taste(kbDown);   // Geburtstag
        anzeige.taste(kbEnter);  // the default button: Einfügen
        dann([&] {
            // The last entry in calendar order is shown.
            erwarte("Heiligabend", 2, "nach dem Einfügen");
            EXPECT_EQ(datei->anzahl(), 2);
        });
        anzeige.taste(kbEsc);
    });
    // Opening the set again makes the following checks read what was stored in the files, not what
    // the window left in memory. 30.11. sorts before 24.12., so the new entry is now the first.
    oeffneNeu();
    ASSERT_EQ(inhalt(), (std::vector<std::string>{"Geburtstag von Tante Wilma", "Heiligabend"}));
    datei->geheZumAnfang();
    const ty_Gedenktag& e = datei->aktuell();
    EXPECT_EQ(e.tag, 30);
    EXPECT_EQ(e.monat, 11);
    EXPECT_EQ(e.nummer, 1);
    EXPECT_EQ(e.vorausTage, 7);
    EXPECT_EQ(e.vonJahr, 1920);
    EXPECT_EQ(e.bisJahr, letztesJahrDesBereichs);
    EXPECT_EQ(e.bedeutung, bdGeburtstag);
    EXPECT_EQ(e.bereich, brAllgemein);
}

// A new user's first entry into an empty set, by typing and Tab alone: the window opens with
// the day field focused, the typed day is shown in full, a digit typed on the month names goes
// on to the month field, and Enter inserts.
TEST_F(Gedenkfenster, ErsterEintragImLeerenSatzNurMitTasten) {
    std::string tagfeld;
    laufe([&] {
        tippe("30");
        dann([&] {
            // The field's place on the screen is worked out from the view. The raw row has one
            // byte per column, so the column can serve as string index; in UTF-8 an umlaut or
            // frame character to the left would shift it.
            const TPoint p = fenster->erstesFeld->makeGlobal({0, 0});
            tagfeld = anzeige.zeile(std::size_t(p.y)).substr(std::size_t(p.x), 4);
        });
        anzeige.taste(kbTab);  // the month names
        tippe("11");
        anzeige.taste(kbTab);
        tippe("Tante Wilma");
        anzeige.taste(kbEnter);
        dann([&] {
            erwarte("Tante Wilma", 1, "nach dem Einfügen");
            EXPECT_TRUE(zeigt("Eintrag Nr. 1 von 1"));
        });
        anzeige.taste(kbEsc);
    });
    // The field is four columns wide and keeps a blank on either side of the two digits; both
    // digits have to be visible after typing.
    EXPECT_EQ(tagfeld, " 30 ");
    oeffneNeu();
    ASSERT_EQ(inhalt(), (std::vector<std::string>{"Tante Wilma"}));
    datei->geheZumAnfang();
    EXPECT_EQ(datei->aktuell().tag, 30);
    EXPECT_EQ(datei->aktuell().monat, 11);
}

// 1.7. goes between the two entries. The window still shows August, but its place moves from 2 to
// 3, so the counter has to follow the entry and not keep its old number.
TEST_F(Gedenkfenster, EinfuegenVorDemGezeigtenBerichtigtDessenNummer) {
    trageEin({{1, 6, "Juni"}, {1, 8, "August"}});
    laufe([&] {
        anzeige.taste(kbAltW);  // August, 2 of 2
        ersetzeFeld(kbAltT, "1");
        ersetzeFeld(kbAltM, "7");
        ersetzeFeld(kbAltB, "Juli");
        anzeige.taste(kbAltE);
        dann([&] {
            erwarte("August", 3, "der Gezeigte bleibt");
            EXPECT_EQ(datei->anzahl(), 3);
        });
        anzeige.taste(kbEsc);
    });
    EXPECT_EQ(inhalt(), (std::vector<std::string>{"Juni", "Juli", "August"}));
}

// A field that fails its validator refuses the insertion with the validator's message; the
// set stays as it was and the form keeps what was typed.
TEST_F(Gedenkfenster, UngueltigesFeldVerhindertDasEinfuegen) {
    struct Fall {
        const char* name;
        uint16_t feld;
        const char* wert;
    };
    // Each case overwrites one field of an otherwise valid form for 3.4., so the refusal can come
    // from that field alone. Month 13 is refused here because the form is set to the Gregorian
    // calendar.
    const Fall faelle[] = {
        {"Tag 0", kbAltT, "0"},  {"Tag 32", kbAltT, "32"},     {"Monat 13 gregorianisch", kbAltM, "13"},
        {"Jahr 2", kbAltJ, "2"}, {"Vorlauf leer", kbAltV, ""},
    };
    for (const Fall& fall : faelle) {
        bool meldung = false;
        laufe([&] {
            ersetzeFeld(kbAltT, "3");
            ersetzeFeld(kbAltM, "4");
            ersetzeFeld(kbAltB, "Bleibt im Formular");
            ersetzeFeld(fall.feld, fall.wert);
            anzeige.taste(kbAltE);
            // Runs while the message box is open; the Enter after it goes to the box, and the next
            // check sees the window again.
            dann([&] { meldung = zeigt("Wert liegt nicht im Bereich"); });
            anzeige.taste(kbEnter);  // closes the message
            dann([&] {
                EXPECT_EQ(datei->anzahl(), 0) << fall.name;
                EXPECT_EQ(formular().beschreibung, "Bleibt im Formular") << fall.name;
            });
            anzeige.taste(kbEsc);
        });
        EXPECT_TRUE(meldung) << fall.name << "\n";
    }
}

// A day the month has in no year is refused with the date dialog's message naming the field; a
// day only some years have is taken.
TEST_F(Gedenkfenster, TagDenDerMonatNieHatWirdAbgewiesen) {
    struct Fall {
        const char* tag;
        const char* monat;
        bool juedisch;
        bool gueltig;
    };
    // 29.2. needs a leap year and 30 Marcheschwan, the Jewish 30.2., is missing in some years, yet
    // both are accepted; 30.2. and 31.4. of the Gregorian calendar and day 30 of the Jewish month
    // 13 occur in no year.
    const Fall faelle[] = {
        {"30", "2", false, false}, {"31", "4", false, false}, {"30", "13", true, false},
        {"29", "2", false, true},  {"30", "2", true, true},   {"30", "6", true, true},
    };
    for (const Fall& f : faelle) {
        const std::string wo = std::string(f.tag) + "." + f.monat + (f.juedisch ? " jüdisch" : "");
        bool meldung = false;
        // Taken anew for each case because the cases share one set: the three valid ones stay in
        // it, so the count grows from 0 to 3.
        const int32_t vorher = datei->anzahl();
        laufe([&] {
            ersetzeFeld(kbAltT, f.tag);
            if (f.juedisch) {
                anzeige.taste(kbAltI);
                anzeige.taste(kbRight);  // Jüd.
            }
            ersetzeFeld(kbAltM, f.monat);
            ersetzeFeld(kbAltB, wo);
            anzeige.taste(kbAltE);
            dann([&] { meldung = zeigt("Feld \"Tag\":"); });
            // Without a message box this Enter would reach the window and press its default
            // button, Einfügen, a second time.
            if (!f.gueltig) anzeige.taste(kbEnter);  // closes the message
            anzeige.taste(kbEsc);
        });
        EXPECT_EQ(meldung, !f.gueltig) << wo << "\n" << anzeige.bildUtf8();
        EXPECT_EQ(datei->anzahl(), vorher + (f.gueltig ? 1 : 0)) << wo;
    }
}

// The same month 13 that the Gregorian calendar refuses is accepted after the switch to the Jewish
// one, where the window names it WeAdar.
TEST_F(Gedenkfenster, DreizehnterMonatNurImJuedischenBereich) {
    laufe([&] {
        ersetzeFeld(kbAltT, "14");
        anzeige.taste(kbAltI);
        anzeige.taste(kbRight);  // Jüd.
        ersetzeFeld(kbAltM, "13");
        ersetzeFeld(kbAltB, "Purim im WeAdar");
        anzeige.taste(kbAltE);
        dann([&] {
            EXPECT_EQ(datei->anzahl(), 1);
            erwarte("Purim im WeAdar", 1, "eingefügt");
            EXPECT_TRUE(zeigt("WeAdar"));
        });
        anzeige.taste(kbEsc);
    });
    datei->geheZumAnfang();
    EXPECT_EQ(datei->aktuell().monat, 13);
    EXPECT_EQ(datei->aktuell().bereich, brJuedisch);
}

// The note follows the form as it is typed; the rule chosen with "Jahrestage" is the set's,
// shown in the window and committed with the set.
TEST_F(Gedenkfenster, HinweisUndJahrestagsregelDesSatzes) {
    laufe([&] {
        dann([&] { EXPECT_TRUE(zeigt("Jahrestage in Jahren ohne ihren Tag: wie gefeiert")); });
        ersetzeFeld(kbAltT, "30");
        anzeige.taste(kbAltI);
        anzeige.taste(kbRight);  // Jüd.
        ersetzeFeld(kbAltM, "2");
        dann([&] { EXPECT_TRUE(zeigt("Hinweis: wird in Jahren ohne 30. Marcheschwan am 1. Kislev angezeigt.")); });
        // Marcheschwan has a 29th day in any year, so the note has to vanish as soon as the field
        // changes, without a command.
        ersetzeFeld(kbAltT, "29");
        dann([&] { EXPECT_FALSE(zeigt("Hinweis:")); });
        ersetzeFeld(kbAltB, "Tante");
        ersetzeFeld(kbAltT, "30");
        anzeige.taste(kbAltG);
        dann([&] { EXPECT_TRUE(zeigt("(•) wie gefeiert (Geburtstage)")); });
        // Three steps down from the first rule, "wie gefeiert", reach "nur genau am Tag"; the note
        // for 30 Marcheschwan then changes from a substitute day to none.
        anzeige.taste(kbDown);
        anzeige.taste(kbDown);
        anzeige.taste(kbDown);
        anzeige.taste(kbEnter);
        dann([&] {
            EXPECT_TRUE(zeigt("Jahrestage in Jahren ohne ihren Tag: nur genau am Tag"));
            EXPECT_TRUE(zeigt("Hinweis: wird in Jahren ohne 30. Marcheschwan nicht angezeigt."));
        });
        // Abbruch keeps the rule.
        anzeige.taste(kbAltG);
        anzeige.taste(kbUp);
        anzeige.taste(kbEsc);
        // The first Esc leaves the dialog with the rule unchanged, this one closes the window. No
        // entry was inserted, so the rule has to reach the files without one.
        anzeige.taste(kbEsc);
    });
    EXPECT_EQ(datei->jahrestagsregel(), ty_Jahrestagsregel::genau);
    oeffneNeu();
    EXPECT_EQ(datei->jahrestagsregel(), ty_Jahrestagsregel::genau);
}

TEST_F(Gedenkfenster, LoeschenNurNachJa) {
    trageEin({{5, 5, "Erster"}, {5, 5, "Zweiter"}, {6, 5, "Dritter"}});
    laufe([&] {
        // The question below still has to name "Erster": it is about the stored entry, not about
        // the text in the form.
        ersetzeFeld(kbAltB, "geändert, aber nicht gespeichert");
        anzeige.taste(kbAltL);
        dann([&] { EXPECT_TRUE(zeigt("Soll der Eintrag \"5.5. Erster\"") && zeigt("gelöscht werden?")); });
        // Esc and the No button are tried one after the other; after both of them the set still
        // has three entries.
        anzeige.taste(kbEsc);
        anzeige.taste(kbAltL);
        anzeige.taste(kbAltN);
        dann([&] { EXPECT_EQ(datei->anzahl(), 3); });
        anzeige.taste(kbAltL);
        anzeige.taste(kbAltJ);
        dann([&] {
            EXPECT_EQ(datei->anzahl(), 2);
            // The next entry moves up to place 1. It was the second of its day and becomes number
            // 1, because the numbers within a day are closed up again.
            erwarte("Zweiter", 1, "der Folgende rückt nach");
            EXPECT_EQ(formular().nummer, 1);
        });
        // Goes on to "Dritter", now place 2 of 2. Nothing follows it, so deleting it leaves the
        // window on the blank record, place 2 of 1.
        anzeige.taste(kbAltW);
        anzeige.taste(kbAltL);
        anzeige.taste(kbAltJ);
        dann([&] {
            erwarte("", 2, "der Letzte gelöscht: Leerstelle");
            EXPECT_EQ(zaehlertext(), " Eintrag Nr. ~2~ von 1 ");
        });
        anzeige.taste(kbEsc);
    });
    EXPECT_EQ(inhalt(), (std::vector<std::string>{"Zweiter"}));
}

// Every confirmed change is on disk when its command returns: a reader in another program sees
// the new, the replaced and the deleted entry while the window is still open.
TEST_F(Gedenkfenster, JedeAenderungIstSofortGespeichert) {
    trageEin({{5, 5, "Erster"}});
    // Opens the same files a second time while the window's set is still open, so it sees what has
    // been written to them and not what is held in memory.
    auto gespeichert = [&] {
        ty_FesteAntwort nein{false};
        auto leser = ty_Gedenkdatei::oeffne("TEST.IDX", "TEST.INH", "TEST.VRS", true, nein);
        std::vector<std::string> texte;
        leser->geheZumAnfang();
        for (int32_t n = 1; n <= leser->anzahl(); ++n, leser->naechster())
            texte.push_back(leser->aktuell().beschreibung);
        return texte;
    };
    laufe([&] {
        // From the blank record, 6.5. becomes the last entry and is shown after the insertion, so
        // the replacement and the deletion that follow both act on it.
        anzeige.taste(kbAltW);
        ersetzeFeld(kbAltT, "6");
        ersetzeFeld(kbAltM, "5");
        ersetzeFeld(kbAltB, "Neu");
        anzeige.taste(kbAltE);
        dann([&] { EXPECT_EQ(gespeichert(), (std::vector<std::string>{"Erster", "Neu"})); });
        ersetzeFeld(kbAltB, "Ersetzt");
        anzeige.taste(kbAltR);
        anzeige.taste(kbAltJ);
        dann([&] { EXPECT_EQ(gespeichert(), (std::vector<std::string>{"Erster", "Ersetzt"})); });
        anzeige.taste(kbAltL);
        anzeige.taste(kbAltJ);
        dann([&] { EXPECT_EQ(gespeichert(), (std::vector<std::string>{"Erster"})); });
        anzeige.taste(kbEsc);
    });
}

TEST_F(Gedenkfenster, ErsetzenTauschtDenGezeigtenEintrag) {
    trageEin({{5, 5, "Alt"}, {9, 9, "Später"}});
    bool frage = false;
    laufe([&] {
        ersetzeFeld(kbAltB, "Neu");
        ersetzeFeld(kbAltT, "7");
        anzeige.taste(kbAltR);
        // The question names the stored entry, 5.5. "Alt", although the form already holds 7 and
        // "Neu". It is searched for in two parts because the box breaks the sentence into lines.
        dann([&] { frage = zeigt("Soll der Eintrag \"5.5. Alt\" ersetzt") && zeigt("werden?"); });
        anzeige.taste(kbAltJ);
        // Still two entries: the old one went when the new one came. With 7.5. the replacement
        // stays ahead of 9.9.
        dann([&] { EXPECT_EQ(datei->anzahl(), 2); });
        anzeige.taste(kbEsc);
    });
    EXPECT_TRUE(frage);
    EXPECT_EQ(inhalt(), (std::vector<std::string>{"Neu", "Später"}));
    datei->geheZumAnfang();
    EXPECT_EQ(datei->aktuell().tag, 7);
}

TEST_F(Gedenkfenster, ErsetzenMitUngueltigemFeldLoeschtNichts) {
    trageEin({{5, 5, "Bleibt"}});
    laufe([&] {
        // An empty day fails the validator, and that happens before the question, so the stored
        // entry is never at risk of being deleted without a replacement.
        ersetzeFeld(kbAltT, "");
        anzeige.taste(kbAltR);
        anzeige.taste(kbEnter);  // the validator's message
        dann([&] { EXPECT_FALSE(zeigt("ersetzt werden?")); });
        anzeige.taste(kbEsc);
    });
    EXPECT_EQ(inhalt(), (std::vector<std::string>{"Bleibt"}));
}

TEST_F(Gedenkfenster, AbgelaufeneEintraegeVerschwindenBeimZeigen) {
    // Removal takes both the mark and a last year before 2026. The entry of 3.3. ended in 2000 but
    // is not marked, and the one of 4.4. is marked but ends in 2026 itself, so both stay.
    trageEin({{1, 1, "Neujahr"},
              {2, 2, "Abgelaufen", 1, 2020},
              {2, 2, "Auch abgelaufen", 1, 2025},
              {3, 3, "Bleibt: nicht zum Löschen markiert", 0, 2000},
              {4, 4, "Bleibt: läuft dieses Jahr noch", 1, diesesJahr}});
    laufe([&] {
        // One step from place 1 meets both expired entries, removes them without asking and stops
        // at the next one, which has become place 2; of five entries three are left.
        anzeige.taste(kbAltW);
        dann([&] {
            erwarte("Bleibt: nicht zum Löschen markiert", 2, "beide Abgelaufenen übersprungen");
            EXPECT_EQ(datei->anzahl(), 3);
            EXPECT_FALSE(zeigt("gelöscht werden?"));
        });
        anzeige.taste(kbAltW);
        dann([&] { erwarte("Bleibt: läuft dieses Jahr noch", 3, "im letzten Jahr"); });
        anzeige.taste(kbEsc);
    });
}

TEST_F(Gedenkfenster, AbgelaufenerErsterWirdSchonBeimOeffnenEntfernt) {
    // The check runs before any key is pressed, so the removal has to happen on opening; the
    // second entry is then place 1 of 1.
    trageEin({{1, 1, "Abgelaufen", 1, 1999}, {2, 1, "Zweiter"}});
    laufe([&] {
        dann([&] {
            erwarte("Zweiter", 1, "Start");
            EXPECT_EQ(zaehlertext(), " Eintrag Nr. ~1~ von 1 ");
        });
        anzeige.taste(kbEsc);
    });
}

// Inserting an entry that would be removed the moment it is shown is refused with a message;
// the form keeps it for a correction.
TEST_F(Gedenkfenster, AbgelaufenerNeuerEintragWirdNichtEingefuegt) {
    bool meldung = false;
    laufe([&] {
        ersetzeFeld(kbAltT, "1");
        ersetzeFeld(kbAltM, "2");
        ersetzeFeld(kbAltB, "Schon vorbei");
        // The last year 2000 lies before 2026, but that alone does not make the entry expired; the
        // mark set with the next key is needed as well.
        ersetzeFeld(kbAltJ, "2000");
        anzeige.taste(kbAltD);
        anzeige.taste(kbAltE);
        dann([&] { meldung = zeigt("Der Eintrag ist abgelaufen"); });
        anzeige.taste(kbEnter);
        dann([&] {
            EXPECT_EQ(datei->anzahl(), 0);
            EXPECT_EQ(formular().beschreibung, "Schon vorbei");
        });
        anzeige.taste(kbEsc);
    });
    EXPECT_TRUE(meldung);
}

TEST_F(Gedenkfenster, DatumssucheVorwaertsUndRueckwaerts) {
    trageEin({{1, 2, "Februar"}, {10, 5, "Mai"}, {10, 5, "Mai 2"}, {3, 9, "September"}});
    struct Fall {
        const char* name;
        int weiter;  // steps before the search
        const char* tag;
        const char* monat;
        const char* gefunden;
        int32_t n;
    };
    // The window starts at place 1 plus weiter. Searching ahead takes the first entry on or after
    // the day: 1.4. finds "Mai". Searching back takes the last one on or before it: from place 4,
    // 10.5. finds "Mai 2" and 1.4. finds "Februar". From the blank record the search runs forward,
    // so 2.9. finds 3.9.
    const Fall faelle[] = {
        {"vorwärts auf den nächsten Tag", 0, "1", "4", "Mai", 2},
        {"vorwärts genau", 0, "10", "5", "Mai", 2},
        {"rückwärts genau", 3, "10", "5", "Mai 2", 3},
        {"rückwärts ohne Eintrag bis zum ersten", 3, "1", "4", "Februar", 1},
        {"von der Leerstelle vorwärts", 4, "2", "9", "September", 4},
        {"hinter allen: der letzte, nicht die Leerstelle", 1, "31", "12", "September", 4},
    };
    for (const Fall& fall : faelle) {
        laufe([&] {
            for (int i = 0; i < fall.weiter; ++i) anzeige.taste(kbAltW);
            ersetzeFeld(kbAltT, fall.tag);
            ersetzeFeld(kbAltM, fall.monat);
            // With an empty description the day is all there is to search for, and the window does
            // not ask which search is meant.
            ersetzeFeld(kbAltB, "");
            anzeige.taste(kbAltS);
            dann([&] { erwarte(fall.gefunden, fall.n, fall.name); });
            anzeige.taste(kbEsc);
        });
    }
}

TEST_F(Gedenkfenster, DatumssucheImLeerenSatzBleibtAufDerLeerstelle) {
    laufe([&] {
        ersetzeFeld(kbAltT, "5");
        ersetzeFeld(kbAltM, "5");
        anzeige.taste(kbAltS);
        dann([&] {
            // Place 1 of an empty set is the blank record; the search has no entry to go to and
            // leaves the window there.
            erwarte("", 1, "leerer Satz");
            EXPECT_EQ(zaehlertext(), " Keine Einträge ");
        });
        anzeige.taste(kbEsc);
    });
}

TEST_F(Gedenkfenster, TextsucheAbAnfangUndFehlschlag) {
    trageEin({{1, 2, "Lichtmess"}, {10, 5, "Tante Wilma"}, {3, 9, "Onkel Fritz"}});
    laufe([&] {
        anzeige.taste(kbAltW);
        anzeige.taste(kbAltW);  // Onkel Fritz, 3
        // An empty day rules out the search by date. The text search then runs from the start of
        // the set, so it finds place 2 although the window stands on 3.
        ersetzeFeld(kbAltT, "");
        ersetzeFeld(kbAltB, "Wilma");
        anzeige.taste(kbAltS);
        dann([&] {
            erwarte("Tante Wilma", 2, "gefunden");
            EXPECT_EQ(fenster->suchText, "Wilma");
        });
        // The form was refilled from the entry that was found, so the day is back and has to be
        // emptied again.
        ersetzeFeld(kbAltT, "");
        ersetzeFeld(kbAltB, "wilma");  // the test is case-sensitive
        anzeige.taste(kbAltS);
        dann([&] { EXPECT_TRUE(zeigt("Der gesuchte Text kommt nicht vor.")); });
        anzeige.taste(kbEnter);
        dann([&] {
            erwarte("Tante Wilma", 2, "bleibt, wo es war");
            // The remembered text is kept after a hit and dropped after a failure, so a text that
            // was not found is not offered again.
            EXPECT_EQ(fenster->suchText, "");
        });
        // The window still works from the restored place.
        anzeige.taste(kbAltW);
        dann([&] { erwarte("Onkel Fritz", 3, "weiter nach dem Fehlschlag"); });
        anzeige.taste(kbEsc);
    });
}

TEST_F(Gedenkfenster, LeererTagUndLeererTextFindenNichts) {
    trageEin({{1, 2, "Eins"}, {2, 2, "Zwei"}});
    bool meldung = false;
    laufe([&] {
        anzeige.taste(kbAltW);
        anzeige.taste(kbAltW);  // the blank record
        ersetzeFeld(kbAltT, "");
        anzeige.taste(kbAltS);
        dann([&] { meldung = zeigt("Der gesuchte Text kommt nicht vor."); });
        anzeige.taste(kbEnter);
        // The failed search gives back the place it started from, even the blank record, which is
        // place 3 behind two entries.
        dann([&] { erwarte("", 3, "zurück auf der Leerstelle"); });
        anzeige.taste(kbAltZ);
        dann([&] { erwarte("Zwei", 2, "zurück nach dem Fehlschlag"); });
        anzeige.taste(kbEsc);
    });
    EXPECT_TRUE(meldung);
}

// With /english the search question has the standard dialogs' English title and buttons.
TEST_F(Gedenkfenster, SuchfrageAufEnglisch) {
    trageEin({{1, 3, "Wilma"}});
    // The language is a setting of the whole program, so it is switched back below; otherwise
    // later tests would look for German texts and find English ones.
    setzeEnglisch(true);
    bool englisch = false;
    laufe([&] {
        // The form now has both a day and a text, which is what makes the window ask for the kind
        // of search.
        ersetzeFeld(kbAltB, "Wilma");
        anzeige.taste(kbAltS);
        dann([&] { englisch = zeigt("Question") && zeigt("Cancel") && zeigt("Help") && !zeigt("Abbruch"); });
        anzeige.taste(kbEsc);
        anzeige.taste(kbEsc);
    });
    setzeEnglisch(false);
    EXPECT_TRUE(englisch);
}

TEST_F(Gedenkfenster, SuchartFrageUndTextAbDatum) {
    trageEin({{1, 3, "Wilma früh"}, {5, 5, "Mai"}, {6, 6, "Wilma spät"}});
    laufe([&] {
        ersetzeFeld(kbAltT, "2");
        ersetzeFeld(kbAltM, "3");
        ersetzeFeld(kbAltB, "Wilma");
        anzeige.taste(kbAltS);
        dann([&] {
            EXPECT_TRUE(zeigt("Wonach soll gesucht werden?"));
            EXPECT_TRUE(zeigt("Datum 2.3."));
            EXPECT_TRUE(zeigt("Text ab Anfang: \"Wilma\""));
            EXPECT_TRUE(zeigt("Text ab Datum : \"Wilma\""));
        });
        // The search from 2.3. passes over "Wilma früh" of 1.3. and reaches the entry of 6.6.
        anzeige.taste(kbEnter);  // the last item: text from the date
        dann([&] { erwarte("Wilma spät", 3, "Text ab Datum"); });
        // The earlier search text is offered as a fourth item, selected.
        ersetzeFeld(kbAltB, "Mai");
        anzeige.taste(kbAltS);
        dann([&] { EXPECT_TRUE(zeigt("Text ab Datum : \"Wilma\"")); });
        // One up from the fourth item selects the third, the search for the text now in the form.
        anzeige.taste(kbUp);
        anzeige.taste(kbEnter);  // "Mai" behind 6.6.: none
        dann([&] { EXPECT_TRUE(zeigt("Der gesuchte Text kommt nicht vor.")); });
        anzeige.taste(kbEnter);
        dann([&] { erwarte("Wilma spät", 3, "nach dem Fehlschlag"); });
        ersetzeFeld(kbAltB, "Wilma");
        anzeige.taste(kbAltS);
        anzeige.taste(kbEsc);  // cancelled: nothing is searched, the form is refreshed
        dann([&] { erwarte("Wilma spät", 3, "abgebrochen"); });
        anzeige.taste(kbEsc);
    });
}

TEST_F(Gedenkfenster, SuchartDatumUndTextAbAnfang) {
    trageEin({{1, 3, "Wilma früh"}, {5, 5, "Mai"}, {6, 6, "Wilma spät"}});
    struct Fall {
        const char* name;
        // The last of the three items is selected at first, so two steps up reach the date and one
        // step reaches the text from the start.
        int hoch;  // items up from the last one
        const char* gefunden;
        int32_t n;
    };
    // The two searches have to part: 4.5. leads on to "Mai" at place 2, while the text from the
    // start finds "Wilma früh", which lies before that date.
    const Fall faelle[] = {{"Datum", 2, "Mai", 2}, {"Text ab Anfang", 1, "Wilma früh", 1}};
    for (const Fall& fall : faelle) {
        laufe([&] {
            ersetzeFeld(kbAltT, "4");
            ersetzeFeld(kbAltM, "5");
            ersetzeFeld(kbAltB, "Wilma");
            anzeige.taste(kbAltS);
            for (int i = 0; i < fall.hoch; ++i) anzeige.taste(kbUp);
            anzeige.text(" ");  // selecting the item is the same as OK
            dann([&] { erwarte(fall.gefunden, fall.n, fall.name); });
            anzeige.taste(kbEsc);
        });
    }
}

TEST_F(Gedenkfenster, AnstehenderFehlerSchliesstDasFenster) {
    trageEin({{5, 5, "Mai"}});
    const uint16_t ende = laufe([&] {
        // The error appears while the window is open. The next command then ends the window
        // instead of stepping, so the position stays 1 where Alt-W would otherwise have made it 2.
        dann([&] { fehler.setzeFehler(120, "", ""); });
        anzeige.taste(kbAltW);
        // Nothing more is queued: a window that did not close would run out of events.
    });
    EXPECT_EQ(ende, cmCancel);
    EXPECT_EQ(fenster->zaehler->position, 1);
}

TEST(Gedenksuche, FragenKuerzenDenTextUndBietenDenLetztenAn) {
    ty_Gedenktag schluessel(2, 3, 0);
    // 62 characters; the questions show 61 of them, so the "b" remains and the "c" is cut off.
    schluessel.beschreibung = std::string(60, 'a') + "bc";
    const auto texte = [](const std::vector<ty_Suchfrage>& fragen) {
        std::vector<std::string> t;
        for (const auto& f : fragen) t.push_back(f.text);
        return t;
    };
    const std::string gekuerzt = "\"" + std::string(60, 'a') + "b\"";
    const std::vector<std::string> drei = {"Datum 2.3.", "Text ab Anfang: " + gekuerzt, "Text ab Datum : " + gekuerzt};
    EXPECT_EQ(texte(gibSuchfragen(schluessel, "")), drei);
    // A last text equal to the present one adds no fourth question; a different one, as below,
    // does.
    EXPECT_EQ(texte(gibSuchfragen(schluessel, schluessel.beschreibung)), drei);
    const auto vier = gibSuchfragen(schluessel, "Wilma");
    ASSERT_EQ(vier.size(), 4u);
    EXPECT_EQ(vier[3].text, "Text ab Datum : \"Wilma\"");
    EXPECT_EQ(vier[3].art, ty_Suchart::letzterTextAbDatum);
}

TEST(Gedenkzaehler, StromHinUndZurueck) {
    const int32_t gesamt = 7;
    ty_Zaehler zaehler(TRect(35, 22, 60, 23), "Eintrag", &gesamt);
    // A negative position shows that the sign survives the stream: -3 is raised to -2, and -2 has
    // to come back.
    zaehler.setzePosition(-3);
    zaehler.erhoehe();
    TMemoryStream strom;
    zaehler.store(strom);
    // Writing leaves the stream at its end, so it has to be set back before the counter can be
    // read from it.
    strom.setzePosition(0);
    ty_Zaehler geladen(strom);
    ASSERT_TRUE(strom.ok());
    EXPECT_EQ(geladen.gibPosition(), -2);
    EXPECT_EQ(geladen.titel, "Eintrag");
    EXPECT_EQ(geladen.getBounds().a.x, 35);
    EXPECT_EQ(geladen.getBounds().b.y, 23);
}

}  // namespace
