// Drawing the month sheet with the marks of a set of 10,000 memorial days (Gregorian, Jewish and
// Islamic entries spread over the year) and of the feasts of every kind (the public holidays of
// Bavaria, the Jewish feasts with Rosch Chodesch, the Islamic and Coptic ones): one month at 80
// columns, three at 132.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>

#include <stdlib.h>

#include "calendar/feste.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"
#include "shell/kalenderblatt.h"
#include "shell/tagesdarstellung.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"

namespace {

namespace fs = std::filesystem;

constexpr int anzahlEintraege = 10000;
// 90 days after 1 January 2026, which has the number 2461042: 31 + 28 + 31 = 90.
constexpr int32_t ersterApril2026 = 2461132;

// The set, built once in a fresh directory.
ty_Gedenkdatei& gedenkdatei() {
    // Built on the first call and shared by the three benchmarks. The static pointer keeps the set
    // open until the process ends, so the returned reference stays valid in all of them.
    static std::unique_ptr<ty_Gedenkdatei> datei = [] {
        std::string muster = (fs::temp_directory_path() / "tagmerk_bench_blatt_XXXXXX").string();
        fs::current_path(::mkdtemp(muster.data()));
        ty_FesteAntwort ja{true};
        auto d = ty_Gedenkdatei::oeffne("BLATT.IDX", "BLATT.INH", "BLATT.VRS", false, ja);
        std::mt19937 zufall(2026);
        // Each of the three areas is equally likely, so about a third of the entries belong to
        // each.
        constexpr std::array<int16_t, 3> bereiche{brAllgemein, brJuedisch, brIslamisch};
        for (int i = 0; i < anzahlEintraege; ++i) {
            const int16_t bereich = bereiche[std::size_t(zufall() % 3)];
            // Only Jewish entries can get month 13; the day stays within 1 to 29 for every area.
            const int monate = bereich == brJuedisch ? 13 : 12;
            ty_Gedenktag e(1 + int(zufall() % 29), 1 + int(zufall() % uint32_t(monate)), 0);
            e.beschreibung = "Gedenktag Nummer " + std::to_string(i);
            e.vonJahr = 3;
            e.bisJahr = 9999;
            e.bereich = bereich;
            auto satz = gibInhaltssatz(e);
            d->fuegeEin(satz);
        }
        return d;
    }();
    return *datei;
}

// The sheet's marks without an application: the set above and the feasts of every kind.
class ty_Benchumgebung : public ty_Blattumgebung {
public:
    explicit ty_Benchumgebung(ty_Gedenkdatei& datei) : datei_(datei) {
        feste_.land = "BY";
        feste_.roschChodesch = true;
    }
    ty_Gedenkdatei* gibOffenenSatz() const override { return &datei_; }
    const ty_Festauswahl& gibFestauswahl() const override { return feste_; }
    uint16_t gibMusterFuerAnderenTag() const override { return 0; }
    bool istDetailsmuster(uint16_t) const override { return false; }
    void zeigeTagMitMuster(uint16_t, int32_t, ty_Kalenderart) override {}

private:
    ty_Gedenkdatei& datei_;
    ty_Festauswahl feste_;
};

void zeichneBlatt(benchmark::State& state, int breite, ty_Kalenderart kalender) {
    ty_Benchumgebung umgebung(gedenkdatei());
    TSpeicheranzeige anzeige(breite, 25);
    TAnzeigeEinsatz einsatz(anzeige);
    TApplication app;
    app.initProgram();
    auto* blatt =
        TProgram::deskTop->insert(std::make_unique<ty_Kalenderblatt>(kalender, ersterApril2026, breite, umgebung));
    for (auto _ : state) blatt->ansicht->drawView();
    TProgram::deskTop->destroy(blatt);
}

void BM_BlattGregorianisch80(benchmark::State& state) { zeichneBlatt(state, 80, kaGregorianisch); }
void BM_BlattJuedisch80(benchmark::State& state) { zeichneBlatt(state, 80, kaJuedisch); }
void BM_DreiBlaetter132(benchmark::State& state) { zeichneBlatt(state, 132, kaGregorianisch); }

BENCHMARK(BM_BlattGregorianisch80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlattJuedisch80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DreiBlaetter132)->Unit(benchmark::kMicrosecond);

}  // namespace
