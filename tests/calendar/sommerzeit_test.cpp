// Summer time, and the clock switch with its record "MESZ.DTN" in the current directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

#include "calendar/datumsgruppe.h"
#include "calendar/sommerzeit.h"
#include "dos/laufzeitfehler.h"
#include "dos/uhr.h"
#include "testhilfen.h"

namespace fs = std::filesystem;

namespace {

// A fresh current directory and a test clock for each test; the switch setting is restored.
class Sommerzeit : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        ordner_ = fs::temp_directory_path() / ("tagmerk_mesz_" + std::to_string(::getpid()));
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        fs::current_path(ordner_);
        automatischVorher_ = sommerzeitAutomatisch;
        sommerzeitAutomatisch = true;
    }
    void TearDown() override {
        sommerzeitAutomatisch = automatischVorher_;
        fs::current_path(vorher_);
        fs::remove_all(ordner_);
    }
    static void schreibeZustand(char byte) {
        std::ofstream("MESZ.DTN", std::ios::binary).put(byte);
    }
    static int liesZustand() {
        std::ifstream datei("MESZ.DTN", std::ios::binary);
        char byte = 0;
        if (!datei.get(byte)) return -1;
        return byte;
    }

    ty_Testuhr uhr_;
    ty_UhrEinsatz einsatz_{uhr_};

private:
    fs::path vorher_;
    fs::path ordner_;
    bool automatischVorher_ = false;
};

}  // namespace

TEST(SommerzeitRegel, Grenzen2000) {
    auto beginn = am<ty_DatumGregorianisch>(26, 3, 2000);
    auto ende = am<ty_DatumGregorianisch>(29, 10, 2000);
    EXPECT_FALSE(istSommerzeit(beginn->tagImJahr - 1, 2000, 12));
    EXPECT_FALSE(istSommerzeit(beginn->tagImJahr, 2000, 1));
    EXPECT_TRUE(istSommerzeit(beginn->tagImJahr, 2000, 2));
    EXPECT_TRUE(istSommerzeit(beginn->tagImJahr + 100, 2000, 0));
    EXPECT_TRUE(istSommerzeit(ende->tagImJahr, 2000, 2));
    EXPECT_FALSE(istSommerzeit(ende->tagImJahr, 2000, 3));
    EXPECT_FALSE(istSommerzeit(ende->tagImJahr + 1, 2000, 0));
    // Last Sundays of March and October in another year: 2021 has 28 March and 31 October.
    auto b21 = am<ty_DatumGregorianisch>(28, 3, 2021);
    auto e21 = am<ty_DatumGregorianisch>(31, 10, 2021);
    EXPECT_FALSE(istSommerzeit(b21->tagImJahr - 1, 2021, 23));
    EXPECT_TRUE(istSommerzeit(b21->tagImJahr, 2021, 2));
    EXPECT_TRUE(istSommerzeit(e21->tagImJahr, 2021, 0));
    EXPECT_FALSE(istSommerzeit(e21->tagImJahr, 2021, 3));
}

TEST(SommerzeitRegel, StundeVorUndZurueck) {
    struct Vor { int16_t tag, monat, stunde, nTag, nMonat, nStunde; };
    const Vor vor[] = {{31, 3, 23, 1, 4, 0}, {15, 3, 10, 15, 3, 11}, {30, 4, 23, 1, 5, 0}, {29, 4, 23, 30, 4, 0}};
    for (const auto& f : vor) {
        int16_t t = f.tag, m = f.monat, h = f.stunde;
        stundeVor(t, m, h);
        EXPECT_EQ(t, f.nTag);
        EXPECT_EQ(m, f.nMonat);
        EXPECT_EQ(h, f.nStunde);
    }
    struct Zurueck { int16_t tag, monat, jahr, stunde, nTag, nMonat, nJahr, nStunde; };
    const Zurueck zurueck[] = {{1, 11, 2000, 0, 31, 10, 2000, 23}, {1, 1, 2001, 0, 31, 12, 2000, 23},
                               {1, 3, 2000, 0, 29, 2, 2000, 23}, {1, 3, 1900, 0, 28, 2, 1900, 23},
                               {5, 11, 2000, 7, 5, 11, 2000, 6}};
    for (const auto& f : zurueck) {
        int16_t t = f.tag, m = f.monat, j = f.jahr, h = f.stunde;
        stundeZurueck(t, m, j, h);
        EXPECT_EQ(t, f.nTag);
        EXPECT_EQ(m, f.nMonat);
        EXPECT_EQ(j, f.nJahr);
        EXPECT_EQ(h, f.nStunde);
    }
}

TEST_F(Sommerzeit, UhrGehtEineStundeVor) {
    schreibeZustand(0);
    uhr_.stelle({2000, 3, 31, 5}, {23, 30, 12, 50});
    auto d = ty_DatumGregorianisch::InitHeute();
    EXPECT_TRUE(d->sommerzeit);
    EXPECT_EQ(d->tag(), 1);
    EXPECT_EQ(d->monat(), 4);
    EXPECT_EQ(d->stunde, 0);
    EXPECT_EQ(d->wochentag, 7);  // Saturday 1 April 2000
    EXPECT_EQ(d->julianischerTag, am<ty_DatumGregorianisch>(1, 4, 2000)->julianischerTag);
    ty_Systemdatum datum = uhr_.gibDatum();
    ty_Systemzeit zeit = uhr_.gibZeit();
    EXPECT_EQ(datum.tag, 1);
    EXPECT_EQ(datum.monat, 4);
    EXPECT_EQ(zeit.stunde, 0);
    EXPECT_EQ(zeit.minute, 30);
    EXPECT_EQ(zeit.hundertstel, 50);
    EXPECT_EQ(liesZustand(), 1);
}

TEST_F(Sommerzeit, UhrGehtEineStundeZurueck) {
    schreibeZustand(1);
    uhr_.stelle({2000, 11, 1, 3}, {0, 15, 0, 0});
    ty_Datumsgruppe gruppe;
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
TEST_F(Sommerzeit, ZurueckInsVorjahr) {
    schreibeZustand(1);
    uhr_.stelle({2001, 1, 1, 1}, {0, 10, 0, 0});
    auto d = ty_DatumGregorianisch::InitHeute();
    EXPECT_EQ(d->jahr(), 2000);
    EXPECT_EQ(d->tagImJahr, 366);
    EXPECT_EQ(d->wochentag, 1);  // Sunday 31 December 2000
    EXPECT_EQ(d->sonntagsbuchstabe, 'B');
    EXPECT_EQ(d->ostern, 114);
    EXPECT_EQ(d->julianischerTag, am<ty_DatumGregorianisch>(31, 12, 2000)->julianischerTag);
    EXPECT_EQ(uhr_.gibDatum().jahr, 2000);
}

TEST_F(Sommerzeit, OhneDateiOderAbgeschaltetKeineUmstellung) {
    uhr_.stelle({2000, 7, 1, 6}, {12, 0, 0, 0});
    auto d = ty_DatumGregorianisch::InitHeute();
    EXPECT_TRUE(d->sommerzeit);
    EXPECT_EQ(d->stunde, 12);
    EXPECT_FALSE(fs::exists("MESZ.DTN"));

    schreibeZustand(0);
    sommerzeitAutomatisch = false;
    d->setzeHeute();
    EXPECT_TRUE(d->sommerzeit);
    EXPECT_EQ(uhr_.gibZeit().stunde, 12);
    EXPECT_EQ(liesZustand(), 0);

    // An empty record is unreadable: no switch either.
    sommerzeitAutomatisch = true;
    std::ofstream("MESZ.DTN", std::ios::trunc).close();
    d->setzeHeute();
    EXPECT_EQ(uhr_.gibZeit().stunde, 12);
    EXPECT_EQ(liesZustand(), -1);
}

TEST_F(Sommerzeit, DateinameOhneGrossKlein) {
    std::ofstream("mesz.dtn", std::ios::binary).put(0);
    uhr_.stelle({2000, 7, 1, 6}, {12, 0, 0, 0});
    auto d = ty_DatumGregorianisch::InitHeute();
    EXPECT_EQ(d->stunde, 13);
    std::ifstream datei("mesz.dtn", std::ios::binary);
    EXPECT_EQ(datei.get(), 1);
}

TEST_F(Sommerzeit, SchreibfehlerIstEinLaufzeitfehler) {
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
        ty_DatumGregorianisch::InitHeute();
    } catch (const ty_Laufzeitfehler& fehler) {
        nummer = fehler.nummer();
    }
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);
    EXPECT_EQ(nummer, rfSchreibfehler);
}

// A clock that cannot be set, like the machine's own: the check changes neither the day it
// read nor "MESZ.DTN", in either direction.
TEST_F(Sommerzeit, UhrDieNichtGestelltWirdBleibtUnveraendert) {
    struct ty_FesteUhr : ty_Testuhr {
        using ty_Testuhr::ty_Testuhr;
        bool setzeDatum(int16_t, int16_t, int16_t) override { return false; }
        bool setzeZeit(const ty_Systemzeit&) override { return false; }
    };
    struct Fall { ty_Systemdatum datum; ty_Systemzeit zeit; char zustand; bool sommer; } faelle[] = {
        {{2000, 3, 31, 5}, {23, 30, 0, 0}, 0, true},
        {{2000, 11, 1, 3}, {0, 15, 0, 0}, 1, false},
    };
    for (const auto& fall : faelle) {
        ty_FesteUhr feste(fall.datum, fall.zeit);
        ty_UhrEinsatz einsatz(feste);
        schreibeZustand(fall.zustand);
        const auto vorher = fs::last_write_time("MESZ.DTN");
        auto d = ty_DatumGregorianisch::InitHeute();
        EXPECT_EQ(d->sommerzeit, fall.sommer);
        EXPECT_EQ(d->tag(), fall.datum.tag);
        EXPECT_EQ(d->monat(), fall.datum.monat);
        EXPECT_EQ(d->stunde, fall.zeit.stunde);
        EXPECT_EQ(liesZustand(), fall.zustand);
        EXPECT_EQ(fs::last_write_time("MESZ.DTN"), vorher) << "the record is not rewritten";
    }
}
