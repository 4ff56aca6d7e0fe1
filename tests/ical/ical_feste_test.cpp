// "ical --feste": the feasts of the chosen kinds as all-day events beside the memorial days,
// the same days and names as "feste" lists, with UIDs that differ from each other and stay.
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gedenksaetze.h"
#include "im_prozess.h"
#include "testverzeichnis.h"
#include "text/werkzeug.h"

namespace fs = std::filesystem;

namespace {

struct ty_Ereignis {
    std::string uid;
    std::string tag;  // "2027-10-03"
    std::string titel;
    bool ganztaegig;
    int dauer;  // days from DTSTART to DTEND
};

// Year, month and day are filled up with zeros so that the text equals the first column of the
// "feste" listing.
std::string alsTag(const icaltimetype& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

// Reads the events back with libical rather than with the program's own code. A text that cannot
// be parsed gives an empty list.
std::vector<ty_Ereignis> gibEreignisse(const std::string& text) {
    std::vector<ty_Ereignis> ereignisse;
    icalcomponent* kalender = icalparser_parse_string(text.c_str());
    if (!kalender) return ereignisse;
    for (icalcomponent* e = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(e);
        const icaltimetype ende = icalcomponent_get_dtend(e);
        // The length comes from the days of the year, with 365 for a change of year: from 31
        // December 2027 to 1 January 2028 it is 1 − 365 + 365 = 1.
        ereignisse.push_back(
            {icalcomponent_get_uid(e), alsTag(start), icalcomponent_get_summary(e), start.is_date == 1,
             icaltime_day_of_year(ende) - icaltime_day_of_year(start) + (ende.year - start.year) * 365});
    }
    // UID and summary point into the calendar, so they must have been copied into strings before
    // it is freed.
    icalcomponent_free(kalender);
    return ereignisse;
}

class IcalFeste : public ::testing::Test {
protected:
    // The data directory is the set's folder, without TAGMERK.INI: the feasts of the defaults.
    void SetUp() override {
        baueSatz(verzeichnis_, "S", {{24, 12, "Anna", 3}});
        basis_ = (verzeichnis_ / "S").string();
        // The former value is kept for TearDown. An empty optional means that the variable was not
        // set, and it is then removed again instead of being set to an empty text.
        if (const char* alt = std::getenv("TAGMERK_DATEN")) vorher_ = alt;
        ::setenv("TAGMERK_DATEN", verzeichnis_.c_str(), 1);
    }
    void TearDown() override {
        if (vorher_) ::setenv("TAGMERK_DATEN", vorher_->c_str(), 1);
        else ::unsetenv("TAGMERK_DATEN");
    }

    ty_Tempverzeichnis ort_{"tagmerk_icalfeste"};
    // Initialised from ort_, which therefore has to be declared before it.
    const fs::path verzeichnis_ = ort_.pfad();
    std::string basis_;
    std::optional<std::string> vorher_;
};

TEST_F(IcalFeste, DieFesteAlsGanztaegigeTermineMitBleibenderUid) {
    const Ergebnis e = fuehreAus({"ical", "--daten", basis_, "--von", "2027", "--bis", "2027", "--feste"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    const std::vector<ty_Ereignis> ereignisse = gibEreignisse(e.aus);

    // The days and names of the listing, each an all-day event of one day.
    std::multiset<std::pair<std::string, std::string>> feste, liste;
    std::set<std::string> uids;
    bool anna = false;
    for (const ty_Ereignis& t : ereignisse) {
        uids.insert(t.uid);
        // The prefix tells the feasts from the memorial days, which take no part in the comparison
        // with the listing.
        if (!t.uid.starts_with("fest-")) {
            anna = anna || t.titel == "Anna";
            continue;
        }
        feste.emplace(t.tag, t.titel);
        EXPECT_TRUE(t.ganztaegig) << t.titel;
        EXPECT_EQ(t.dauer, 1) << t.titel;
    }
    std::istringstream zeilen(fuehreAus({"feste", "2027"}).aus);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        // A line of the listing is the day, a tab and the name, with further columns behind a
        // second tab. Without that second tab the name would run to the end of the line.
        const std::size_t a = zeile.find('\t');
        const std::size_t b = zeile.find('\t', a + 1);
        liste.emplace(zeile.substr(0, a), zeile.substr(a + 1, b - a - 1));
    }
    // Two empty sets would be equal, so the comparison counts only if the listing has feasts at
    // all.
    ASSERT_FALSE(liste.empty());
    EXPECT_EQ(feste, liste);
    EXPECT_TRUE(anna);
    EXPECT_EQ(uids.size(), ereignisse.size()) << "every UID its own";
    // Written out in full because two exports of the same program agree even if the way UIDs are
    // formed has changed; only a fixed value shows that they stay the same for calendars filled
    // earlier.
    EXPECT_TRUE(uids.count("fest-juedisch-20271002-d1d495f8115a129f@tagmerk")) << "Rosch Haschana 5788";

    // A second export keeps the UIDs; without --feste there are none of them.
    std::set<std::string> nochmal;
    for (const ty_Ereignis& t :
         gibEreignisse(fuehreAus({"ical", "--daten", basis_, "--von", "2027", "--bis", "2027", "--feste"}).aus))
        nochmal.insert(t.uid);
    // The sets are compared, so the order of the events does not matter here.
    EXPECT_EQ(nochmal, uids);
    const std::vector<ty_Ereignis> ohne =
        gibEreignisse(fuehreAus({"ical", "--daten", basis_, "--von", "2027", "--bis", "2027"}).aus);
    ASSERT_EQ(ohne.size(), 1u);
    EXPECT_EQ(ohne[0].titel, "Anna");
}

TEST_F(IcalFeste, ZaehltDieFesteMit) {
    const std::string datei = (verzeichnis_ / "F.ics").string();
    const Ergebnis e =
        fuehreAus({"ical", "--daten", basis_, "--von", "2027", "--bis", "2027", "--feste", "--ausgabe", datei});
    EXPECT_EQ(e.status, kErfolg);
    const std::string liste = fuehreAus({"feste", "2027"}).aus;
    // Each feast is one line of the listing, so the line ends give their number without fixing it
    // in the test.
    const auto feste = std::count(liste.begin(), liste.end(), '\n');
    ASSERT_GT(feste, 0);
    // Anna's birthday and the feasts.
    EXPECT_EQ(e.aus, std::to_string(feste + 1) + " Termine nach " + datei + " geschrieben, 0 davon jährlich.\n");
}

TEST_F(IcalFeste, EinlesenLaesstDieFesteAus) {
    const std::string datei = (verzeichnis_ / "F.ics").string();
    ASSERT_EQ(
        fuehreAus({"ical", "--daten", basis_, "--von", "2027", "--bis", "2027", "--feste", "--ausgabe", datei}).status,
        kErfolg);
    const std::string liste = fuehreAus({"feste", "2027"}).aus;
    const std::string feste = std::to_string(std::count(liste.begin(), liste.end(), '\n'));
    // The feasts are computed anew from the settings; only the memorial day becomes an entry.
    const Ergebnis ein = fuehreAus({"ical-einlesen", datei, "--daten", (verzeichnis_ / "R").string()});
    ASSERT_EQ(ein.status, kErfolg) << ein.fehler;
    EXPECT_EQ(ein.aus, "1 Gedenktag eingelesen, " + feste + " Einträge übersprungen (" + feste + " Feste).\n");
}

}  // namespace
