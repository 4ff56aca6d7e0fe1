// The days of the export under each anniversary rule from 1583 to 2400 against engines
// independent of TAGMERK: hebcal (Hebrew calendar, yahrzeit), python3-convertdate (Islamic
// calendar) and Python's Gregorian calendar, as scripts/jahrestage-referenz wrote them into
// daten/jahrestage_referenz.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dos/uhr.h"
#include "gedenksaetze.h"
#include "im_prozess.h"
#include "testverzeichnis.h"

namespace fs = std::filesystem;

namespace {

using Tage = std::vector<int32_t>;
using Referenz = std::map<std::pair<std::string, std::string>, Tage>;  // (rule, entry) -> days

// Each data line reads rule|entry|numbers. The first number is an absolute Julian day and every
// later one is the gap to the day before it, so "100 5 7" becomes 100, 105, 112. A file that
// cannot be opened yields an empty map, which the size check in the first test catches.
Referenz liesReferenz() {
    Referenz referenz;
    std::ifstream ein(TAGMERK_TESTDATEN "/jahrestage_referenz.txt");
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (zeile.empty() || zeile[0] == '#') continue;
        const std::size_t a = zeile.find('|'), b = zeile.find('|', a + 1);
        std::istringstream zahlen(zeile.substr(b + 1));
        Tage& tage = referenz[{zeile.substr(0, a), zeile.substr(a + 1, b - a - 1)}];
        for (int32_t abstand = 0; zahlen >> abstand;) tage.push_back(tage.empty() ? abstand : tage.back() + abstand);
    }
    return referenz;
}

// Counts the year from March, so that the leap day falls at its end: January and February give a =
// 1 and belong to the year before. For 1.1.2000, a = 1, y = 6799 and m = 10, and the sum is
// 2451545. The divisions rely on integer truncation.
int32_t jdnGregorianisch(int jahr, int monat, int tag) {
    const int a = (14 - monat) / 12, y = jahr + 4800 - a, m = monat + 12 * a - 3;
    return tag + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

// The day of every event by its SUMMARY; a yearly rule would hide days, so there must be none.
std::map<std::string, Tage> gibTage(const std::string& ics) {
    std::map<std::string, Tage> tage;
    std::istringstream ein(ics);
    std::string zeile;
    int32_t start = 0;
    while (std::getline(ein, zeile)) {
        // getline splits at LF only, so the CR of a CRLF ending has to go or it would become part
        // of the name used as key.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        EXPECT_FALSE(zeile.starts_with("RRULE")) << zeile;
        if (zeile.starts_with("DTSTART;VALUE=DATE:")) {
            const std::string d = zeile.substr(zeile.find(':') + 1);
            start = jdnGregorianisch(std::stoi(d.substr(0, 4)), std::stoi(d.substr(4, 2)), std::stoi(d.substr(6, 2)));
        } else if (zeile.starts_with("SUMMARY:")) {
            // Takes the start last read, so DTSTART must come before SUMMARY within an event.
            tage[zeile.substr(8)].push_back(start);
        }
    }
    // set_difference in vergleiche needs ascending lists, whatever order the events came in.
    for (auto& [name, liste] : tage) std::sort(liste.begin(), liste.end());
    return tage;
}

// The days of the template's lists of the day itself ("#T.M.J" heads each page, then one line per
// entry of the Gregorian, Jewish and Islamic lists).
const std::string kTagesvorlage =
    "#$Tag$.$Monat$.$Jahr$\n"
    "$Gedenktag.heute$ $Beschreibung$\n"
    "$Gedenktag.heute.jüdisch$ $Beschreibung$\n"
    "$Gedenktag.heute.islamisch$ $Beschreibung$\n";

// The list placeholder itself leaves no text, so an entry's line begins with the blank that
// follows it in the template; that blank tells entries from page headings. Pages run forward by
// day, so each list comes out ascending without a sort.
std::map<std::string, Tage> gibGelisteteTage(const std::string& text) {
    std::map<std::string, Tage> tage;
    std::istringstream ein(text);
    std::string zeile;
    int32_t tag = 0;
    while (std::getline(ein, zeile)) {
        if (zeile.starts_with("#")) {
            int t = 0, m = 0, j = 0;
            EXPECT_EQ(std::sscanf(zeile.c_str(), "#%d.%d.%d", &t, &m, &j), 3) << zeile;
            tag = jdnGregorianisch(j, m, t);
        } else if (zeile.starts_with(" ")) {
            tage[zeile.substr(1)].push_back(tag);
        }
    }
    return tage;
}

// Walks the reference and not the result, so an entry the tool left out altogether is compared as
// an empty list and all its days count as missing. Duplicates count too: expected 10, 20 against
// found 10, 10, 20 leaves one 10 in zuviel.
void vergleiche(const Referenz& referenz, const std::string& regel, const std::map<std::string, Tage>& gefunden,
                const std::string& wo) {
    for (const auto& [schluessel, erwartet] : referenz) {
        if (schluessel.first != regel) continue;
        const auto it = gefunden.find(schluessel.second);
        const Tage tage = it == gefunden.end() ? Tage{} : it->second;
        std::vector<int32_t> fehlt, zuviel;
        std::set_difference(erwartet.begin(), erwartet.end(), tage.begin(), tage.end(), std::back_inserter(fehlt));
        std::set_difference(tage.begin(), tage.end(), erwartet.begin(), erwartet.end(), std::back_inserter(zuviel));
        EXPECT_TRUE(fehlt.empty() && zuviel.empty())
            << wo << ", " << regel << " " << schluessel.second << ": " << erwartet.size() << " erwartet, "
            << fehlt.size() << " fehlen (erster JDN " << (fehlt.empty() ? 0 : fehlt[0]) << "), " << zuviel.size()
            << " zu viel (erster JDN " << (zuviel.empty() ? 0 : zuviel[0]) << ")";
    }
}

// The tests use relative names such as "S" and "tage.zkr", so SetUp moves into the temporary
// directory. TearDown moves back before the members are destroyed. Member order matters: einsatz_
// takes uhr_, and verzeichnis_ is read from verzeichnisOrt_.
class Jahrestagsreferenz : public ::testing::Test {
protected:
    Jahrestagsreferenz() : uhr_({2026, 6, 1, 1}, {10, 0, 0, 0}), einsatz_(uhr_) {}
    void SetUp() override {
        vorher_ = fs::current_path();
        fs::current_path(verzeichnis_);
    }
    void TearDown() override { fs::current_path(vorher_); }
    ty_Testuhr uhr_;
    ty_UhrEinsatz einsatz_;
    ty_Tempverzeichnis verzeichnisOrt_{"tagmerk_referenz"};
    const std::filesystem::path verzeichnis_ = verzeichnisOrt_.pfad();
    fs::path vorher_;
};

TEST_F(Jahrestagsreferenz, ExportUndListenWieHebcalUndConvertdate1583Bis2400) {
    const Referenz referenz = liesReferenz();
    // Four rules times seven entries make 28 lists. Without this stop, a missing file would let
    // every comparison pass, as vergleiche would have nothing to walk.
    ASSERT_EQ(referenz.size(), 28u) << "daten/jahrestage_referenz.txt fehlt oder ist unvollständig";
    baueSatz(verzeichnis_, "S",
             {{14, 6, "14 Adar", 0, brJuedisch},
              {5, 13, "5 Adar II", 0, brJuedisch},
              {30, 6, "30 Adar I", 0, brJuedisch},
              {30, 2, "30 Marcheschwan", 0, brJuedisch},
              {30, 3, "30 Kislev", 0, brJuedisch},
              {30, 12, "30 Du'l-hiddscha", 0, brIslamisch},
              {29, 2, "29 Februar", 0, brAllgemein}});
    // The temporary stream closes at the end of this statement, so the template is complete before
    // the tool reads it.
    std::ofstream("tage.zkr") << kTagesvorlage;
    for (const std::string regel : {"feiern", "jahrzeit", "jahrzeit-beide", "genau"}) {
        const Ergebnis e = fuehreAus({"ical", "--daten", "S", "--von", "1583", "--bis", "2400", "--jahrestage", regel});
        ASSERT_EQ(e.status, kErfolg) << e.fehler;
        vergleiche(referenz, regel, gibTage(e.aus), "Export");
        const Ergebnis liste = fuehreAus(
            {"vorlage", "tage.zkr", "--daten", "S", "--jahrestage", regel, "1.1.1583", "--bis", "31.12.2400"});
        ASSERT_EQ(liste.status, kErfolg) << liste.fehler;
        vergleiche(referenz, regel, gibGelisteteTage(liste.aus), "Listen");
    }
}

// The agenda follows the rule too: 14 Adar of 5787 (a leap year) with three days of notice.
TEST_F(Jahrestagsreferenz, TermineNachDerRegel) {
    baueSatz(verzeichnis_, "S", {{14, 6, "Purim", 3, brJuedisch, bdFest}});
    const auto termine = [](const std::string& regel, const std::string& tag) {
        const Ergebnis e = fuehreAus({"termine", "--daten", "S", "--tage", "1", "--jahrestage", regel, tag});
        EXPECT_EQ(e.status, kErfolg) << e.fehler;
        return e.aus;
    };
    // In 5787 the feast is kept in Adar II, on 23 March 2027, while jahrzeit puts it in Adar I, on
    // 21 February. Each date is asked for three days ahead, as far as the notice reaches, so 20
    // March must stay empty under jahrzeit.
    EXPECT_EQ(termine("feiern", "20.3.2027"), "2027-03-23\tFest: Purim (jüd.)\tin 3 Tagen\n");
    EXPECT_EQ(termine("jahrzeit", "20.3.2027"), "");
    EXPECT_EQ(termine("jahrzeit", "18.2.2027"), "2027-02-21\tFest: Purim (jüd.)\tin 3 Tagen\n");
    EXPECT_EQ(fuehreAus({"termine", "--jahrestage", "immer"}).status, kFalscherAufruf);
}

}  // namespace
