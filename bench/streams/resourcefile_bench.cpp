// Opening a resource file of the size of the program's (a few hundred help pages, the error
// list), fetching one page, and looking up error texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "streams/memorystream.h"
#include "streams/resourcefile.h"
#include "streams/streamtypen.h"
#include "streams/stringlist.h"

namespace {

// Built on the first call and then shared by reference with each stream opened here, both for
// writing the pages and for reading them back.
const TStreamRegistry& registry() {
    static TStreamRegistry r = [] {
        TStreamRegistry x;
        registriereStreamtypen(x);
        return x;
    }();
    return r;
}

// 300 "pages" of 40 lines each as string collections, plus an error list of 200 texts.
const std::vector<char>& datei() {
    // The static keeps the finished file image alive for the streams the benchmarks open over it.
    // The first call builds it, and each benchmark makes that call before its loop, so the
    // building is not timed.
    static const std::vector<char> bytes = [] {
        TResourceFile rf(std::make_unique<TMemoryStream>(registry()), true);
        for (int seite = 0; seite < 300; ++seite) {
            TStringCollection zeilen(40, 10);
            zeilen.duplicates = true;
            for (int z = 0; z < 40; ++z)
                zeilen.insert("Zeile " + std::to_string(z) + " der Hilfeseite " + std::to_string(seite) +
                              " mit etwas Text, wie ihn eine Seite hat.");
            rf.put(zeilen, "hilfeThema" + std::to_string(seite));
        }
        TStrListMaker fehler;
        // The numbers run from 100 to 299; BM_Fehlertext cycles through exactly this range.
        for (uint16_t k = 0; k < 200; ++k)
            fehler.put(static_cast<uint16_t>(100 + k), "Fehler %s bei %s, Nummer " + std::to_string(k));
        rf.put(fehler.liste(), "Fehlerliste");
        // Flushed before the bytes are taken, so that nothing the resource file still holds back
        // is missing from them. The lambda returns a vector of its own, which outlives rf.
        rf.flush();
        return dynamic_cast<TMemoryStream&>(rf.stream()).daten();
    }();
    return bytes;
}

void BM_OeffneRessourcendatei(benchmark::State& state) {
    const auto& bytes = datei();
    for (auto _ : state) {
        TResourceFile rf(std::make_unique<TMemoryStream>(std::span<const char>(bytes), registry()));
        benchmark::DoNotOptimize(rf.count());
    }
    // Counts the whole image for each opening, however much of it the opening really reads.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_OeffneRessourcendatei);

void BM_HoleHilfeseite(benchmark::State& state) {
    TResourceFile rf(std::make_unique<TMemoryStream>(std::span<const char>(datei()), registry()));
    for (auto _ : state) {
        auto seite = rf.getAs<TStringCollection>("hilfeThema150");
        benchmark::DoNotOptimize(seite->count());
    }
}
BENCHMARK(BM_HoleHilfeseite);

void BM_Fehlertext(benchmark::State& state) {
    TResourceFile rf(std::make_unique<TMemoryStream>(std::span<const char>(datei()), registry()));
    // The list is fetched once, outside the loop; the timing covers the lookups alone.
    auto liste = rf.getAs<TStringList>("Fehlerliste");
    uint16_t k = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(liste->get(k));
        // After 299 comes 100 again, so no lookup asks for a number without a text.
        k = static_cast<uint16_t>(k == 299 ? 100 : k + 1);
    }
}
BENCHMARK(BM_Fehlertext);

}  // namespace
