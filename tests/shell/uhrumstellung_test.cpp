// The clock switch to summer and winter time, with its record "MESZ.DTN" in the current directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

#include "calendar/datumsgruppe.h"
#include "dos/laufzeitfehler.h"
#include "dos/uhr.h"
#include "shell/uhrumstellung.h"
#include "testverzeichnis.h"

namespace fs = std::filesystem;

namespace {

// The Gregorian day count of a date.
int32_t tageszahl(int16_t tag, int16_t monat, int16_t jahr) {
    ty_DatumGregorianisch d(2451545);
    d.setzeDatum(tag, monat, jahr);
    return d.julianischerTag;
}

// Today in a group, with the check that the start and the command for today run after it.
std::unique_ptr<ty_Datumsgruppe> heute() {
    auto gruppe = std::make_unique<ty_Datumsgruppe>();
    pruefeSommerzeit(*gruppe, true);
    return gruppe;
}

// A fresh current directory and a test clock for each test.
class Uhrumstellung : public ::testing::Test {
protected:
    static void schreibeZustand(char byte) { std::ofstream("MESZ.DTN", std::ios::binary).put(byte); }
    static int liesZustand() {
        std::ifstream datei("MESZ.DTN", std::ios::binary);
        char byte = 0;
        if (!datei.get(byte)) return -1;
        return byte;
    }

    ty_Testuhr uhr_;
    ty_UhrEinsatz einsatz_{uhr_};

private:
    ty_Arbeitsverzeichnis ordner_{"tagmerk_mesz"};
};

}  // namespace

TEST_F(Uhrumstellung, UhrGehtEineStundeVor) {
    schreibeZustand(0);
    uhr_.stelle({2000, 3, 31, 5}, {23, 30, 12, 50});
    const auto gruppe = heute();
    const auto& d = gruppe->gregorianisch();
    EXPECT_TRUE(d.sommerzeit);
    EXPECT_EQ(d.tag(), 1);
    EXPECT_EQ(d.monat(), 4);
    EXPECT_EQ(d.stunde, 0);
    EXPECT_EQ(d.wochentag, 7);  // Saturday 1 April 2000
    EXPECT_EQ(d.julianischerTag, tageszahl(1, 4, 2000));
    for (const auto& datum : gruppe->daten) EXPECT_EQ(datum->julianischerTag, d.julianischerTag);
    ty_Systemdatum datum = uhr_.gibDatum();
    ty_Systemzeit zeit = uhr_.gibZeit();
    EXPECT_EQ(datum.tag, 1);
    EXPECT_EQ(datum.monat, 4);
    EXPECT_EQ(zeit.stunde, 0);
    EXPECT_EQ(zeit.minute, 30);
    EXPECT_EQ(zeit.hundertstel, 50);
    EXPECT_EQ(liesZustand(), 1);
}

// The command for today sets a group that showed another day to today, then checks.
TEST_F(Uhrumstellung, UhrGehtEineStundeZurueck) {
    schreibeZustand(1);
    uhr_.stelle({2000, 11, 1, 3}, {0, 15, 0, 0});
    ty_Datumsgruppe gruppe(tageszahl(24, 12, 1999));
    gruppe.setzeHeute();
    pruefeSommerzeit(gruppe, true);
    EXPECT_FALSE(gruppe.gregorianisch().sommerzeit);
    EXPECT_EQ(gruppe.gregorianisch().tag(), 31);
    EXPECT_EQ(gruppe.gregorianisch().monat(), 10);
    EXPECT_EQ(gruppe.gregorianisch().stunde, 23);
    EXPECT_EQ(uhr_.gibDatum().tag, 31);
    EXPECT_EQ(uhr_.gibZeit().stunde, 23);
    EXPECT_EQ(liesZustand(), 0);
    for (const auto& d : gruppe.daten) EXPECT_EQ(d->julianischerTag, gruppe.gregorianisch().julianischerTag);
}

// Back over New Year the date takes the data of the previous year.
TEST_F(Uhrumstellung, ZurueckInsVorjahr) {
    schreibeZustand(1);
    uhr_.stelle({2001, 1, 1, 1}, {0, 10, 0, 0});
    const auto gruppe = heute();
    const auto& d = gruppe->gregorianisch();
    EXPECT_EQ(d.jahr(), 2000);
    EXPECT_EQ(d.tagImJahr, 366);
    EXPECT_EQ(d.wochentag, 1);  // Sunday 31 December 2000
    EXPECT_EQ(d.sonntagsbuchstabe, 'B');
    EXPECT_EQ(d.ostern, 114);
    EXPECT_EQ(d.julianischerTag, tageszahl(31, 12, 2000));
    EXPECT_EQ(gruppe->julianisch().jahr(), 2000);
    EXPECT_EQ(uhr_.gibDatum().jahr, 2000);
}

TEST_F(Uhrumstellung, OhneDateiOderAbgeschaltetKeineUmstellung) {
    uhr_.stelle({2000, 7, 1, 6}, {12, 0, 0, 0});
    const auto gruppe = heute();
    EXPECT_TRUE(gruppe->gregorianisch().sommerzeit);
    EXPECT_EQ(gruppe->gregorianisch().stunde, 12);
    EXPECT_FALSE(fs::exists("MESZ.DTN"));

    schreibeZustand(0);
    gruppe->setzeHeute();
    pruefeSommerzeit(*gruppe, false);
    EXPECT_TRUE(gruppe->gregorianisch().sommerzeit);
    EXPECT_EQ(uhr_.gibZeit().stunde, 12);
    EXPECT_EQ(liesZustand(), 0);

    // An empty record is unreadable: no switch either.
    std::ofstream("MESZ.DTN", std::ios::trunc).close();
    gruppe->setzeHeute();
    pruefeSommerzeit(*gruppe, true);
    EXPECT_EQ(uhr_.gibZeit().stunde, 12);
    EXPECT_EQ(liesZustand(), -1);
}

TEST_F(Uhrumstellung, DateinameOhneGrossKlein) {
    std::ofstream("mesz.dtn", std::ios::binary).put(0);
    uhr_.stelle({2000, 7, 1, 6}, {12, 0, 0, 0});
    EXPECT_EQ(heute()->gregorianisch().stunde, 13);
    std::ifstream datei("mesz.dtn", std::ios::binary);
    EXPECT_EQ(datei.get(), 1);
}

TEST_F(Uhrumstellung, SchreibfehlerIstEinLaufzeitfehler) {
    std::ofstream("MESZ.DTN", std::ios::binary).put(0);
    uhr_.stelle({2000, 7, 1, 6}, {12, 0, 0, 0});
    // No byte may be written (as on a full disk).
    struct rlimit vorher {};
    ::getrlimit(RLIMIT_FSIZE, &vorher);
    auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit grenze = vorher;
    grenze.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    uint16_t nummer = 0;
    try {
        heute();
    } catch (const ty_Laufzeitfehler& fehler) {
        nummer = fehler.nummer();
    }
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);
    EXPECT_EQ(nummer, rfSchreibfehler);
}

// A clock that cannot be set, like the machine's own: the check changes neither the day it
// read nor "MESZ.DTN", in either direction.
TEST_F(Uhrumstellung, UhrDieNichtGestelltWirdBleibtUnveraendert) {
    struct ty_FesteUhr : ty_Testuhr {
        using ty_Testuhr::ty_Testuhr;
        bool setzeDatum(int16_t, int16_t, int16_t) override { return false; }
        bool setzeZeit(const ty_Systemzeit&) override { return false; }
    };
    struct Fall {
        ty_Systemdatum datum;
        ty_Systemzeit zeit;
        char zustand;
        bool sommer;
    } faelle[] = {
        {{2000, 3, 31, 5}, {23, 30, 0, 0}, 0, true},
        {{2000, 11, 1, 3}, {0, 15, 0, 0}, 1, false},
    };
    for (const auto& fall : faelle) {
        ty_FesteUhr feste(fall.datum, fall.zeit);
        ty_UhrEinsatz einsatz(feste);
        schreibeZustand(fall.zustand);
        const auto vorher = fs::last_write_time("MESZ.DTN");
        const auto gruppe = heute();
        const auto& d = gruppe->gregorianisch();
        EXPECT_EQ(d.sommerzeit, fall.sommer);
        EXPECT_EQ(d.tag(), fall.datum.tag);
        EXPECT_EQ(d.monat(), fall.datum.monat);
        EXPECT_EQ(d.stunde, fall.zeit.stunde);
        EXPECT_EQ(liesZustand(), fall.zustand);
        EXPECT_EQ(fs::last_write_time("MESZ.DTN"), vorher) << "the record is not rewritten";
    }
}
