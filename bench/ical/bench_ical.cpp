// iCalendar and a set of 10,000 memorial days (seven in ten Gregorian, two Jewish, one Islamic,
// with advance notices): the export of ten years, and reading the exported calendar back.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include <stdlib.h>

#include "ical/icalexport.h"
#include "ical/icalimport.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"

namespace {

namespace fs = std::filesystem;

constexpr int anzahlEintraege = 10000;

// A fresh directory, current for the whole run, with the set "SATZ" of the entries.
void legeSatzAn() {
    // Both benchmarks call this function. Only the first call builds the set; later ones return at
    // once and find the directory still current.
    static bool fertig = false;
    if (fertig) return;
    // mkdtemp replaces the X characters in place, so it needs a writable string and not a
    // constant.
    std::string muster = (fs::temp_directory_path() / "tagmerk_bench_ical_XXXXXX").string();
    fs::current_path(::mkdtemp(muster.data()));
    ty_FesteAntwort ja{true};
    auto datei = ty_Gedenkdatei::oeffne("SATZ.IDX", "SATZ.INH", "SATZ.VRS", false, ja);
    // The fixed seed makes every run of the same build work on the same entries.
    std::mt19937 zufall(2026);
    for (int i = 0; i < anzahlEintraege; ++i) {
        const uint32_t art = zufall() % 10;
        // The draw is 0 to 9: 0 to 6 become general, 7 and 8 Jewish, 9 Islamic.
        const int16_t bereich = art < 7 ? brAllgemein : art < 9 ? brJuedisch : brIslamisch;
        const int monate = bereich == brJuedisch ? 13 : 12;
        // The day is 1 to 30 whatever the month, so a 30.2. can occur as well.
        ty_Gedenktag e(1 + int(zufall() % 30), 1 + int(zufall() % uint32_t(monate)), 0);
        e.beschreibung = "Gedenktag Nummer " + std::to_string(i);
        e.vorausTage = int32_t(zufall() % 8);
        e.vonJahr = 3;
        e.bisJahr = 9999;
        e.bedeutung = bdGeburtstag;
        e.bereich = bereich;
        auto satz = gibInhaltssatz(e);
        datei->fuegeEin(satz);
    }
    // Closed here because oeffneDirekt opens the same three files again.
    datei->schliesse();
    fertig = true;
}

// The names are relative, so legeSatzAn must have run first and made its directory the current
// one.
std::unique_ptr<ty_Gedenkdatei> oeffneDirekt() {
    ty_FesteAntwort ja{true};
    return ty_Gedenkdatei::oeffne("SATZ.IDX", "SATZ.INH", "SATZ.VRS", true, ja);
}

void BM_Export10000ZehnJahre(benchmark::State& state) {
    legeSatzAn();
    auto datei = oeffneDirekt();
    for (auto _ : state) {
        std::ostringstream aus;
        const ty_Icalexport zahlen = schreibeIcal(aus, datei.get(), 2026, 2035, 0);
        // The counters are assigned, not added up: the values of the last round are the ones
        // reported.
        state.counters["Ereignisse"] = double(zahlen.ereignisse);
        state.counters["Serien"] = double(zahlen.serien);
        state.counters["MB"] = double(aus.view().size()) / 1e6;
    }
}
BENCHMARK(BM_Export10000ZehnJahre)->Unit(benchmark::kMillisecond);

void BM_EinlesenDesExports(benchmark::State& state) {
    legeSatzAn();
    auto datei = oeffneDirekt();
    std::ostringstream aus;
    // The export is made once before the loop, so that only the reading is timed.
    schreibeIcal(aus, datei.get(), 2026, 2035, 0);
    const std::string text = aus.str();
    for (auto _ : state) {
        std::string meldung;
        const auto gelesen = liesIcal(text, "SATZ.ics", meldung);
        // An empty result is reported as 0 entries and is not dereferenced, so a failed reading
        // shows up in the figures.
        state.counters["Gedenktage"] = gelesen ? double(gelesen->eintraege.size()) : 0.0;
    }
}
BENCHMARK(BM_EinlesenDesExports)->Unit(benchmark::kMillisecond);

}  // namespace
