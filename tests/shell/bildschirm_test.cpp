/*
 * Drives the screen settings dialog with prepared input and checks what it leaves behind in the
 * palette, the settings string and TAGMERK.INI. Keys and screen checks are queued first, in the
 * order they should take effect, because stelleBildschirmEin returns only once the dialog is over.
 * The last test needs no dialog: it checks how the settings line is built and how the delay is
 * read back from it.
 */
#include "shell/bildschirmdialog.h"
#include "shell/palette.h"

#include "arbeitsverzeichnis.h"
#include "rahmenumgebung.h"
#include "tv/events.h"
#include "tv/palette.h"
#include "tv/view.h"

namespace {

class Bildschirm : public ty_Bildschirmtest {
protected:
    ty_TestVerzeichnis verzeichnis{"b_bildschirm"};
    bool farbeMoeglich = true;
    // Reads farbeMoeglich at each call, so a test can still take colour away after the fixture is
    // built.
    std::function<bool(int16_t)> setze = [this](int16_t modus) { return setzeBildschirmpalette(modus, farbeMoeglich); };
};

TEST_F(Bildschirm, MonochromWirdGesetztUndGespeichert) {
    verzeichnis.schreibe("TAGMERK.INI", "Einstellungen:F+\r\nheute    ~H~eute\r\n");
    std::string einstellungen = "Einstellungen:F+";
    bool titel = false;
    merkeOb("Einstellung des Bildschirms", titel);
    // Two steps down lead from colour past black and white to monochrome.
    anzeige.taste(kbDown);
    anzeige.taste(kbDown);
    anzeige.taste(kbEnter);
    int32_t wartezeit = kStandardSchonerWartezeit;
    // The false becomes the minus in "M-", whatever sign the old line had; the default delay adds
    // no number.
    stelleBildschirmEin(einstellungen, false, setze, wartezeit);
    EXPECT_TRUE(titel);
    EXPECT_EQ(TProgram::appPalette, apMonochrome);
    EXPECT_EQ(TView::shadowSize.x, 0);
    EXPECT_TRUE(TView::showMarkers);
    EXPECT_EQ(einstellungen, "Einstellungen:M-");
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), "Einstellungen:M-\r\nheute    ~H~eute\r\n");
    // Palette and shadow size are static and outlive the test, so colour is put back for the next
    // one.
    setzeBildschirmpalette(0, true);
}

TEST_F(Bildschirm, OhneFarbeGibtEsEinenHinweis) {
    verzeichnis.schreibe("TAGMERK.INI", "Einstellungen:S+\r\n");
    setzeBildschirmpalette(1, false);
    farbeMoeglich = false;
    std::string einstellungen = "Einstellungen:S+";
    bool hinweis = false, wieder = false;
    anzeige.taste(kbUp);  // from black and white to colour
    anzeige.taste(kbEnter);
    // Colour is refused here, so Enter brings the hint instead of closing; the dialog then returns
    // and Esc leaves it.
    merkeOb("Farbmonitore sind im Fachhandel", hinweis);
    anzeige.taste(kbEnter);  // the information box
    merkeOb("Einstellung des Bildschirms", wieder);
    anzeige.taste(kbEsc);
    // Not the default, so a save despite Esc would show as "S+60" in the file.
    int32_t wartezeit = 60;
    stelleBildschirmEin(einstellungen, true, setze, wartezeit);
    EXPECT_TRUE(hinweis);
    EXPECT_TRUE(wieder);
    EXPECT_EQ(TProgram::appPalette, apBlackWhite);
    EXPECT_EQ(einstellungen, "Einstellungen:S+");
    EXPECT_EQ(wartezeit, 60);
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), "Einstellungen:S+\r\n") << "cancelling leaves everything as it was";
    EXPECT_FALSE(setzeBildschirmpalette(0, false));
    setzeBildschirmpalette(0, true);
}

// The saver's delay is a setting of Extras › Bildschirm, kept in the settings line.
TEST_F(Bildschirm, WartezeitDesSchonersWirdGesetztUndGespeichert) {
    verzeichnis.schreibe("TAGMERK.INI", "Einstellungen:F+\r\nheute    ~H~eute\r\n");
    std::string einstellungen = "Einstellungen:F+";
    anzeige.taste(kbAltN);
    anzeige.text("0");
    anzeige.taste(kbEnter);
    int32_t wartezeit = kStandardSchonerWartezeit;
    stelleBildschirmEin(einstellungen, true, setze, wartezeit);
    EXPECT_EQ(wartezeit, 0);
    // Zero has to be written out, since a line without a number reads back as 300.
    EXPECT_EQ(einstellungen, "Einstellungen:F+0");
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), "Einstellungen:F+0\r\nheute    ~H~eute\r\n");
}

TEST(Einstellungszeile, BuchstabeSommerzeitUndWartezeit) {
    EXPECT_EQ(gibEinstellungszeile(apColor, true), "Einstellungen:F+");
    EXPECT_EQ(gibEinstellungszeile(apBlackWhite, false), "Einstellungen:S-");
    EXPECT_EQ(gibEinstellungszeile(apMonochrome, true), "Einstellungen:M+");
    EXPECT_EQ(gibEinstellungszeile(apColor, false, 60), "Einstellungen:F-60");
    EXPECT_EQ(gibEinstellungszeile(apColor, false, 0), "Einstellungen:F-0");
    struct Fall {
        const char* zeile;
        int32_t wartezeit;
    };
    // A missing or unreadable number gives 300, 0 is kept, and 99999 is cut to 9999.
    const Fall faelle[] = {{"Einstellungen:F+", 300},  {"Einstellungen:F+60", 60}, {"Einstellungen:M-0", 0},
                           {"Einstellungen:F+x", 300}, {"Einstellungen", 300},     {"Einstellungen:F+99999", 9999}};
    for (const auto& f : faelle) EXPECT_EQ(gibSchonerWartezeit(f.zeile), f.wartezeit) << f.zeile;
}

}  // namespace
