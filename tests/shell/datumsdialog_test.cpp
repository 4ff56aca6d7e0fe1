// The date dialog on the memory driver: loading the record, the linked name list, number field
// and kind buttons, the digit handed on from the list, and the order of validation on closing.
#include "shell/datumsdialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "rahmenumgebung.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"

namespace {

class Datumsdialog : public ty_Bildschirmtest {
protected:
    void TearDown() override {
        dialog.reset();
        ty_Bildschirmtest::TearDown();
    }

    // Queues `schritte` behind the loading of the record, then runs the dialog on it.
    uint16_t laufe(int16_t modus, ty_Datumseingabe& satz, const std::function<void()>& schritte) {
        // Has to exist before `schritte` runs, since the steps refer to it. It stays alive after
        // the run, and a further call within the same test replaces it.
        dialog = std::make_unique<ty_Datumsdialog>(modus);
        schritte();
        return fuehreDatumsdialogAus(*dialog, satz);
    }

    // Runs `pruefe` once the queue reaches it (the screen then shows what came before).
    void dann(std::function<void()> pruefe) { anzeige.aktion(std::move(pruefe)); }
    bool zeigt(std::string_view utf8) const { return anzeige.enthaelt(utf8ZuCp437(utf8)); }

    // The parameter names fit dmDatum. In dmBedingung the same members carry the first field, the
    // third field and the entry number, in this order.
    static ty_Datumseingabe satz(int32_t tag, int32_t monat, int32_t jahr, int16_t art) {
        ty_Datumseingabe s;
        s.Init(tag, monat, jahr);
        s.art = art;
        return s;
    }

    std::unique_ptr<ty_Datumsdialog> dialog;
};

TEST_F(Datumsdialog, LaedtDenSatzInDieFelderUndDieListeFolgt) {
    auto s = satz(15, 7, 5750, 1);
    // Expectations inside a queued step that is never reached would pass unnoticed; the flag
    // proves that the step ran.
    bool geprueft = false;
    const uint16_t ende = laufe(dmDatum, s, [&] {
        dann([&] {
            geprueft = true;
            EXPECT_TRUE(zeigt("Welches Datum soll ich anzeigen?"));
            EXPECT_EQ(dialog->erstesFeld->text(), "15");
            EXPECT_EQ(dialog->nummernfeld->text(), "7");
            EXPECT_EQ(dialog->drittesFeld->text(), "5750");
            EXPECT_EQ(dialog->namenliste->gibArt(), 1);
            // The list counts from 0 and the number field from 1, so month 7 is entry 6.
            EXPECT_EQ(dialog->namenliste->focused, 6);
            EXPECT_TRUE(zeigt("Nisan")) << anzeige.bildUtf8();
            EXPECT_TRUE(zeigt("WeAdar"));
            EXPECT_EQ(dialog->current, dialog->erstesFeld);
        });
        anzeige.taste(kbEsc);
    });
    EXPECT_TRUE(geprueft);
    EXPECT_EQ(ende, cmCancel);
    EXPECT_EQ(s.tag, 15);
    EXPECT_EQ(s.monat, 7);
    EXPECT_EQ(s.art, 1);
}

// The list starts on the first kind: a number beyond that list must survive until the kind
// buttons switch to a list long enough for it.
TEST_F(Datumsdialog, LetzterEintragLangerListenUeberlebtDasLaden) {
    struct Fall {
        int16_t art;
        int32_t monat;
        const char* name;
    };
    const Fall faelle[] = {{1, 13, "WeAdar"}, {3, 13, "Epagomen"}, {7, 37, "bis VI K.Mar."}, {5, 30, "Vorletzt."}};
    for (const auto& fall : faelle) {
        auto s = satz(1, fall.monat, 2000, fall.art);
        laufe(dmDatum, s, [&] {
            dann([&] {
                EXPECT_EQ(dialog->namenliste->focused, fall.monat - 1) << fall.name;
                EXPECT_EQ(dialog->nummernfeld->text(), std::to_string(fall.monat)) << fall.name;
            });
            anzeige.taste(kbEsc);
        });
    }
}

TEST_F(Datumsdialog, ArtwechselBehaeltDenEintragHoechstensDenLetzten) {
    auto s = satz(1, 13, 5784, 1);
    laufe(dmDatum, s, [&] {
        // Entry 13 does not exist in the list of 12, so the focus falls back to index 11 and the
        // number field follows with 12.
        anzeige.taste(kbAltG);
        dann([&] {
            EXPECT_EQ(dialog->namenliste->gibArt(), 0);
            EXPECT_EQ(dialog->namenliste->focused, 11);
            EXPECT_EQ(dialog->nummernfeld->text(), "12");
            EXPECT_TRUE(zeigt("Dezember"));
            EXPECT_FALSE(zeigt("WeAdar"));
        });
        // This list is long enough for 13 again, but the earlier number is not remembered: index
        // 11 stays.
        anzeige.taste(kbAltR);
        dann([&] {
            EXPECT_EQ(dialog->namenliste->gibArt(), 7);
            EXPECT_EQ(dialog->namenliste->focused, 11);
            EXPECT_TRUE(zeigt("Kal.Ian."));
        });
        anzeige.taste(kbEsc);
    });
}

TEST_F(Datumsdialog, ZifferAufDerListeGehtAnsNummernfeld) {
    auto s = satz(1, 1, 2000, 0);
    laufe(dmDatum, s, [&] {
        anzeige.taste(kbTab);
        dann([&] { EXPECT_EQ(dialog->current, dialog->namenliste); });
        // The list does not take digits itself. The key moves the focus to the number field and
        // arrives there as its text, replacing the 1.
        anzeige.text("7");
        dann([&] {
            EXPECT_EQ(dialog->current, dialog->nummernfeld);
            EXPECT_EQ(dialog->nummernfeld->text(), "7");
            EXPECT_EQ(dialog->namenliste->focused, 0);
        });
        // The list follows when the number field is left, not while typing: its focus is still 0
        // before this key and 6 after it.
        anzeige.taste(kbTab);
        dann([&] {
            EXPECT_EQ(dialog->namenliste->focused, 6);
            EXPECT_EQ(dialog->nummernfeld->text(), "7");
        });
        anzeige.taste(kbEsc);
    });
}

TEST_F(Datumsdialog, ListenfokusSetztDasNummernfeld) {
    auto s = satz(1, 1, 2000, 0);
    laufe(dmDatum, s, [&] {
        anzeige.taste(kbTab);
        anzeige.taste(kbDown);
        anzeige.taste(kbRight);
        dann([&] {
            EXPECT_EQ(dialog->namenliste->focused, 11);
            EXPECT_EQ(dialog->nummernfeld->text(), "12");
        });
        anzeige.taste(kbEsc);
    });
    // The field showed 12 by then, but only closing with OK writes to the record.
    EXPECT_EQ(s.monat, 1);
}

TEST_F(Datumsdialog, OKSchreibtDieWerteZurueck) {
    auto s = satz(1, 1, 2000, 0);
    const uint16_t ende = laufe(dmDatum, s, [&] {
        // The kind is changed first, so the values typed afterwards are checked against kind 5,
        // for which 0 is a valid first field.
        anzeige.taste(kbAltF);
        anzeige.taste(kbAltT);
        anzeige.text("0");
        anzeige.taste(kbAltM);
        anzeige.text("6");
        anzeige.taste(kbAltJ);
        // Moving to a field by its shortcut selects the old text, so typing replaces it: 2000
        // becomes 1522 and not a mixture of both.
        anzeige.text("1522");
        anzeige.taste(kbEnter);
    });
    EXPECT_EQ(ende, cmOK);
    EXPECT_EQ(s.tag, 0);
    EXPECT_EQ(s.monat, 6);
    EXPECT_EQ(s.jahr, 1522);
    EXPECT_EQ(s.art, 5);
}

// One refused input: what is typed into the three fields, and which message and focus must follow.
struct Ablehnung {
    const char* name;
    int16_t modus;
    int16_t art;
    const char* erstes;  // texts typed into the first, the number and the third field
    const char* nummer;
    const char* drittes;
    const char* meldung;  // the beginning of the message, as far as its first line goes
    int feld;             // the field that takes the focus: 1 first, 2 number field, 3 third
};

// Closing checks the third field, then the number field, then the first one; the first field
// that is not valid shows its message and takes the focus.
TEST_F(Datumsdialog, AblehnungZeigtDieMeldungUndFokussiertDasFeld) {
    const Ablehnung faelle[] = {
        {"Reform", dmDatum, 0, "10", "10", "1582", "Dieser Tag entfiel wegen", 1},
        {"Februar", dmDatum, 0, "29", "2", "1900", "So viele Tage hat", 1},
        {"Monat 13", dmDatum, 0, "1", "13", "2000", "Der Wert liegt nicht", 2},
        {"leerer Monat", dmDatum, 0, "1", "", "2000", "Der Wert liegt nicht", 2},
        {"Adar II", dmDatum, 1, "1", "13", "5783", "Den Monat Adar II gibt", 2},
        {"alles falsch", dmDatum, 0, "40", "13", "2", "Da der julianische", 3},
        {"Monat vor Tag", dmDatum, 0, "40", "13", "2000", "Der Wert liegt nicht", 2},
        {"Fastensonntage", dmDatum, 5, "7", "28", "2000", "Es gibt nur 6", 1},
        {"Nr.in Liste", dmBedingung, 0, "1000", "36", "2500", "Wert liegt nicht im", 2},
        {"bis Jahr", dmBedingung, 0, "0", "36", "0", "Nur Jahreszahlen", 3},
        {"Von", dmBedingung, 0, "0", "1", "2500", "Nur Jahreszahlen", 1},
        {"jüdisches Von", dmBedingung, 2, "3700", "1", "5000", "Der julianische Kalender", 1},
    };
    for (const auto& fall : faelle) {
        const bool datum = fall.modus == dmDatum;
        auto s = datum ? satz(1, 1, 2000, fall.art) : satz(1000, 2500, 1, fall.art);
        bool gemeldet = false;
        TView* fokus = nullptr;
        const uint16_t ende = laufe(fall.modus, s, [&] {
            anzeige.taste(datum ? kbAltT : kbAltV);
            anzeige.text(fall.erstes);
            anzeige.taste(datum ? kbAltM : kbAltN);
            anzeige.text(fall.nummer);
            if (*fall.nummer == 0) anzeige.taste(kbDel);
            anzeige.taste(datum ? kbAltJ : kbAltB);
            anzeige.text(fall.drittes);
            anzeige.taste(kbEnter);
            dann([&] { gemeldet = zeigt(fall.meldung); });
            anzeige.taste(kbEnter);
            dann([&] { fokus = dialog->current; });
            anzeige.taste(kbEsc);
        });
        EXPECT_TRUE(gemeldet) << fall.name;
        TView* erwartet = fall.feld == 1   ? static_cast<TView*>(dialog->erstesFeld)
                          : fall.feld == 2 ? static_cast<TView*>(dialog->nummernfeld)
                                           : static_cast<TView*>(dialog->drittesFeld);
        EXPECT_EQ(fokus, erwartet) << fall.name;
        EXPECT_EQ(ende, cmCancel) << fall.name;
    }
}

TEST_F(Datumsdialog, GueltigeEingabenSchliessenDenDialog) {
    struct Fall {
        const char* name;
        int16_t art;
        const char* tag;
        const char* monat;
        const char* jahr;
    };
    const Fall faelle[] = {
        {"letzter Julianischer Tag", 0, "4", "10", "1582"},  {"erster Gregorianischer Tag", 0, "15", "10", "1582"},
        {"Julianisch 10.10.1582", 4, "10", "10", "1582"},    {"Julianisch 29.2.1900", 4, "29", "2", "1900"},
        {"Kislev in 355 Tagen", 1, "30", "3", "5783"},       {"Epagomen im Schaltjahr", 3, "6", "13", "1723"},
        {"bis sextum im Schaltjahr", 7, "20", "37", "2000"},
    };
    // A dialog that refuses stays open and runs out of events.
    for (const auto& fall : faelle) {
        auto s = satz(1, 1, 2000, fall.art);
        const uint16_t ende = laufe(dmDatum, s, [&] {
            anzeige.taste(kbAltT);
            anzeige.text(fall.tag);
            anzeige.taste(kbAltM);
            anzeige.text(fall.monat);
            anzeige.taste(kbAltJ);
            anzeige.text(fall.jahr);
            anzeige.taste(kbEnter);
        });
        EXPECT_EQ(ende, cmOK) << fall.name;
        EXPECT_EQ(s.art, fall.art) << fall.name;
    }
}

TEST_F(Datumsdialog, BedingungsmodusUebertraegtBereichUndEintrag) {
    ty_Datumseingabe s;
    s.Init(1000, 2500, 1);
    const uint16_t ende = laufe(dmBedingung, s, [&] {
        dann([&] {
            EXPECT_TRUE(zeigt("Welche Bedingung soll erfüllt sein?"));
            EXPECT_TRUE(zeigt("22. März"));
            EXPECT_EQ(dialog->erstesFeld->text(), "1000");
            EXPECT_EQ(dialog->drittesFeld->text(), "2500");
        });
        anzeige.taste(kbAltD);
        dann([&] {
            EXPECT_TRUE(zeigt("Dechija Jach"));
            EXPECT_FALSE(zeigt("22. März"));
        });
        anzeige.taste(kbAltN);
        anzeige.text("6");
        // The dechijot count Jewish years.
        anzeige.taste(kbAltV);
        anzeige.text("5 7 00");
        anzeige.taste(kbAltB);
        anzeige.text("13760");
        anzeige.taste(kbEnter);
    });
    EXPECT_EQ(ende, cmOK);
    EXPECT_EQ(s.tag, 5700);
    EXPECT_EQ(s.monat, 13760);
    EXPECT_EQ(s.jahr, 6);
    EXPECT_EQ(s.art, 2);
}

}  // namespace

namespace {

// Every name of every list of both modes shows whole in its column: the cells between the
// column's first cell and its separator hold the longest name.
TEST_F(Datumsdialog, JederNameDerListenPasstInSeineSpalte) {
    for (const int16_t modus : {int16_t(dmDatum), int16_t(dmBedingung)}) {
        dialog = std::make_unique<ty_Datumsdialog>(modus);
        ty_Namenliste& liste = *dialog->namenliste;
        std::size_t laengster = 0;
        for (int art = 0; art < 8; ++art) {
            liste.waehleArt(art);
            // A list of up to ten names has one column for names spelt out.
            const int platz = liste.spaltenBreite() - 2;
            for (int i = 0; i < liste.range; ++i) {
                const std::string name = liste.getText(i, 255);
                laengster = std::max(laengster, name.size());
                EXPECT_LE(int(name.size()), platz) << modus << ": " << cp437ZuUtf8(name);
            }
        }
        EXPECT_GE(laengster, 13u) << "the lists hold names such as Misericordias and Dechija Batutaqafat";
        EXPECT_LE(liste.getBounds().b.x, 34) << "the list stays left of the kind buttons";
    }
}

// A year field refuses a digit beyond the highest year of the input kind with a message instead
// of dropping it, which turned 10000 into 1000; Jewish years take five digits, up to 13760.
TEST_F(Datumsdialog, JahresfeldVerweigertEineZifferZuvielMitMeldung) {
    struct Fall {
        int16_t art;
        const char* eingabe;
        const char* meldung;
        int32_t jahr;
    };
    const Fall faelle[] = {
        {0, "10000", "Nur Jahreszahlen", 1000},
        {1, "137601", "Nur Jahreszahlen", 13760},
    };
    for (const auto& f : faelle) {
        auto s = satz(1, 1, 2000, f.art);
        if (f.art == 1) s = satz(28, 2, 5784, f.art);
        bool gemeldet = false;
        std::string feld;
        const uint16_t ende = laufe(dmDatum, s, [&] {
            anzeige.taste(kbAltJ);
            anzeige.text(f.eingabe);
            dann([&] { gemeldet = zeigt(f.meldung); });
            anzeige.taste(kbEnter);
            dann([&] { feld = dialog->drittesFeld->text(); });
            anzeige.taste(kbEnter);
        });
        EXPECT_TRUE(gemeldet) << f.eingabe;
        EXPECT_EQ(feld, std::string(f.eingabe).substr(0, std::string(f.eingabe).size() - 1));
        EXPECT_EQ(ende, cmOK) << f.eingabe;
        EXPECT_EQ(s.jahr, f.jahr);
    }
}

}  // namespace
