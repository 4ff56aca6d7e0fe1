// The memorial-day database with 10,000 entries spread over the year: inserting them all and
// closing, opening the set, the three Gregorian list texts of every day of a year, deleting
// every entry one by one, and committing one change of the memorial-day window while the set
// stays open (target: under 50 ms per commit).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>

#include <stdlib.h>

#include "calendar/datumsgruppe.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/gedenkliste.h"
#include "memorial/rueckfrage.h"
#include "templates/textbereich.h"

namespace {

namespace fs = std::filesystem;

constexpr int anzahlEintraege = 10000;

// A fresh directory that is the current one for the whole run.
const fs::path& arbeitsverzeichnis() {
    // The initializer runs on the first call only: it creates the directory and makes it current.
    // The other functions use relative file names, so this call has to come before any of them.
    static const fs::path pfad = [] {
        std::string muster = (fs::temp_directory_path() / "tagmerk_bench_XXXXXX").string();
        fs::path p = ::mkdtemp(muster.data());
        fs::current_path(p);
        return p;
    }();
    return pfad;
}

std::unique_ptr<ty_Gedenkdatei> oeffne(const std::string& basis) {
    ty_FesteAntwort ja{true};
    return ty_Gedenkdatei::oeffne(basis + ".IDX", basis + ".INH", basis + ".VRS", false, ja);
}

// fs::remove only returns false for a file that does not exist, so this also works before the set
// was ever created.
void entferne(const std::string& basis) {
    for (const char* e : {".IDX", ".INH", ".VRS"}) fs::remove(basis + e);
}

// Days and advance notices of the entries: every day of the year, 0 to 14 days in advance.
void fuelle(ty_Gedenkdatei& datei) {
    // February has 29 days here, so entries on 29.2. occur too.
    static constexpr std::array<int, 12> monatsLaenge = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Seeded anew in each call, so every round of BM_EinfuegenUndSchliessen inserts the same
    // entries.
    std::mt19937 zufall(2026);
    for (int i = 0; i < anzahlEintraege; ++i) {
        const int monat = 1 + int(zufall() % 12);
        // The remainder is 0 to length - 1, and adding 1 gives a valid day: for month 2 it is 0 to
        // 28, hence day 1 to 29.
        ty_Gedenktag e(1 + int(zufall() % uint32_t(monatsLaenge[std::size_t(monat - 1)])), monat, 0);
        e.beschreibung = "Gedenktag Nummer " + std::to_string(i);
        e.vorausTage = int32_t(zufall() % 15);
        e.vonJahr = 3;
        e.bisJahr = 9999;
        e.bedeutung = bdGeburtstag;
        auto satz = gibInhaltssatz(e);
        datei.fuegeEin(satz);
    }
}

// The full set, built once and copied for each run.
void legeVorlageAn() {
    static bool fertig = false;
    if (fertig) return;
    // Must come first: entferne and oeffne would otherwise work in the directory the program was
    // started in.
    arbeitsverzeichnis();
    entferne("VORLAGE");
    auto datei = oeffne("VORLAGE");
    fuelle(*datei);
    // The set must be closed before kopiereVorlage copies its files.
    datei->schliesse();
    fertig = true;
}

void kopiereVorlage(const std::string& basis) {
    // Overwriting is needed because BM_AllesLoeschen copies to the same names in each round;
    // without the option copy_file would throw on the second one.
    for (const char* e : {".IDX", ".INH", ".VRS"})
        fs::copy_file("VORLAGE" + std::string(e), basis + e, fs::copy_options::overwrite_existing);
}

void BM_EinfuegenUndSchliessen(benchmark::State& state) {
    arbeitsverzeichnis();
    for (auto _ : state) {
        state.PauseTiming();
        entferne("NEU");
        state.ResumeTiming();
        // Opening, filling and closing are timed together; only the removal of the previous
        // round's files is left out.
        auto datei = oeffne("NEU");
        fuelle(*datei);
        datei->schliesse();
    }
}
BENCHMARK(BM_EinfuegenUndSchliessen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Oeffnen(benchmark::State& state) {
    legeVorlageAn();
    kopiereVorlage("OFFEN");
    for (auto _ : state) {
        auto datei = oeffne("OFFEN");
        benchmark::DoNotOptimize(datei->anzahl());
        // Giving up the set is not part of the figure. verwerfen is set before reset() destroys
        // the object, so that it is in effect at that point, and the next round opens the same
        // copy again.
        state.PauseTiming();
        datei->verwerfen = true;
        datei.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Oeffnen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ListenEinesJahres(benchmark::State& state) {
    legeVorlageAn();
    kopiereVorlage("LISTEN");
    auto datei = oeffne("LISTEN");
    ty_Datumsgruppe gruppe(2461042);  // 1 January 2026
    const std::string zeile = "$Bedeutung$$Beschreibung$ $Bereich$\r\n";
    const std::string bald = "$Gedenktag.Tag$.$Gedenktag.Monat$. $Bedeutung$$Beschreibung$\r\n";
    std::string liste;
    std::size_t zeichen = 0;
    for (auto _ : state) {
        for (int32_t tag = 0; tag < 365; ++tag) {
            gruppe.setzeTageszahl(2461042 + tag);
            schreibeGedenkliste(liste, zeile, *datei, gruppe, 0, ty_Listenvariable::heute, kTextHoechstlaenge);
            zeichen += liste.size();
            schreibeGedenkliste(liste, bald, *datei, gruppe, 0, ty_Listenvariable::bald, kTextHoechstlaenge);
            zeichen += liste.size();
            schreibeGedenkliste(liste, "Bald:\r\n", *datei, gruppe, 0, ty_Listenvariable::ueberschriftBald,
                                kTextHoechstlaenge);
            zeichen += liste.size();
        }
    }
    state.counters["Zeichen"] = double(zeichen) / double(state.iterations());
    datei->verwerfen = true;
}
BENCHMARK(BM_ListenEinesJahres)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AllesLoeschen(benchmark::State& state) {
    legeVorlageAn();
    for (auto _ : state) {
        state.PauseTiming();
        // Each round empties its set, so the next one needs a fresh copy. Copying and opening are
        // done with the clock stopped.
        kopiereVorlage("LOESCHEN");
        auto datei = oeffne("LOESCHEN");
        int32_t n = 0;
        // Puts the set on its first entry before the clock starts. The loop then deletes the
        // current entry again and again until anzahl() reaches 0.
        datei->geheZumAnfang(&n);
        state.ResumeTiming();
        while (datei->anzahl() > 0) datei->loescheAktuellen(&n);
        state.PauseTiming();
        datei->verwerfen = true;
        datei.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AllesLoeschen)->Unit(benchmark::kMillisecond)->Iterations(3);

// Alternately one entry in and the first one out, each followed by its commit; only the commit
// is timed.
void BM_UebernehmenEinerAenderung(benchmark::State& state) {
    arbeitsverzeichnis();
    entferne("GROSS");
    auto datei = oeffne("GROSS");
    fuelle(*datei);
    datei->uebernimm();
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
}
BENCHMARK(BM_UebernehmenEinerAenderung)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
