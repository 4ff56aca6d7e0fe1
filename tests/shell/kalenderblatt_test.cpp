// The month sheet in the running program on the memory display: opening it, the calendar
// buttons, cursor moves at the edges of what it shows, marks, the template window for the cursor
// day, three months at 132 columns, storing and loading; and the next and previous day in the
// day windows of the templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "basis/befehle.h"
#include "calendar/datumsgruppe.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "shell/anwendung.h"
#include "shell/datumsdialog.h"
#include "shell/kalenderblatt.h"
#include "shell/tagesfenster.h"
#include "streams/memorystream.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"

#include "programmumgebung.h"

namespace {

int32_t tag(int16_t t, int16_t m, int16_t j, ty_Kalenderart k = kaGregorianisch) {
    ty_Datumsgruppe g(2451545);
    g.setzeDatum(k, t, m, j);
    return g.gregorianisch().julianischerTag;
}

class Kalenderblatt : public ty_Programmumgebung {
protected:
    Kalenderblatt() : ty_Programmumgebung("kalenderblatt") {}

    // An entry written into the program's set before the program starts.
    void legeAn(int32_t t, int32_t m, int16_t bereich, const std::string& text) {
        ty_Gedenktag e = leerEintrag();
        e.tag = t;
        e.monat = m;
        e.bereich = bereich;
        e.beschreibung = text;
        legeImSatzAn(e);
    }

    // The program after its start (the F2 window of 1 January 2000 is open, the start mode left).
    void starte() {
        ty_Programmumgebung::starte();
        anzeige_.taste(kbDown);
    }

    // A sheet put on the desktop at a day, as the Extras command does for the day shown.
    void oeffneBlattAm(int32_t tageszahl, ty_Kalenderart k = kaGregorianisch) {
        anzeige_.aktion([this, tageszahl, k] {
            auto blatt = std::make_unique<ty_Kalenderblatt>(k, tageszahl, TProgram::deskTop->size.x, *app_);
            blatt_ = TProgram::deskTop->insert(std::move(blatt));
        });
    }

    // Runs `pruefe` on the screen after the keys.
    void nach(std::initializer_list<uint16_t> tasten, std::function<void()> pruefe) {
        for (uint16_t t : tasten) anzeige_.taste(t);
        anzeige_.aktion(std::move(pruefe));
    }

    int32_t cursor() const { return blatt_->ansicht->cursor(); }

    ty_Kalenderblatt* blatt_ = nullptr;
};

}  // namespace

TEST_F(Kalenderblatt, DerBefehlZeigtDenMonatDesGezeigtenTages) {
    starte();
    anzeige_.befehl(cmKalenderblatt);
    anzeige_.aktion([this] {
        EXPECT_TRUE(zeigt("Kalenderblatt"));
        EXPECT_TRUE(zeigt("(•) Gregorianisch")) << anzeige_.bildUtf8();
        EXPECT_TRUE(zeigt("Januar 2000"));
        EXPECT_TRUE(zeigt(" Wo  Mo  Di  Mi  Do  Fr  Sa  So"));
        EXPECT_TRUE(zeigt(" 52" + std::string(23, ' ') + "1+  2")) << anzeige_.bildUtf8();
        EXPECT_TRUE(zeigt("Samstag, 1.1.2000 (jul. 19.12.1999) · Kalendis Ianuarii"));
        EXPECT_TRUE(zeigt("23. Tebet 5760 · 24. Ramadan 1420 · 22. Kiyahk 1716"));
        EXPECT_TRUE(zeigt("Samstag, Hochfest der Gottesmutter / Samstag, Neujahr"));
        EXPECT_TRUE(zeigt(" heute "));
    });
    // The calendar keys of the buttons: the Jewish month of the same day.
    nach({tastencodeFuerZeichen('d')}, [this] {
        EXPECT_TRUE(zeigt("Tebet 5760  10.12.1999-7.1.2000")) << anzeige_.bildUtf8();
        auto* blatt = dynamic_cast<ty_Kalenderblatt*>(TProgram::deskTop->current);
        ASSERT_NE(blatt, nullptr);
        EXPECT_EQ(blatt->ansicht->kalender(), kaJuedisch);
        EXPECT_FALSE(zeigt(" Wo "));
    });
    laufe();
}

TEST_F(Kalenderblatt, GedenktageDesOffenenSatzesInIhremKalender) {
    legeAn(15, 1, brAllgemein, "Anna");
    legeAn(23, 4, brJuedisch, "Tebet-Tag");
    starte();
    anzeige_.befehl(cmKalenderblatt);
    anzeige_.aktion([this] {
        EXPECT_TRUE(zeigt(" 15*")) << anzeige_.bildUtf8();
        EXPECT_TRUE(zeigt("  1*  2 "));
        EXPECT_TRUE(zeigt("Gedenktage: Tebet-Tag"));
    });
    nach({kbPgDn, kbPgUp, kbDown, kbDown}, [this] { EXPECT_TRUE(zeigt("Gedenktage: Anna")) << anzeige_.bildUtf8(); });
    laufe();
}

TEST_F(Kalenderblatt, CursorAnDerReformluecke) {
    starte();
    oeffneBlattAm(tag(4, 10, 1582));
    anzeige_.aktion([this] {
        EXPECT_TRUE(zeigt("Oktober 1582"));
        // Sukkot of 5343 is marked, on both sides of the gap.
        EXPECT_TRUE(zeigt(" 40   1+  2+  3+  4+ 15+ 16+ 17+")) << anzeige_.bildUtf8();
    });
    nach({kbRight}, [this] {
        EXPECT_EQ(cursor(), tag(15, 10, 1582));
        EXPECT_TRUE(zeigt("Freitag, 15.10.1582 (jul. 5.10.1582)"));
    });
    nach({kbLeft, kbLeft}, [this] { EXPECT_EQ(cursor(), tag(3, 10, 1582)); });
    nach({kbDown}, [this] { EXPECT_EQ(cursor(), tag(20, 10, 1582)); });
    // A month step into the gap takes the nearer day that exists.
    nach({kbPgUp, kbPgDn}, [this] { EXPECT_EQ(cursor(), tag(20, 10, 1582)); });
    anzeige_.aktion([this] { blatt_->ansicht->setzeCursor(tag(10, 9, 1582)); });
    nach({kbPgDn}, [this] { EXPECT_EQ(cursor(), tag(15, 10, 1582)); });
    laufe();
}

TEST_F(Kalenderblatt, CursorAmAnfangUndEndeDerTage) {
    starte();
    oeffneBlattAm(tag(1, 1, 3));
    nach({kbLeft, kbUp, kbPgUp, kbCtrlPgUp}, [this] {
        EXPECT_EQ(cursor(), tag(1, 1, 3));
        EXPECT_TRUE(zeigt("Januar 3"));
        EXPECT_TRUE(zeigt("Montag, 1.1.3 (jul. 1.1.3)")) << anzeige_.bildUtf8();
    });
    nach({kbRight}, [this] { EXPECT_EQ(cursor(), tag(2, 1, 3)); });
    anzeige_.aktion([this] { blatt_->ansicht->setzeCursor(tag(31, 12, 9999)); });
    nach({kbRight, kbDown, kbPgDn, kbCtrlPgDn}, [this] {
        EXPECT_EQ(cursor(), tag(31, 12, 9999));
        EXPECT_TRUE(zeigt("Dezember 9999"));
        EXPECT_TRUE(zeigt("Freitag, 31.12.9999"));
    });
    // The Jewish sheet ends on the same day, in Marcheschwan 13760.
    nach({tastencodeFuerZeichen('d')}, [this] {
        EXPECT_EQ(cursor(), tag(31, 12, 9999));
        EXPECT_TRUE(zeigt("Marcheschwan 13760"));
    });
    nach({kbHome}, [this] { EXPECT_EQ(cursor(), tag(1, 1, 2000)); });
    laufe();
}

TEST_F(Kalenderblatt, MausklickUndEingabetasteZeigenDenTagMitDerVorlage) {
    starte();
    anzeige_.befehl(cmKalenderblatt);
    anzeige_.aktion([this] {
        blatt_ = dynamic_cast<ty_Kalenderblatt*>(TProgram::deskTop->current);
        ASSERT_NE(blatt_, nullptr);
        EXPECT_EQ(anzeige_.zeile(9).substr(48, 8), " 15  16 ") << anzeige_.bildUtf8();
    });
    // The 15th: the Saturday of the third row of January 2000.
    anzeige_.klick(50, 9);
    anzeige_.aktion([this] { EXPECT_EQ(cursor(), tag(15, 1, 2000)); });
    anzeige_.taste(kbEnter);
    anzeige_.aktion([this] {
        // The F3 template's window over the sheet, which stays open.
        auto* fenster = dynamic_cast<ty_Tagesfenster*>(TProgram::deskTop->current);
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->title, "15.1.2000");
        EXPECT_EQ(app_->datumsgruppe().gregorianisch().julianischerTag, tag(15, 1, 2000));
        EXPECT_TRUE(blatt_->owner == TProgram::deskTop);
    });
    // The next and the previous day in the same window.
    nach({tastencodeFuerZeichen('+'), kbCtrlRight}, [this] {
        auto* fenster = dynamic_cast<ty_Tagesfenster*>(TProgram::deskTop->current);
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->title, "17.1.2000");
        EXPECT_TRUE(zeigt("17.1.2000")) << anzeige_.bildUtf8();
    });
    nach({tastencodeFuerZeichen('-')}, [this] {
        EXPECT_EQ(static_cast<ty_Tagesfenster*>(TProgram::deskTop->current)->title, "16.1.2000");
        EXPECT_EQ(app_->eingabe().gibTitel(), "16.1.2000");
    });
    // Back on the sheet, F4 shows the cursor day with the Details template.
    anzeige_.befehl(cmClose);
    nach({kbF4}, [this] {
        auto* fenster = dynamic_cast<ty_Tagesfenster*>(TProgram::deskTop->current);
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->title, "15.1.2000");
        EXPECT_TRUE(blatt_->owner == TProgram::deskTop);
    });
    laufe();
}

TEST_F(Kalenderblatt, OhneVorlageFuerAndereTageEinHinweis) {
    // A configuration without a template in "Anderer Tag".
    std::filesystem::remove(ordner_ / "anderer.zkr");
    std::ifstream ein(ordner_ / "TAGMERK.INI", std::ios::binary);
    std::string zeile, inhalt;
    while (std::getline(ein, zeile))
        if (!zeile.starts_with("anderer")) inhalt += zeile + "\n";
    ein.close();
    std::ofstream(ordner_ / "TAGMERK.INI", std::ios::binary) << inhalt;
    starte();
    anzeige_.befehl(cmKalenderblatt);
    anzeige_.taste(kbEnter);
    anzeige_.aktion([this] { EXPECT_TRUE(zeigt("Im Menü \"Anderer Tag\" steht keine")) << anzeige_.bildUtf8(); });
    anzeige_.taste(kbEnter);
    anzeige_.aktion([] { EXPECT_TRUE(dynamic_cast<ty_Kalenderblatt*>(TProgram::deskTop->current) != nullptr); });
    laufe();
}

// F6 and Shift-F6 go from the sheet to the window behind it and back.
TEST_F(Kalenderblatt, F6WechseltZwischenBlattUndTagesfenster) {
    starte();
    anzeige_.befehl(cmKalenderblatt);
    auto vorne = [] { return std::string(dynamic_cast<TWindow*>(TProgram::deskTop->current)->title); };
    std::vector<std::string> folge;
    for (uint16_t taste : {kbF6, kbF6, kbShiftF6}) {
        anzeige_.taste(taste);
        anzeige_.aktion([&] { folge.push_back(vorne()); });
    }
    laufe();
    EXPECT_EQ(folge, (std::vector<std::string>{"Heute", "Kalenderblatt", "Heute"}));
}

TEST_F(Kalenderblatt, DreiMonateAb132Spalten) {
    anzeige_.aendereGroesse(132, 25);
    starte();
    anzeige_.befehl(cmKalenderblatt);
    anzeige_.aktion([this] {
        const std::string titel = "Dezember 1999";
        bool nebeneinander = false;
        for (int y = 0; y < 25; ++y) {
            const std::string z = cp437ZuUtf8(anzeige_.zeile(y));
            const auto a = z.find(titel), b = z.find("Januar 2000"), c = z.find("Februar 2000");
            nebeneinander = nebeneinander || (a != std::string::npos && b > a && c > b && c != std::string::npos);
        }
        EXPECT_TRUE(nebeneinander) << anzeige_.bildUtf8();
    });
    laufe();
}

// A resized terminal lays the sheet out anew: from 132 to 100 columns one month in an 80-column
// window with its right border, back to 132 the three months.
TEST_F(Kalenderblatt, GroesseaenderungOrdnetDasBlattNeu) {
    anzeige_.aendereGroesse(132, 25);
    starte();
    anzeige_.befehl(cmKalenderblatt);
    struct Stand {
        int breite = 0, links = 0, blaetter = 0;
        bool rechterRand = false;
    };
    std::vector<Stand> staende;
    auto merke = [&] {
        anzeige_.aktion([&] {
            auto* blatt = dynamic_cast<ty_Kalenderblatt*>(TProgram::deskTop->current);
            ASSERT_NE(blatt, nullptr);
            const TRect r = blatt->getBounds();
            const std::string rand = cp437ZuUtf8(anzeige_.zeile(1 + r.a.y + 5).substr(r.b.x - 1, 1));
            staende.push_back({r.b.x - r.a.x, r.a.x, blatt->ansicht->blaetter(), rand == "║"});
        });
    };
    merke();
    anzeige_.aktion([this] { anzeige_.aendereGroesse(100, 25); });
    merke();
    anzeige_.aktion([this] { anzeige_.aendereGroesse(132, 25); });
    merke();
    laufe();
    ASSERT_EQ(staende.size(), 3u);
    EXPECT_EQ(staende[0].breite, 132);
    EXPECT_EQ(staende[0].blaetter, 3);
    EXPECT_EQ(staende[1].breite, 80);
    EXPECT_EQ(staende[1].links, 10);
    EXPECT_EQ(staende[1].blaetter, 1);
    EXPECT_TRUE(staende[1].rechterRand);
    EXPECT_EQ(staende[2].breite, 132);
    EXPECT_EQ(staende[2].blaetter, 3);
    EXPECT_TRUE(staende[2].rechterRand);
}

TEST_F(Kalenderblatt, GespeichertUndWiederGeladen) {
    starte();
    oeffneBlattAm(tag(15, 7, 5750, kaJuedisch), kaJuedisch);
    anzeige_.aktion([this] {
        TMemoryStream strom;
        strom.put(*blatt_);
        ASSERT_TRUE(strom.ok());
        TMemoryStream lesen(strom.daten());
        auto geladen = lesen.getAs<ty_Kalenderblatt>();
        ASSERT_NE(geladen, nullptr);
        EXPECT_EQ(geladen->ansicht->kalender(), kaJuedisch);
        EXPECT_EQ(geladen->ansicht->cursor(), tag(10, 4, 1990));
        EXPECT_EQ(geladen->getBounds(), blatt_->getBounds());
        EXPECT_EQ(geladen->knoepfe->value, uint32_t(kaJuedisch));
    });
    laufe();
}
