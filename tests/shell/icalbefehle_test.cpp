// The iCalendar commands in the running program: the export proposes TAGMERK.ics and confirms
// what it wrote, a file it cannot write records error 121, and reading in puts the events into
// the set or names a file that is not iCalendar without changing anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "dos/dateischreiben.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "tv/events.h"

#include "programmumgebung.h"

namespace {

constexpr uint16_t kbStrgY = 0x1519;  // empties an input line

// Every creation of a file fails, as on a full or read-only disk.
class ty_KeinAnlegen : public ty_Schreibstoerung {
public:
    bool scheitert(ty_Schreibschritt schritt, const std::filesystem::path&) override {
        return schritt == ty_Schreibschritt::anlegen;
    }
};

class Icalbefehle : public ty_Programmumgebung {
protected:
    Icalbefehle() : ty_Programmumgebung("icalbefehle") {}

    void legeAn(int32_t tag, int32_t monat, const std::string& text, int16_t bereich, int32_t voraus) {
        ty_Gedenktag e = leerEintrag();
        e.tag = tag;
        e.monat = monat;
        e.beschreibung = utf8ZuCp437(text);
        e.bereich = bereich;
        e.bedeutung = bdFest;
        e.vorausTage = voraus;
        legeImSatzAn(e);
    }

    int32_t anzahlImSatz() {
        auto datei = ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", true, antwort_);
        return datei ? datei->anzahl() : -1;
    }

    std::string lies(const std::string& name) {
        std::ifstream ein(ordner_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }

    // The file dialog's name line emptied and given a name, then OK.
    void waehle(const std::string& name) {
        anzeige_.taste(kbStrgY);
        anzeige_.text(name);
        anzeige_.taste(kbEnter);
    }

    ty_FesteAntwort antwort_{true};
};

// Export and read in again: the set is asked whether its entries are to be left out, Yes (the
// default) keeps the set as it was, No reads them in a second time.
TEST_F(Icalbefehle, ExportiertUndLiestDieTermineWiederEin) {
    legeAn(15, 7, "Pessach", brJuedisch, 7);
    legeAn(24, 12, "Heiligabend", brAllgemein, 0);
    starte();
    bool exportiert = false, gefragt = false, ausgelassen = false, doppelt = false;
    anzeige_.taste(kbDown);  // leaves the start mode
    anzeige_.befehl(cmIcalExportieren);
    anzeige_.aktion([&] { exportiert = zeigt("Als iCalendar exportieren") && zeigt("TAGMERK.ics"); });
    anzeige_.taste(kbEnter);
    anzeige_.aktion([&] { exportiert = exportiert && zeigt("12 Termine der Jahre 2000 bis 2010"); });
    anzeige_.taste(kbEnter);
    anzeige_.befehl(cmIcalEinlesen);
    waehle("TAGMERK.ics");
    anzeige_.taste(kbEnter);  // Yes, read it in
    anzeige_.aktion([&] { gefragt = zeigt("2 Einträge sind schon im Satz:") && zeigt("auslassen?"); });
    anzeige_.taste(kbEnter);  // the default: Yes, leave them out
    anzeige_.aktion([&] {
        ausgelassen = zeigt("0 Gedenktage eingelesen, 0") && zeigt("2 Einträge waren") && zeigt("ausgelassen.");
    });
    anzeige_.taste(kbEnter);
    anzeige_.befehl(cmIcalEinlesen);
    waehle("TAGMERK.ics");
    anzeige_.taste(kbEnter);
    anzeige_.text("n");  // No, read them in all the same
    anzeige_.aktion([&] { doppelt = zeigt("2 Gedenktage eingelesen") && zeigt("trotzdem"); });
    anzeige_.taste(kbEnter);
    laufe();
    EXPECT_TRUE(exportiert) << anzeige_.bildUtf8();
    EXPECT_TRUE(gefragt) << anzeige_.bildUtf8();
    EXPECT_TRUE(ausgelassen) << anzeige_.bildUtf8();
    EXPECT_TRUE(doppelt) << anzeige_.bildUtf8();
    app_.reset();
    // Eleven Pessach days and one yearly rule for the Gregorian entry, each with its entry.
    const std::string kalender = lies("TAGMERK.ics");
    EXPECT_TRUE(kalender.starts_with("BEGIN:VCALENDAR\r\n"));
    EXPECT_NE(kalender.find("DESCRIPTION:15. Nisan 5760\\nFest (jüdisch)\r\n"), std::string::npos);
    EXPECT_NE(kalender.find("RRULE:FREQ=YEARLY;UNTIL=20101224\r\n"), std::string::npos);
    EXPECT_NE(kalender.find("X-TAGMERK-EINTRAG:KALENDER=juedisch;TAG=15;MONAT=7;"), std::string::npos);
    EXPECT_EQ(anzahlImSatz(), 4);
}

TEST_F(Icalbefehle, FehlerBeimSchreibenUndKeinKalender) {
    legeAn(24, 12, "Heiligabend", brAllgemein, 0);
    std::ofstream(ordner_ / "kaputt.ics", std::ios::binary) << "Hallo Welt\n";
    ty_KeinAnlegen stoerung;
    ty_SchreibstoerungEinsatz einsatz(stoerung);
    starte();
    bool fehlerGezeigt = false, meldungGezeigt = false;
    anzeige_.taste(kbDown);
    anzeige_.befehl(cmIcalExportieren);
    anzeige_.taste(kbEnter);
    anzeige_.aktion([&] { fehlerGezeigt = zeigt("Die Textdatei kann nicht angelegt werden."); });
    anzeige_.taste(kbEnter);
    anzeige_.befehl(cmIcalEinlesen);
    waehle("kaputt.ics");
    anzeige_.taste(kbEnter);  // Yes, read it in
    anzeige_.aktion([&] { meldungGezeigt = zeigt("ist keine") && zeigt("iCalendar-Datei"); });
    anzeige_.taste(kbEnter);  // the message
    anzeige_.taste(kbEsc);    // the file dialog again
    laufe();
    EXPECT_TRUE(fehlerGezeigt) << anzeige_.bildUtf8();
    EXPECT_TRUE(meldungGezeigt) << anzeige_.bildUtf8();
    app_.reset();
    EXPECT_FALSE(std::filesystem::exists(ordner_ / "TAGMERK.ics"));
    EXPECT_EQ(anzahlImSatz(), 1);
}

}  // namespace
