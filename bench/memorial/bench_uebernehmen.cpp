// The cost of committing one change of the memorial-day window: a set of 10,000 entries spread
// over the year, one entry inserted (or deleted) and the whole group committed while the set
// stays open. Target: under 50 ms per commit.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>

#include <stdlib.h>

#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"

namespace {

namespace fs = std::filesystem;

constexpr int anzahlEintraege = 10000;

std::unique_ptr<ty_Gedenkdatei> oeffneVollenSatz() {
    std::string muster = (fs::temp_directory_path() / "tagmerk_bench_XXXXXX").string();
    fs::current_path(::mkdtemp(muster.data()));
    ty_FesteAntwort ja{true};
    auto datei = ty_Gedenkdatei::oeffne("GROSS.IDX", "GROSS.INH", "GROSS.VRS", false, ja);
    static constexpr std::array<int, 12> monatsLaenge = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::mt19937 zufall(2026);
    for (int i = 0; i < anzahlEintraege; ++i) {
        const int monat = 1 + int(zufall() % 12);
        ty_Gedenktag e(1 + int(zufall() % uint32_t(monatsLaenge[std::size_t(monat - 1)])), monat, 0);
        e.beschreibung = "Gedenktag Nummer " + std::to_string(i);
        e.vorausTage = int32_t(zufall() % 15);
        e.vonJahr = 3;
        e.bisJahr = 9999;
        e.bedeutung = bdGeburtstag;
        auto satz = gibInhaltssatz(e);
        datei->fuegeEin(satz);
    }
    datei->uebernimm();
    return datei;
}

// Alternately one entry in and the first one out, each followed by its commit; only the commit is timed.
void BM_UebernehmenEinerAenderung(benchmark::State& state) {
    auto datei = oeffneVollenSatz();
    ty_Gedenktag neu(24, 12, 0);
    neu.beschreibung = "Heiligabend";
    neu.vorausTage = 7;
    neu.vonJahr = 3;
    neu.bisJahr = 9999;
    bool drin = false;
    for (auto _ : state) {
        state.PauseTiming();
        if (drin) {
            datei->geheZumAnfang();
            datei->loescheAktuellen();
        } else {
            auto satz = gibInhaltssatz(neu);
            datei->fuegeEin(satz);
        }
        drin = !drin;
        state.ResumeTiming();
        benchmark::DoNotOptimize(datei->uebernimm());
    }
    state.counters["Eintraege"] = double(datei->anzahl());
    const fs::path verzeichnis = fs::current_path();
    datei.reset();
    fs::current_path(verzeichnis.parent_path());
    fs::remove_all(verzeichnis);
}
BENCHMARK(BM_UebernehmenEinerAenderung)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
