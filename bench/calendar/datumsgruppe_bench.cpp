// Setting a date group from a day count, day after day over the whole range, and each calendar
// on its own. The figures are per day.
#include <benchmark/benchmark.h>

#include "calendar/datumsgruppe.h"
#include "calendar/juedisch.h"
#include "calendar/kalender.h"
#include "calendar/tagesbereich.h"

namespace {

constexpr int32_t ersterTag = ersterTagDesBereichs;
constexpr int32_t letzterTag = letzterTagDesBereichs;
constexpr int64_t tageImBereich = letzterTag - ersterTag + 1;

void BM_DatumsgruppeVolleSpanne(benchmark::State& state) {
    ty_Datumsgruppe gruppe(ersterTag);
    for (auto _ : state) {
        for (int32_t j = ersterTag; j <= letzterTag; ++j) {
            gruppe.setzeTageszahl(j);
            benchmark::DoNotOptimize(gruppe.juedisch().tagImJahr);
        }
    }
    // items_per_second counts days; its inverse is the time per day.
    state.SetItemsProcessed(state.iterations() * tageImBereich);
}
BENCHMARK(BM_DatumsgruppeVolleSpanne)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same range stepped from day to day, as a range rendering does.
void BM_DatumsgruppeTagVorVolleSpanne(benchmark::State& state) {
    for (auto _ : state) {
        ty_Datumsgruppe gruppe(ersterTag);
        for (int32_t j = ersterTag + 1; j <= letzterTag; ++j) {
            gruppe.geheTagVor();
            benchmark::DoNotOptimize(gruppe.juedisch().tagImJahr);
        }
    }
    state.SetItemsProcessed(state.iterations() * tageImBereich);
}
BENCHMARK(BM_DatumsgruppeTagVorVolleSpanne)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

template <typename T>
void BM_EinKalender(benchmark::State& state) {
    T datum(ersterTag + 2000000);
    int32_t j = ersterTag;
    for (auto _ : state) {
        datum.setzeTageszahl(j);
        benchmark::DoNotOptimize(datum.tagImJahr);
        if (++j > letzterTag) j = ersterTag + 2000000;
    }
}
BENCHMARK(BM_EinKalender<ty_DatumGregorianisch>);
BENCHMARK(BM_EinKalender<ty_DatumJulianisch>);
BENCHMARK(BM_EinKalender<ty_DatumJuedisch>);
BENCHMARK(BM_EinKalender<ty_DatumIslamisch>);
BENCHMARK(BM_EinKalender<ty_DatumKoptisch>);

// What the year lists need per year: Easter in both reckonings, postponement and year type.
void BM_Jahresliste(benchmark::State& state) {
    for (auto _ : state) {
        for (int16_t y = 1; y <= 9999; ++y) {
            benchmark::DoNotOptimize(gibOstersonntag(y, kalGregorianisch));
            benchmark::DoNotOptimize(gibOstersonntag(y, kalJulianisch));
            benchmark::DoNotOptimize(gibDechija(y));
            benchmark::DoNotOptimize(gibJuedJahrestyp(gibJuedJahreslaenge(y)));
        }
    }
}
BENCHMARK(BM_Jahresliste)->Unit(benchmark::kMillisecond);

}  // namespace
