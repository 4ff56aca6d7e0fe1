// One step of the saver with the shipped picture (move, clear the uncovered strip, redraw, show)
// must stay well below the 50 ms it waits between steps; a change of picture loads and draws it.
#include "grafik/grafik.h"
#include "grafik/grafiktreiber.h"
#include "screensaver/schoner.h"
#include "screensaver/schonerdienste.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

class ty_Benchdienste : public ty_Schonerdienste {
public:
    void mischeZufall() override {}
    int16_t zufall(int16_t bereich) override { return int16_t(naechste++ % bereich); }
    void warte(int) override {}
    uint32_t naechste = 0;
};

// The saver on the memory output of `spalten` × `zeilen` cells, in a directory with the shipped
// picture and driver.
struct ty_Aufbau {
    ty_Aufbau(int16_t spalten, int16_t zeilen) {
        vorher = fs::current_path();
        ordner = fs::temp_directory_path() / "bench_schoner";
        fs::create_directories(ordner);
        for (const char* name : {"EGAVGA.BGI", "SCHONER.BMP"})
            fs::copy_file(fs::path(TAGMERK_DATENQUELLE) / name, ordner / name, fs::copy_options::overwrite_existing);
        fs::current_path(ordner);
        bibliothek = std::make_unique<ty_Grafik>(std::make_unique<ty_Speichergrafik>(spalten, zeilen));
        treiber = std::make_unique<ty_Grafiktreiber>("EGAVGA.BGI", ordner.string(), bibliothek.get());
        schoner = std::make_unique<ty_Schoner>("SCHONER.BMP", ordner.string(), *bibliothek, dienste, zustand);
        schoner->starteNeu(*treiber);
    }
    ~ty_Aufbau() {
        schoner.reset();
        treiber.reset();
        bibliothek.reset();
        fs::current_path(vorher);
        fs::remove_all(ordner);
    }
    fs::path vorher, ordner;
    ty_Benchdienste dienste;
    int16_t zustand = szNormal;
    std::unique_ptr<ty_Grafik> bibliothek;
    std::unique_ptr<ty_Grafiktreiber> treiber;
    std::unique_ptr<ty_Schoner> schoner;
};

void SchrittDesSchoners(benchmark::State& state) {
    ty_Aufbau aufbau(int16_t(state.range(0)), int16_t(state.range(1)));
    for (auto _ : state) aufbau.schoner->macheSchritt();
    state.SetLabel(aufbau.zustand == szNormal ? "ok" : "Zustand nicht normal");
}
BENCHMARK(SchrittDesSchoners)->Args({80, 25})->Args({200, 60})->Unit(benchmark::kMillisecond);

void BildwechselDesSchoners(benchmark::State& state) {
    ty_Aufbau aufbau(80, 25);
    for (auto _ : state) aufbau.schoner->wechsleBild(0);
    state.SetLabel(aufbau.zustand == szNormal ? "ok" : "Zustand nicht normal");
}
BENCHMARK(BildwechselDesSchoners)->Unit(benchmark::kMillisecond);

}  // namespace
