// The feasts of all kinds (public holidays of a Land, Christian, Jewish with Rosch Chodesch,
// Islamic, Coptic) for 1000 years at once and a year at a time, and for one month as a month
// sheet asks. The figures of the first two are per year.
#include <benchmark/benchmark.h>

#include "calendar/feste.h"
#include "calendar/kalender.h"

namespace {

constexpr int16_t erstesJahr = 1500;
constexpr int16_t jahre = 1000;

// items_per_second counts years; its inverse is the time per year.
void zaehleJahre(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * jahre); }

ty_Festauswahl alleArten() {
    ty_Festauswahl auswahl;
    auswahl.land = "BY";
    auswahl.roschChodesch = true;
    return auswahl;
}

void BM_Feste1000JahreAufEinmal(benchmark::State& state) {
    const ty_Festauswahl auswahl = alleArten();
    const int32_t von = kalGregorianisch.gibTageszahl(1, erstesJahr);
    const int32_t bis = kalGregorianisch.gibTageszahl(1, erstesJahr + jahre) - 1;
    for (auto _ : state) benchmark::DoNotOptimize(gibFeste(von, bis, auswahl));
    zaehleJahre(state);
}
BENCHMARK(BM_Feste1000JahreAufEinmal)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Feste1000JahreJahrFuerJahr(benchmark::State& state) {
    const ty_Festauswahl auswahl = alleArten();
    for (auto _ : state) {
        for (int16_t j = erstesJahr; j < erstesJahr + jahre; ++j) {
            const int32_t von = kalGregorianisch.gibTageszahl(1, j);
            const int32_t bis = kalGregorianisch.gibTageszahl(1, static_cast<int16_t>(j + 1)) - 1;
            benchmark::DoNotOptimize(gibFeste(von, bis, auswahl));
        }
    }
    zaehleJahre(state);
}
BENCHMARK(BM_Feste1000JahreJahrFuerJahr)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One month, as the month sheet draws it.
void BM_FesteEinesMonats(benchmark::State& state) {
    const ty_Festauswahl auswahl = alleArten();
    const int32_t von = kalGregorianisch.gibTageszahl(91, 2027);  // 1 April 2027
    for (auto _ : state) benchmark::DoNotOptimize(gibFeste(von, von + 29, auswahl));
}
BENCHMARK(BM_FesteEinesMonats)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
