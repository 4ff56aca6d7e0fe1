// One step of the screen saver is a picture moved by a pixel and shown: it must stay well below
// the 50 ms the saver waits between steps.
#include "grafik/ausgabe.h"
#include "grafik/grafik.h"
#include "grafik/halbbloecke.h"
#include "tv/display/terminalgrafik.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

std::array<uint8_t, 16> palette() {
    std::array<uint8_t, 16> p{};
    for (uint8_t i = 0; i < 16; ++i) p[i] = i;
    return p;
}

void Halbbloecke80x25(benchmark::State& state) {
    ty_Bildpuffer puffer;
    // Both corners belong to the block: 100 to 195 and 100 to 163 make 96 by 64 pixels, the size
    // SchonerSchritt moves as well.
    puffer.fuelle(100, 100, 195, 163, 14);
    for (auto _ : state) benchmark::DoNotOptimize(rastereHalbbloecke(puffer, 80, 25, 0, palette()));
}
BENCHMARK(Halbbloecke80x25);

void AnsiFolgeEinesSchritts(benchmark::State& state) {
    ty_Bildpuffer puffer;
    puffer.fuelle(100, 100, 195, 163, 14);
    const ty_Zellbild vorher = rastereHalbbloecke(puffer, 200, 60, 0, palette());
    // The same block one pixel further left: columns 99 to 194 are filled, and column 195, covered
    // only by the old position, goes back to 0. Both cell pictures exist before the loop, so only
    // finding their difference is timed.
    puffer.fuelle(99, 100, 194, 163, 14);
    puffer.fuelle(195, 100, 195, 163, 0);
    const ty_Zellbild nachher = rastereHalbbloecke(puffer, 200, 60, 0, palette());
    for (auto _ : state) benchmark::DoNotOptimize(ty_Terminalgrafik::gibAnsiFolge(vorher, nachher));
}
BENCHMARK(AnsiFolgeEinesSchritts);

void SchonerSchritt(benchmark::State& state) {
    const auto verzeichnis = std::filesystem::temp_directory_path() / "bench_grafik";
    std::filesystem::create_directories(verzeichnis);
    std::ofstream(verzeichnis / "EGAVGA.BGI")
        << "TAGMERK Grafiktreiber\nAufloesung 640 480\nPalette 0 4 2 6 1 5 3 7 8 12 10 14 9 13 11 15\n";
    ty_Grafik g(std::make_unique<ty_Speichergrafik>(200, 60));
    int16_t treiber = grAutomatisch, modus = 0;
    g.initialisiere(treiber, modus, verzeichnis.string());
    for (int16_t y = 0; y < 64; ++y)
        for (int16_t x = 0; x < 96; ++x)
            g.setzePixel(int16_t(400 + x), int16_t(200 + y), uint8_t((x / 8 + y / 8) % 16));
    std::vector<uint8_t> abbild;
    g.holeAbbild(400, 200, 495, 263, abbild);
    int16_t x = 400;
    for (auto _ : state) {
        // The strip is cleared at the old x: from x = 400 it spans columns 495 and 496, and the
        // picture then drawn at 399 ends at 494. The full 640 by 480 window is set again first, so
        // that the drawing is not confined to the strip. After x = 0 the picture starts again at
        // 400.
        g.setzeSichtfenster(int16_t(x + 95), 200, int16_t(x + 96), 264, true);
        g.loescheSichtfenster();
        g.setzeSichtfenster(0, 0, 639, 479, true);
        x = x > 0 ? int16_t(x - 1) : int16_t(400);
        g.setzeAbbild(x, 200, abbild);
    }
    std::filesystem::remove_all(verzeichnis);
}
BENCHMARK(SchonerSchritt);

}  // namespace
