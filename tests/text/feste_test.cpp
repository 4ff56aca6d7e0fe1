// The command "feste": a year's feasts in each calendar, the options over the defaults, and
// the refusals.
#include <gtest/gtest.h>

#include <optional>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "dos/uhr.h"
#include "im_prozess.h"
#include "testverzeichnis.h"
#include "text/werkzeug.h"

namespace fs = std::filesystem;

namespace {

// A data directory of its own, at first without TAGMERK.INI: the defaults of a fresh installation.
class Festbefehl : public ::testing::Test {
protected:
    // Points the tool at the fixture's directory; the value found beforehand is kept so that the
    // environment of the other tests in this process survives.
    void SetUp() override {
        // The optional stays empty when the variable was unset, which TearDown must tell apart
        // from a variable set to an empty string.
        if (const char* alt = std::getenv("TAGMERK_DATEN")) vorher_ = alt;
        ::setenv("TAGMERK_DATEN", verzeichnis_.c_str(), 1);
    }
    void TearDown() override {
        if (vorher_) ::setenv("TAGMERK_DATEN", vorher_->c_str(), 1);
        else ::unsetenv("TAGMERK_DATEN");
    }
    // Replaces the whole TAGMERK.INI. The temporary stream is closed at the end of the statement,
    // so the next run of the tool reads a complete file.
    void schreibeEinstellungen(const std::string& festzeile) {
        std::ofstream(verzeichnis_ / "TAGMERK.INI", std::ios::binary) << "Einstellungen:F+\r\n\r\n"
                                                                      << festzeile << "\r\n";
    }

    // Must stand before `verzeichnis_`: members are initialised in the order of declaration, and
    // the path is taken from this object.
    ty_Tempverzeichnis verzeichnisOrt_{"tagmerk_feste"};
    const std::filesystem::path verzeichnis_ = verzeichnisOrt_.pfad();
    std::optional<std::string> vorher_;
};

// Splits at line feeds; the line feed ending the text adds no empty last entry, so back() is the
// last feast.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
    return z;
}

// The added line feed ties the match to the end of a line, but its start is not anchored; callers
// therefore pass the whole line from the date on.
bool enthaelt(const std::string& text, const std::string& zeile) {
    return text.find(zeile + "\n") != std::string::npos;
}

TEST_F(Festbefehl, GregorianischesJahrMitLandUndKirchlichenFesten) {
    // Jewish, Islamic and Coptic feasts are switched off one by one because the defaults include
    // them; what remains are Berlin's statutory holidays and the church feasts.
    const Ergebnis e =
        fuehreAus({"feste", "--land", "BE", "--juedisch", "aus", "--ohne-islamisch", "--ohne-koptisch", "2020"});
    EXPECT_EQ(e.status, kErfolg);
    EXPECT_EQ(e.fehler, "");
    // The whole output is compared, so the order counts too: by date, and on one day the statutory
    // line before the church line, as for Karfreitag on 10 April. The movable feasts follow from
    // Easter on 12 April: Ash Wednesday 46 days earlier is 26 February, Ascension 39 days later 21
    // May, Corpus Christi 60 days later 11 June.
    EXPECT_EQ(e.aus,
              "2020-01-01\tNeujahr\tgesetzlich\n"
              "2020-01-01\tHochfest der Gottesmutter\tkirchlich\n"
              "2020-01-06\tEpiphanie\tkirchlich\n"
              "2020-01-12\tTaufe Christi\tkirchlich\n"
              "2020-02-26\tAschermittwoch\tkirchlich\n"
              "2020-03-08\tInternationaler Frauentag\tgesetzlich\n"
              "2020-04-05\tPalmsonntag\tkirchlich\n"
              "2020-04-09\tGründonnerstag\tkirchlich\n"
              "2020-04-10\tKarfreitag\tgesetzlich\n"
              "2020-04-10\tKarfreitag\tkirchlich\n"
              "2020-04-11\tKarsamstag\tkirchlich\n"
              "2020-04-12\tOstersonntag\tkirchlich\n"
              "2020-04-13\tOstermontag\tgesetzlich\n"
              "2020-05-01\tTag der Arbeit\tgesetzlich\n"
              "2020-05-08\tTag der Befreiung\tgesetzlich\n"
              "2020-05-21\tChristi Himmelfahrt\tgesetzlich\n"
              "2020-05-21\tChristi Himmelfahrt\tkirchlich\n"
              "2020-05-31\tPfingstsonntag\tkirchlich\n"
              "2020-06-01\tPfingstmontag\tgesetzlich\n"
              "2020-06-01\tPfingstmontag\tkirchlich\n"
              "2020-06-07\tDreifaltigkeitssonntag\tkirchlich\n"
              "2020-06-11\tFronleichnam\tkirchlich\n"
              "2020-06-19\tHerz-Jesu-Fest\tkirchlich\n"
              "2020-10-03\tTag der Deutschen Einheit\tgesetzlich\n"
              "2020-11-18\tBuß- und Bettag\tkirchlich\n"
              "2020-11-22\tChristkönigsfest\tkirchlich\n"
              "2020-12-25\t1. Weihnachtstag\tgesetzlich\n"
              "2020-12-25\tWeihnachten\tkirchlich\n"
              "2020-12-26\t2. Weihnachtstag\tgesetzlich\n");
}

TEST_F(Festbefehl, KoptischesJahrVonNairuzBisZumEndeDerEpagomenen) {
    // Coptic 1743 runs from 11 September 2026 to 11 September 2027, so the church feasts come from
    // two civil years: Buß- und Bettag from 2026, Easter from 2027. Christmas and Easter appear
    // twice, once in each reckoning, told apart by the last column.
    const Ergebnis e = fuehreAus({"feste", "--kalender", "koptisch", "--juedisch", "aus", "--ohne-islamisch", "1743"});
    EXPECT_EQ(e.status, kErfolg);
    EXPECT_EQ(e.aus,
              "2026-09-11\tNairuz\tkoptisch\n"
              "2026-09-27\tFest des Kreuzes\tkoptisch\n"
              "2026-11-18\tBuß- und Bettag\tkirchlich\n"
              "2026-11-22\tChristkönigsfest\tkirchlich\n"
              "2026-12-25\tWeihnachten\tkirchlich\n"
              "2027-01-01\tHochfest der Gottesmutter\tkirchlich\n"
              "2027-01-06\tEpiphanie\tkirchlich\n"
              "2027-01-07\tWeihnachten\tkoptisch\n"
              "2027-01-10\tTaufe Christi\tkirchlich\n"
              "2027-01-19\tEpiphanie\tkoptisch\n"
              "2027-02-10\tAschermittwoch\tkirchlich\n"
              "2027-03-21\tPalmsonntag\tkirchlich\n"
              "2027-03-25\tGründonnerstag\tkirchlich\n"
              "2027-03-26\tKarfreitag\tkirchlich\n"
              "2027-03-27\tKarsamstag\tkirchlich\n"
              "2027-03-28\tOstersonntag\tkirchlich\n"
              "2027-04-25\tPalmsonntag\tkoptisch\n"
              "2027-05-02\tOstern\tkoptisch\n"
              "2027-05-06\tChristi Himmelfahrt\tkirchlich\n"
              "2027-05-16\tPfingstsonntag\tkirchlich\n"
              "2027-05-17\tPfingstmontag\tkirchlich\n"
              "2027-05-23\tDreifaltigkeitssonntag\tkirchlich\n"
              "2027-05-27\tFronleichnam\tkirchlich\n"
              "2027-06-04\tHerz-Jesu-Fest\tkirchlich\n"
              "2027-06-20\tPfingsten\tkoptisch\n");
}

TEST_F(Festbefehl, JuedischesJahrVonTischriBisElul) {
    // Without --juedisch the default of the Diaspora applies; the Israeli custom is asked for
    // separately further down.
    const Ergebnis e = fuehreAus({"feste", "--kalender", "juedisch", "--ohne-islamisch", "--ohne-koptisch", "5787"});
    EXPECT_EQ(e.status, kErfolg);
    const std::vector<std::string> z = zeilen(e.aus);
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.front(), "2026-09-12\tRosch Haschana\tjuedisch");
    // 29 Elul 5787 is 1 October 2027; its last feast the Buß- und Bettag is not, Tischa beAw is.
    EXPECT_EQ(z.back(), "2027-08-12\tTischa beAw\tjuedisch");
    // 5787 is a leap year with two months of Adar: Purim Katan falls in the first, and Purim 30
    // days later in the second, 21 February and 23 March.
    EXPECT_TRUE(enthaelt(e.aus, "2027-02-21\tPurim Katan\tjuedisch"));
    EXPECT_TRUE(enthaelt(e.aus, "2027-03-23\tPurim\tjuedisch"));
    // Of the two civil years touched, only the autumn of 2026 lies inside 5787; the Buß- und
    // Bettag of 17 November 2027 comes after its end.
    EXPECT_TRUE(enthaelt(e.aus, "2026-11-18\tBuß- und Bettag\tkirchlich"));
    EXPECT_FALSE(enthaelt(e.aus, "2027-11-17\tBuß- und Bettag\tkirchlich"));
    // The spelling with the umlaut names the same calendar. In Israel Simchat Tora is 22 Tischri,
    // 21 days after 12 September and so 3 October, and Pessach has no eighth day.
    const Ergebnis israel = fuehreAus({"feste", "--kalender", "jüdisch", "--juedisch", "israel", "5787"});
    EXPECT_TRUE(enthaelt(israel.aus, "2026-10-03\tSimchat Tora\tjuedisch"));
    EXPECT_FALSE(enthaelt(israel.aus, "2027-04-29\tPessach (8. Tag)\tjuedisch"));
}

TEST_F(Festbefehl, IslamischesUndJulianischesJahr) {
    // 1448 runs from 17 June 2026 to 5 June 2027.
    const std::string text =
        fuehreAus({"feste", "--kalender", "islamisch", "--juedisch", "aus", "--ohne-koptisch", "1448"}).aus;
    const std::vector<std::string> islamisch = zeilen(text);
    ASSERT_FALSE(islamisch.empty());
    EXPECT_EQ(islamisch.front(), "2026-06-17\tIslamisches Neujahr\tislamisch");
    // A church feast closes the list, which shows that the feasts of all kinds are merged by date
    // and cut at the end of the Islamic year.
    EXPECT_EQ(islamisch.back(), "2027-06-04\tHerz-Jesu-Fest\tkirchlich");
    // Eleven months take 325 days, so the 13th of the twelfth month is day 338 of the year: 17
    // June 2026 plus 337 days is 20 May 2027.
    EXPECT_TRUE(enthaelt(text, "2027-05-20\tId al-Adha (4. Tag)\tislamisch"));
    // The Julian year from 14 January 2027 with the feasts of the Julian reckoning.
    const Ergebnis julianisch = fuehreAus(
        {"feste", "--kalender", "julianisch", "--juedisch", "aus", "--ohne-islamisch", "--ohne-koptisch", "2027"});
    const std::vector<std::string> z = zeilen(julianisch.aus);
    ASSERT_FALSE(z.empty());
    // The Julian calendar is 13 days behind, so its 1 January 2027 is 14 January, and its 25
    // December the 7 January 2028 expected as the last line.
    EXPECT_EQ(z.front(), "2027-01-14\tHochfest der Gottesmutter\tkirchlich");
    EXPECT_EQ(z.back(), "2028-01-07\tWeihnachten\tkirchlich");
    EXPECT_TRUE(enthaelt(julianisch.aus, "2027-05-02\tOstersonntag\tkirchlich"));
}

TEST_F(Festbefehl, OhneJahrDiesesJahrUndDieLetzteAngabeGilt) {
    // Fixes today as 1 July 2027, so a call without a year has to give 2027. The clock is declared
    // before `einsatz`, which refers to it, and so also outlives it.
    ty_Testuhr uhr({2027, 7, 1, 4}, {9, 0, 0, 0});
    ty_UhrEinsatz einsatz(uhr);
    // Both pairs contradict themselves in opposite order: Islamic ends switched on, Coptic
    // switched off.
    const Ergebnis e = fuehreAus({"feste", "--ohne-islamisch", "--islamisch", "--koptisch", "--ohne-koptisch"});
    EXPECT_EQ(e.status, kErfolg);
    EXPECT_EQ(zeilen(e.aus).front(), "2027-01-01\tHochfest der Gottesmutter\tkirchlich");
    EXPECT_TRUE(enthaelt(e.aus, "2027-03-10\tId al-Fitr\tislamisch"));
    EXPECT_EQ(e.aus.find("koptisch"), std::string::npos);
    // The defaults of a fresh installation: no Land, Jewish feasts of the Diaspora.
    EXPECT_EQ(e.aus.find("gesetzlich"), std::string::npos);
    EXPECT_TRUE(enthaelt(e.aus, "2027-10-24\tSimchat Tora\tjuedisch"));
    // One comparison covers two rules: the Land may be written in small letters, and leaving out
    // the year means that of the clock.
    EXPECT_EQ(fuehreAus({"feste", "--land", "by"}).aus, fuehreAus({"feste", "--land", "BY", "2027"}).aus);
    // "keins" takes back the Land given before it, which leaves the same output as no --land at
    // all.
    EXPECT_EQ(fuehreAus({"feste", "--land", "BY", "--land", "keins", "2027"}).aus, fuehreAus({"feste", "2027"}).aus);
}

TEST_F(Festbefehl, OhneOptionenDieEinstellungenInTagmerkIni) {
    // The line departs from the defaults on purpose: a Land and no Jewish or Islamic feasts, so
    // the checks below can tell the file's settings from the built-in ones.
    schreibeEinstellungen("Feste:Land=SN Juedisch=aus RoschChodesch=nein Islamisch=nein Koptisch=ja Perikopen=nein");
    const Ergebnis e = fuehreAus({"feste", "2027"});
    EXPECT_EQ(e.status, kErfolg);
    // Only Saxony keeps this day as a statutory holiday, so the line proves that Land=SN was read.
    EXPECT_TRUE(enthaelt(e.aus, "2027-11-17\tBuß- und Bettag\tgesetzlich"));
    EXPECT_TRUE(enthaelt(e.aus, "2027-05-02\tOstern\tkoptisch"));
    EXPECT_EQ(e.aus.find("juedisch"), std::string::npos);
    EXPECT_EQ(e.aus.find("islamisch"), std::string::npos);
    // An option changes only its own setting.
    const Ergebnis mit = fuehreAus({"feste", "--juedisch", "israel", "--islamisch", "2027"});
    // The Land from the file still holds although two other settings are overridden on the command
    // line.
    EXPECT_TRUE(enthaelt(mit.aus, "2027-11-17\tBuß- und Bettag\tgesetzlich"));
    EXPECT_TRUE(enthaelt(mit.aus, "2027-10-23\tSimchat Tora\tjuedisch"));
    EXPECT_TRUE(enthaelt(mit.aus, "2027-03-10\tId al-Fitr\tislamisch"));
    EXPECT_EQ(fuehreAus({"feste", "--land", "keins", "2027"}).aus.find("gesetzlich"), std::string::npos);
}

TEST_F(Festbefehl, Fehler) {
    struct ty_Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    // Each message quotes the rejected word as it was typed, except for the missing value, where
    // only the option can be named.
    const std::vector<ty_Fall> faelle{
        {{"feste", "--land", "XY"}, "Unbekanntes Land \"XY\"."},
        {{"feste", "--juedisch", "ja"}, "Unbekannte Angabe bei --juedisch \"ja\"."},
        {{"feste", "--kalender", "maya"}, "Unbekannter Kalender \"maya\"."},
        {{"feste", "2027", "2028"}, "Zu viele Angaben: \"2028\"."},
        {{"feste", "20x7"}, "Ungültiges Jahr \"20x7\"."},
        {{"feste", "--ohne-kirchlich"}, "Unbekannte Option \"--ohne-kirchlich\"."},
        {{"feste", "--land"}, "--land ohne Wert."},
    };
    for (const ty_Fall& f : faelle) {
        const Ergebnis e = fuehreAus(f.argumente);
        EXPECT_EQ(e.status, kFalscherAufruf) << f.meldung;
        // The usage follows the message here; the refused years further down have the same status,
        // but their text ends after the message.
        EXPECT_TRUE(e.fehler.starts_with("tagmerk-text: " + f.meldung + "\nAufruf:")) << e.fehler;
        EXPECT_EQ(e.aus, "");
    }
    // A year the calendar does not have: the date dialog's message alone.
    const Ergebnis vorher = fuehreAus({"feste", "--kalender", "juedisch", "3762"});
    EXPECT_EQ(vorher.status, kFalscherAufruf);
    EXPECT_EQ(
        vorher.fehler,
        "tagmerk-text: 3762: Der julianische Kalender wurde erst ab 3 n. Chr. (3763 der jüdischen Weltära) regulär "
        "gehandhabt.\n");
    // Without --kalender the year is a Gregorian one, hence the limits 3 and 9999; the Islamic
    // calendar below has limits of its own.
    EXPECT_EQ(fuehreAus({"feste", "10000"}).fehler,
              "tagmerk-text: 10000: Nur Jahreszahlen zwischen 3 und 9999 können verarbeitet werden.\n");
    // Islamic 9999 lies wholly after 31 December 9999: the last Islamic year is 9666.
    const Ergebnis danach = fuehreAus({"feste", "--kalender", "islamisch", "9999"});
    EXPECT_EQ(danach.status, kFalscherAufruf);
    EXPECT_EQ(danach.aus, "");
    EXPECT_EQ(danach.fehler, "tagmerk-text: 9999: Nur Jahreszahlen zwischen 1 und 9666 können verarbeitet werden.\n");
    // Jewish 3763 began in the year 2: its days from 1 January 3.
    const Ergebnis anfang =
        fuehreAus({"feste", "--kalender", "juedisch", "--ohne-islamisch", "--ohne-koptisch", "3763"});
    EXPECT_EQ(anfang.status, kErfolg);
    // A year that begins before the first permitted day is shortened, not refused, and the year is
    // padded to four digits.
    EXPECT_TRUE(anfang.aus.starts_with("0003-01-01\tHochfest der Gottesmutter\tkirchlich\n")) << anfang.aus;
}

}  // namespace
