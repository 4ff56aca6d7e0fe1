// The export dialog's check box "Feste": ticked, the export adds the feasts of the settings as
// all-day events; left as it is, the file holds only the memorial days.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "basis/befehle.h"
#include "tv/events.h"

#include "programmumgebung.h"

namespace {

class IcalFeste : public ty_Programmumgebung {
protected:
    IcalFeste() : ty_Programmumgebung("icalfeste") {}

    std::string lies(const std::string& name) {
        std::ifstream ein(ordner_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }
    static long anzahl(const std::string& text, const std::string& was) {
        long n = 0;
        for (std::size_t p = text.find(was); p != std::string::npos; p = text.find(was, p + 1)) ++n;
        return n;
    }

    // Queues the export through the dialog, with the box ticked or not; kasten_ tells whether
    // the dialog showed the box unticked.
    void exportiere(bool mitFesten) {
        anzeige_.befehl(cmIcalExportieren);
        anzeige_.aktion([this] { kasten_ = zeigt("Als iCalendar exportieren") && zeigt("[ ] Feste"); });
        if (mitFesten) anzeige_.taste(kbAltF);
        anzeige_.taste(kbEnter);
    }

    // The set holds Heiligabend; the program starts and leaves its start mode.
    void starteMitHeiligabend() {
        ty_Gedenktag e = leerEintrag();
        e.tag = 24;
        e.monat = 12;
        e.beschreibung = "Heiligabend";
        legeImSatzAn(e);
        starte();
        anzeige_.taste(kbDown);
    }

    bool kasten_ = false;
};

TEST_F(IcalFeste, DerKastenNimmtDieFesteDerEinstellungenAuf) {
    starteMitHeiligabend();
    bool hinweis = false;
    exportiere(true);
    anzeige_.aktion([&] { hinweis = zeigt("Termine der Jahre 2000 bis 2010"); });
    anzeige_.taste(kbEnter);
    laufe();
    EXPECT_TRUE(kasten_) << anzeige_.bildUtf8();
    EXPECT_TRUE(hinweis) << anzeige_.bildUtf8();
    app_.reset();
    const std::string mit = lies("TAGMERK.ics");
    // The shipped settings: Jewish feasts of the Diaspora, Islamic and Coptic ones, no Land.
    EXPECT_EQ(anzahl(mit, "SUMMARY:Jom Kippur\r\n"), 11);
    // The lunar year is shorter: in 2000 twice, on 8 January and 27 December.
    EXPECT_EQ(anzahl(mit, "SUMMARY:Id al-Fitr\r\n"), 12);
    EXPECT_EQ(anzahl(mit, "X-TAGMERK-FEST:gesetzlich"), 0);
    EXPECT_EQ(anzahl(mit, "SUMMARY:Heiligabend\r\n"), 1);
}

TEST_F(IcalFeste, OhneKastenNurDieGedenktage) {
    starteMitHeiligabend();
    exportiere(false);
    anzeige_.taste(kbEnter);
    laufe();
    EXPECT_TRUE(kasten_) << anzeige_.bildUtf8();
    app_.reset();
    const std::string ohne = lies("TAGMERK.ics");
    EXPECT_EQ(anzahl(ohne, "X-TAGMERK-FEST"), 0);
    EXPECT_EQ(anzahl(ohne, "SUMMARY:Heiligabend\r\n"), 1);
}

}  // namespace
