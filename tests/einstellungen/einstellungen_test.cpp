/*
 * Tests the settings file TAGMERK.INI: a line of settings, then one line for each template in the
 * folder. The first tests take single lines apart and put them together. The next ones run
 * `pruefeEinstellungen` on a prepared folder; it returns true while a template line still lacks
 * fields and hands back the settings line through its argument. The last ones replace single
 * lines, let a write fail, and check the shipped settings and a very large file.
 */
#include "einstellungen/einstellungen.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateischreiben.h"
#include "dos/laufzeitfehler.h"
#include "dos/zeichenketten.h"
#include "musterzeile.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

namespace {

// Ends every line with CR LF, the last one too, which is the form the tests expect of a written
// file; an empty string in the list stands for a blank line.
std::string datei(std::initializer_list<std::string> zeilen) {
    std::string inhalt;
    for (const std::string& z : zeilen) inhalt += z + "\r\n";
    return inhalt;
}

// A name longer than the eight columns of older files is written whole and pushes the other
// fields right; the line reads back field by field, and a line in the old columns still does.
TEST(Musterzeile, LangeNamenSchiebenDieSpalten) {
    struct Fall {
        std::string datei;
        std::string zeile;
    };
    // The name is padded to eight columns and followed by one blank: `geb` gets six blanks in all,
    // `geburtst` one. The command then takes 14 columns, the menu name 12 and the key 4, whatever
    // the length of the name.
    const Fall faelle[] = {
        {"geburtstage_der_familie", "geburtstage_der_familie ~G~eburtstag  Anderer Tag F5  Wer hat Geburtstag?"},
        {"geburtst", "geburtst ~G~eburtstag  Anderer Tag F5  Wer hat Geburtstag?"},
        {"geb", "geb      ~G~eburtstag  Anderer Tag F5  Wer hat Geburtstag?"},
    };
    for (const Fall& f : faelle) {
        const ty_Musterzeile teile{f.datei, "~G~eburtstag", 'A', "Anderer Tag", "F5", "Wer hat Geburtstag?"};
        EXPECT_EQ(setzeMusterzeile(teile), f.zeile);
        const ty_Musterzeile gelesen = zerlegeMusterzeile(f.zeile);
        EXPECT_EQ(gelesen.datei, f.datei);
        EXPECT_EQ(gelesen.befehl, teile.befehl) << f.zeile;
        EXPECT_EQ(gelesen.menue, 'A') << f.zeile;
        EXPECT_EQ(gelesen.menuename, teile.menuename) << f.zeile;
        EXPECT_EQ(gelesen.taste, "F5") << f.zeile;
        EXPECT_EQ(gelesen.erklaerung, teile.erklaerung) << f.zeile;
        EXPECT_TRUE(istZeileVollstaendig(f.zeile)) << f.zeile;
        EXPECT_EQ(gibZeilenschluessel(f.zeile), gross(f.datei));
    }
    // The explanation keeps its 216 characters behind the longest name a folder can hold.
    ty_Arbeitsverzeichnis verzeichnis{"b_lange_zeile"};
    // Behind a name of up to eight characters the explanation starts after 9 + 14 + 12 + 4 = 39
    // columns, and 39 + 216 = 255. A longer name takes the line beyond 255, and the reader must
    // not cut it there.
    const ty_Musterzeile lang{std::string(kLaengsterName, 'n'), "~L~ang", 'D', "Details", "", std::string(216, 'e')};
    verzeichnis.schreibe("TAGMERK.INI", datei({"Einstellungen:F+", setzeMusterzeile(lang)}));
    const auto zeilen = liesTextzeilen("TAGMERK.INI");
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zerlegeMusterzeile(zeilen[1]).erklaerung, lang.erklaerung);
}

TEST(Musterzeile, SpaltenUndVollstaendigkeit) {
    const std::string z = musterzeile("heute", "~H~eute", "Heute", "F2", "Der heutige Tag");
    const ty_Musterzeile teile = zerlegeMusterzeile(z);
    EXPECT_EQ(teile.datei, "heute");
    EXPECT_EQ(teile.befehl, "~H~eute");
    EXPECT_EQ(teile.menue, 'H');
    EXPECT_EQ(teile.taste, "F2");
    EXPECT_EQ(teile.erklaerung, "Der heutige Tag");
    // The first eight characters are `he ute` and two blanks; the blanks go, the rest is put into
    // capitals, and the `x` behind is no part of the key.
    EXPECT_EQ(gibZeilenschluessel("he ute   x"), "HEUTE");

    struct Fall {
        std::string zeile;
        bool vollstaendig;
    };
    // The key may be missing or F2 to F10 in either case, without a leading zero. The menu name
    // must begin with a capital H, A or D. Name and command fill 23 columns, so the cut at 24
    // still holds that letter and the cut at 23 has lost it.
    const Fall faelle[] = {
        {z, true},
        {musterzeile("a", "Befehl", "Anderer Tag", "", "ohne Taste"), true},
        {musterzeile("a", "Befehl", "Details", "f10", "klein geschrieben"), true},
        {musterzeile("a", "Befehl", "Details", "F9", ""), true},
        {musterzeile("a", "Befehl", "Heute", "", "").substr(0, 24), true},
        {musterzeile("a", "Befehl", "Heute", "F11", "x"), false},
        {musterzeile("a", "Befehl", "Heute", "F1", "x"), false},
        {musterzeile("a", "Befehl", "Heute", "F", "x"), false},
        {musterzeile("a", "Befehl", "Heute", "F02", "x"), false},
        {musterzeile("a", "Befehl", "Heute", "G2", "x"), false},
        {musterzeile("a", "Befehl", "heute", "F2", "x"), false},
        {musterzeile("a", "Befehl", "Morgen", "F2", "x"), false},
        {musterzeile("a", "", "Heute", "F2", "x"), false},
        {musterzeile("a", "Befehl", "Heute", "", "").substr(0, 23), false},
        {"a", false},
        {"", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(istZeileVollstaendig(f.zeile), f.vollstaendig) << "[" << f.zeile << "]";

    // F10 is eight keys after F2, and its code is 8 * 0x100 higher; no key gives 0.
    EXPECT_EQ(gibTastencode("F2"), 0x3C00);
    EXPECT_EQ(gibTastencode("f10"), 0x4400);
    EXPECT_EQ(gibTastencode(""), 0);
    EXPECT_TRUE(istEinstellungszeile("Einstellungen:S-"));
    EXPECT_FALSE(istEinstellungszeile("Einstellungen"));
    EXPECT_FALSE(istEinstellungszeile("Optionen:F+"));
}

// A line may end in CR LF, LF or the end of the file. The 300 characters are cut to 255 and the
// other 45 are dropped, or there would be more than four lines.
TEST(Textzeilen, LangeZeilenUndZeilenenden) {
    ty_Arbeitsverzeichnis verzeichnis("b_textzeilen");
    verzeichnis.schreibe("t.txt", "eins\r\nzwei\n" + std::string(300, 'x') + "\r\nletzte ohne Ende");
    const auto zeilen = liesTextzeilen("T.TXT");
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[1], "zwei");
    EXPECT_EQ(zeilen[2], std::string(255, 'x'));
    EXPECT_EQ(zeilen[3], "letzte ohne Ende");

    verzeichnis.schreibe("u.txt", "Grüße\r\n");
    EXPECT_EQ(liesTextzeilen("u.txt").front(), "Grüße"_cp) << "UTF-8 is read as code page 437";

    try {
        liesTextzeilen("fehlt.txt");
        FAIL() << "a missing file is a run-time error";
    } catch (const ty_Laufzeitfehler& fehler) {
        EXPECT_EQ(fehler.nummer(), rfDateiNichtGefunden);
    }
}

class Pruefung : public ::testing::Test {
protected:
    ty_Arbeitsverzeichnis verzeichnis{"b_pruefung"};
    std::string einstellungen;
};

// The result true asks for fields to be filled in and does not report a failure, as the file has
// been written. A second run finds the bare names and answers the same.
TEST_F(Pruefung, OhneDateiWirdSieMitJedemMusterAngelegt) {
    verzeichnis.schreibe("heute.zkr", "x");
    verzeichnis.schreibe("Fest.ZKR", "x");
    verzeichnis.schreibe("Geburtstage der Familie.zkr", "x");  // a name a line cannot end
    verzeichnis.schreibe("geburtstage_und_jahrestage.zkr", "x");
    // Only the last extension is cut off, so this one becomes `a.b`.
    verzeichnis.schreibe("a.b.zkr", "x");
    verzeichnis.schreibe("notiz.txt", "x");
    EXPECT_TRUE(pruefeEinstellungen(einstellungen));
    EXPECT_EQ(einstellungen, "Einstellungen:F+");
    // Names as they are on disk, of any length, in the order of their capitals.
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"),
              datei({"Einstellungen:F+", "a.b", "Fest", "geburtstage_und_jahrestage", "heute"}));
    EXPECT_TRUE(pruefeEinstellungen(einstellungen)) << "the new lines still lack their fields";
}

TEST_F(Pruefung, OhneDateiUndOhneMusterIstSieVollstaendig) {
    EXPECT_FALSE(pruefeEinstellungen(einstellungen));
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei({"Einstellungen:F+"}));
}

TEST_F(Pruefung, VollstaendigeDateiBleibtUnberuehrt) {
    verzeichnis.schreibe("heute.zkr", "x");
    const std::string inhalt = datei({"Einstellungen:S-", musterzeile("heute", "~H~eute", "Heute", "F2", "Heute"), "",
                                      musterzeile("weg", "~W~eg", "Details", "", "Vorlage gelöscht")});
    verzeichnis.schreibe("tagmerk.ini", inhalt);
    // Each template here has a complete line and the settings line is valid, so nothing calls for
    // a rewrite; the blank line and the line without a template are no reason for one.
    EXPECT_FALSE(pruefeEinstellungen(einstellungen));
    EXPECT_EQ(einstellungen, "Einstellungen:S-");
    EXPECT_EQ(verzeichnis.lies("tagmerk.ini"), inhalt)
        << "a line of a template that is gone stays until the next rewrite";
}

TEST_F(Pruefung, NeueVorlageBekommtEineZeileAmEnde) {
    verzeichnis.schreibe("heute.zkr", "x");
    verzeichnis.schreibe("neu.zkr", "x");
    const std::string heute = musterzeile("heute", "~H~eute", "Heute", "F2", "Heute");
    verzeichnis.schreibe("TAGMERK.INI",
                         datei({"Einstellungen:M+", heute, musterzeile("weg", "~W~eg", "Details", "", "")}));
    EXPECT_TRUE(pruefeEinstellungen(einstellungen));
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei({"Einstellungen:M+", heute, "neu"}))
        << "the rewrite drops the line of the template that is gone";
}

// A rewrite keeps the order the user gave the lines; names match without regard to case.
TEST_F(Pruefung, NeuschreibenBehaeltDieReihenfolge) {
    for (const char* name : {"zweite.zkr", "Erste.zkr", "neu.zkr", "Lange_Vorlage_fuer_Geburtstage.zkr"})
        verzeichnis.schreibe(name, "x");
    const std::string zweite = musterzeile("zweite", "~Z~weite", "Heute", "F2", "");
    // Written out in full to fix the layout behind a long name: one blank, then columns of 14, 12
    // and 4.
    const std::string lang = "lange_vorlage_fuer_geburtstage ~L~ang        Details     F5  Lang";
    const std::string erste = musterzeile("ERSTE", "~E~rste", "Details", "F4", "");
    verzeichnis.schreibe("TAGMERK.INI", datei({"Einstellungen:F+", zweite, lang, erste}));
    // The line ERSTE matches Erste.zkr and keeps its spelling, so `neu` is the only addition, and
    // its bare name is what makes the result true.
    EXPECT_TRUE(pruefeEinstellungen(einstellungen));
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei({"Einstellungen:F+", zweite, lang, erste, "neu"}));
}

TEST_F(Pruefung, FalscheEinstellungszeileWirdErsetzt) {
    verzeichnis.schreibe("heute.zkr", "x");
    const std::string heute = musterzeile("HEUTE", "~H~eute", "Heute", "F2", "Heute");
    // The wrong first line loses its S- too, as the default replaces it whole. The answer is false
    // although the file is rewritten, because the line of `heute` is complete.
    verzeichnis.schreibe("TAGMERK.INI", datei({"Optionen:S-", heute, musterzeile("weg", "~W~eg", "Details", "", "")}));
    EXPECT_FALSE(pruefeEinstellungen(einstellungen));
    EXPECT_EQ(einstellungen, "Einstellungen:F+");
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei({"Einstellungen:F+", heute}));

    std::filesystem::remove(verzeichnis.pfad() / "heute.zkr");
    verzeichnis.schreibe("TAGMERK.INI", "");
    EXPECT_FALSE(pruefeEinstellungen(einstellungen)) << "an empty file gets the default line";
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei({"Einstellungen:F+"}));
}

TEST_F(Pruefung, UnvollstaendigeZeilenUndFeindlicherInhalt) {
    verzeichnis.schreibe("heute.zkr", "x");
    // Each of these leaves `heute` without a complete line: a key with a leading zero, a bare
    // name, bytes of 0xFF in place of the fields, and zero bytes, which need the explicit length
    // because a C string would end at the first.
    const std::string kaputt[] = {
        musterzeile("heute", "~H~eute", "Heute", "F02", "x"),
        "heute",
        "heute" + std::string(250, '\xFF'),
        std::string("heute\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 29),
    };
    for (const std::string& z : kaputt) {
        verzeichnis.schreibe("TAGMERK.INI", datei({"Einstellungen:F+", z}));
        EXPECT_TRUE(pruefeEinstellungen(einstellungen)) << z;
    }
    verzeichnis.schreibe("TAGMERK.INI", "Einstellungen:F+\r\n" + std::string(100000, '\n') + "\x1a\x01");
    EXPECT_TRUE(pruefeEinstellungen(einstellungen));
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei({"Einstellungen:F+", "heute"}))
        << "blank lines and a line naming no template are dropped";
}

// The settings of the feasts behind the table survive every rewrite of the file.
TEST_F(Pruefung, FestzeileBleibtHinterDerTabelle) {
    verzeichnis.schreibe("heute.zkr", "x");
    verzeichnis.schreibe("neu.zkr", "x");
    const std::string heute = musterzeile("heute", "~H~eute", "Heute", "F2", "Heute");
    const std::string feste =
        "Feste:Land=BY Juedisch=israel RoschChodesch=nein Islamisch=ja Koptisch=nein Perikopen=ja";
    // Also where a hand put it: between the template lines.
    verzeichnis.schreibe("TAGMERK.INI", datei({"Einstellungen:F+", feste, heute}));
    EXPECT_TRUE(pruefeEinstellungen(einstellungen));
    // The feast line moves from the middle of the table to the end of the file, behind one blank
    // line, and the new name goes before it.
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei({"Einstellungen:F+", heute, "neu", "", feste}));

    std::filesystem::remove(verzeichnis.pfad() / "neu.zkr");
    entferneZeilenOhneMuster("TAGMERK.INI");
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei({"Einstellungen:F+", heute, "", feste}));
}

class ZeileErsetzen : public ::testing::Test {
protected:
    ty_Arbeitsverzeichnis verzeichnis{"b_ersetze"};
};

TEST_F(ZeileErsetzen, Modi) {
    struct Fall {
        int32_t nummer;
        int16_t modus;
        std::string ergebnis;
    };
    // Lines count from 1. Mode 1 replaces the line, mode 2 puts the text before it, and the other
    // values here, 0 and 7, delete it. Numbers 0 and 4 hit none of the three lines, yet the file
    // is still written, as the expected CR LF behind every line shows.
    const Fall faelle[] = {
        {2, 1, datei({"a", "X", "c"})}, {2, 2, datei({"a", "X", "b", "c"})}, {2, 0, datei({"a", "c"})},
        {3, 7, datei({"a", "b"})},      {4, 1, datei({"a", "b", "c"})},      {0, 1, datei({"a", "b", "c"})},
    };
    for (const Fall& f : faelle) {
        verzeichnis.schreibe("d.txt", "a\r\nb\nc");
        ersetzeZeile("X", f.nummer, "D.TXT", f.modus);
        EXPECT_EQ(verzeichnis.lies("d.txt"), f.ergebnis) << f.nummer << "/" << f.modus;
    }
    verzeichnis.schreibe("TAGMERK.INI", "Einstellungen:F+\r\n");
    ersetzeZeile("Einstellungen:S-", 1, "TAGMERK.INI", 1);
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), datei({"Einstellungen:S-"}));
    // A settings file in code page 437 is read as before and written in UTF-8.
    verzeichnis.schreibe("TAGMERK.INI", "Einstellungen:F+\r\nanderer  ~T~ag w\x84hlen\r\n");
    ersetzeZeile("Einstellungen:F-", 1, "TAGMERK.INI", 1);
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), "Einstellungen:F-\r\nanderer  ~T~ag wählen\r\n");
}

// Reports a failure for the renaming alone; the other steps of a write go through.
class ScheiterndesUmbenennen : public ty_Schreibstoerung {
public:
    bool scheitert(ty_Schreibschritt schritt, const std::filesystem::path&) override {
        return schritt == ty_Schreibschritt::umbenennen;
    }
};

TEST_F(ZeileErsetzen, FehlerLassenDieDateiGanz) {
    verzeichnis.schreibe("d.txt", "a\r\nb\r\n");
    ScheiterndesUmbenennen stoerung;
    {
        // Bound to this block, so that the error for the missing file further down does not come
        // from the disturbance; `stoerung` is declared outside and outlives it.
        ty_SchreibstoerungEinsatz einsatz(stoerung);
        EXPECT_THROW(ersetzeZeile("X", 1, "d.txt", 1), ty_Laufzeitfehler);
    }
    EXPECT_EQ(verzeichnis.lies("d.txt"), "a\r\nb\r\n");
    EXPECT_THROW(ersetzeZeile("X", 1, "fehlt.txt", 1), ty_Laufzeitfehler);
    EXPECT_FALSE(std::filesystem::exists(verzeichnis.pfad() / "fehlt.txt"));
}

}  // namespace

namespace {

TEST(MitgelieferteEinstellungen, SindVollstaendigUndBindenF2BisF4) {
    // Goes up from this source file through `tests/einstellungen` and `tests` to the root, so the
    // source tree must still be where it was compiled.
    const std::filesystem::path daten = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                                        "data";
    ty_Arbeitsverzeichnis verzeichnis("b_mitgeliefert");
    // Works on copies, because `pruefeEinstellungen` may rewrite the file.
    for (const auto& eintrag : std::filesystem::directory_iterator(daten)) {
        const std::string name = eintrag.path().filename().string();
        if (name == "TAGMERK.INI" || eintrag.path().extension() == ".zkr")
            std::filesystem::copy_file(eintrag.path(), verzeichnis.pfad() / name);
    }
    std::string einstellungen;
    // False means that every shipped template has a complete line; the loop below checks the other
    // direction, that every line has its template.
    EXPECT_FALSE(pruefeEinstellungen(einstellungen));
    EXPECT_EQ(einstellungen, "Einstellungen:F+");
    std::string belegung;
    const auto zeilen = liesTextzeilen("TAGMERK.INI");
    // Starts behind the settings line. Each entry is the menu letter, the key and a blank, such as
    // `HF2 `, so a template without a key leaves just its letter.
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const ty_Musterzeile z = zerlegeMusterzeile(zeilen[i]);
        EXPECT_TRUE(dateiExistiertOhneFall(z.datei + ".zkr")) << z.datei;
        belegung += std::string(1, z.menue) + z.taste + " ";
    }
    EXPECT_NE(belegung.find("HF2 "), std::string::npos) << belegung;
    EXPECT_NE(belegung.find("AF3 "), std::string::npos) << belegung;
    EXPECT_NE(belegung.find("DF4 "), std::string::npos) << belegung;
}

}  // namespace

namespace {

// Makes 40001 lines: the settings, then 20000 copies of one line alternating with 20000 names that
// have no template. `neu` has no line yet, so the table has to be written anew.
TEST(PruefungFeindlich, VieleZeilenDerselbenVorlage) {
    ty_Arbeitsverzeichnis verzeichnis("b_viele_zeilen");
    verzeichnis.schreibe("heute.zkr", "x");
    verzeichnis.schreibe("neu.zkr", "x");
    const std::string z = "heute    ~H~eute       Heute       F2  x";
    std::string inhalt = "Einstellungen:F+\r\n";
    for (int i = 0; i < 20000; ++i) inhalt += z + "\r\nweg" + std::to_string(i) + "\r\n";
    verzeichnis.schreibe("TAGMERK.INI", inhalt);
    std::string einstellungen;
    EXPECT_TRUE(pruefeEinstellungen(einstellungen));
    const auto zeilen = liesTextzeilen("TAGMERK.INI");
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Einstellungen:F+", z, "neu"}))
        << "of the lines of one template only the first stays; lines of missing templates go";
}

}  // namespace
