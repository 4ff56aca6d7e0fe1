// The dialog "Feste und Feiertage": its choice goes into TAGMERK.INI and into what the program
// shows; cancelling changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "programmumgebung.h"
#include "shell/festedialog.h"
#include "tv/events.h"

namespace {

// Drives the program with queued keys and commands; nothing queued acts before laufe() runs the
// program, so the results are checked after it.
class Festedialog : public ty_Programmumgebung {
protected:
    Festedialog() : ty_Programmumgebung("festedialog") {}

    // Reads the bytes unchanged, so that the CR LF line ends can be compared; a file that cannot
    // be opened gives an empty string.
    std::string ini() const {
        std::ifstream ein(ordner_ / "TAGMERK.INI", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(ein)), {});
    }
};

}  // namespace

TEST(Festsatz, HinUndZurueck) {
    ty_Festeinstellungen e;
    EXPECT_EQ(liesFestsatz(gibFestsatz(e)), e);
    e.auswahl.land = "TH";
    e.auswahl.juedisch = ty_JuedischeFeste::aus;
    e.auswahl.roschChodesch = true;
    e.auswahl.koptisch = false;
    e.perikopen = true;
    const ty_Festsatz satz = gibFestsatz(e);
    // Entry 0 is "keines", so the 16 Länder take 1 to 16.
    EXPECT_EQ(uint16_t(satz[0]), 16u) << "Thüringen is the last of the Länder";
    EXPECT_EQ(uint16_t(satz[2]), 2u);
    // 3 is 1 for Rosch Chodesch plus 2 for the Islamic feasts, which are on by default; the Coptic
    // ones, switched off above, would add 4.
    EXPECT_EQ(uint16_t(satz[4]), 3u);
    EXPECT_EQ(liesFestsatz(satz), e);
}

TEST_F(Festedialog, WahlWirdGespeichertUndGezeigt) {
    auto& app = starte();
    anzeige_.taste(kbDown);
    anzeige_.befehl(cmFeste);
    // The screen is examined between the queued keys, while the dialog is open; the flag carries
    // the result out to the checks after laufe().
    bool offen = false;
    anzeige_.aktion(
        [&] { offen = zeigt("Feste und Feiertage") && zeigt("(•) keines") && zeigt("[X] islamische Feste"); });
    anzeige_.taste(kbDown);  // Baden-Württemberg
    anzeige_.taste(kbDown);  // Bayern
    anzeige_.taste(kbTab);
    anzeige_.taste(kbDown);  // in Israel
    anzeige_.taste(kbTab);
    anzeige_.taste(kbSpace);  // Rosch Chodesch
    anzeige_.taste(kbTab);
    anzeige_.taste(kbSpace);  // the Perikopen names
    anzeige_.taste(kbEnter);
    // The sheet of January 2000 marks Neujahr and Heilige Drei Könige like Sundays and names them.
    anzeige_.befehl(cmKalenderblatt);
    bool blatt = false;
    anzeige_.aktion(
        [&] { blatt = zeigt(" Sonntag, Feiertag ") && zeigt("Feiertag: Neujahr") && zeigt("  4+  5   6+"); });
    laufe();
    EXPECT_TRUE(offen);
    EXPECT_TRUE(blatt) << anzeige_.bildUtf8();
    EXPECT_EQ(app.feste().auswahl.land, "BY");
    EXPECT_EQ(app.feste().auswahl.juedisch, ty_JuedischeFeste::israel);
    EXPECT_TRUE(app.feste().auswahl.roschChodesch);
    EXPECT_TRUE(app.feste().perikopen);
    const std::string inhalt = ini();
    EXPECT_NE(
        inhalt.find("\r\n\r\nFeste:Land=BY Juedisch=israel RoschChodesch=ja Islamisch=ja Koptisch=ja Perikopen=ja\r\n"),
        std::string::npos)
        << inhalt;
    // The next start reads the choice.
    app_.reset();
    EXPECT_EQ(starte().feste().auswahl.land, "BY");
}

TEST_F(Festedialog, AbbrechenAendertNichts) {
    auto& app = starte();
    // Read after the start, so that anything the start itself writes to the file does not count as
    // a change made by the dialog.
    const std::string vorher = ini();
    anzeige_.taste(kbDown);
    anzeige_.befehl(cmFeste);
    // Moves the choice off "keines", so that Esc has something to discard.
    anzeige_.taste(kbDown);
    anzeige_.taste(kbEsc);
    laufe();
    EXPECT_EQ(app.feste(), ty_Festeinstellungen{});
    EXPECT_EQ(ini(), vorher);
}
