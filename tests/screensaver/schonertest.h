#pragma once
// The saver on a graphics library of its own with the memory output, in a temporary directory
// that holds the driver file; pictures are written by the test, the random numbers and the input
// are scripted.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "basis/programmdaten.h"
#include "grafik/grafik.h"
#include "grafik/grafiktreiber.h"
#include "screensaver/schoner.h"
#include "screensaver/schonerdienste.h"
#include "testverzeichnis.h"

namespace fs = std::filesystem;

// A BMP file: `farbe(x, y)` gives the pixel values (y = 0 is the top row); rows are stored bottom
// row first and padded to four bytes. `abschneiden` bytes are cut off the end.
inline std::string baueBmp(uint16_t breite, uint16_t hoehe, uint16_t bits,
                           const std::function<uint8_t(int, int)>& farbe, std::size_t abschneiden = 0) {
    const uint32_t zeile = (uint32_t(breite) * bits + 7) / 8;
    const uint32_t gepolstert = (zeile + 3) / 4 * 4;
    const uint32_t versatz = 14 + 40 + 64;
    std::string d;
    auto wert = [&d](uint32_t w, int bytes) {
        for (int i = 0; i < bytes; ++i) d.push_back(char((w >> (8 * i)) & 0xFF));
    };
    d += "BM";
    wert(versatz + gepolstert * hoehe, 4);
    wert(0, 4);
    wert(versatz, 4);
    wert(40, 4);
    wert(breite, 4);
    wert(hoehe, 4);
    wert(1, 2);
    wert(bits, 2);
    for (int i = 0; i < 6; ++i) wert(0, 4);
    d.append(64, '\0');
    for (int y = hoehe - 1; y >= 0; --y) {
        std::string reihe(gepolstert, '\0');
        for (int x = 0; x < breite; ++x) {
            if (bits == 4) {
                const uint8_t v = uint8_t(farbe(x, y) & 0x0F);
                reihe[std::size_t(x / 2)] = char(uint8_t(reihe[std::size_t(x / 2)]) | (x % 2 == 0 ? v << 4 : v));
            } else if (bits == 8) {
                reihe[std::size_t(x)] = char(farbe(x, y));
            }
        }
        d += reihe;
    }
    d.resize(d.size() - abschneiden);
    return d;
}

inline void schreibeDatei(const fs::path& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

// Random numbers from a list (then `sonst`), no delays, input after a number of polls.
class ty_Testdienste : public ty_Schonerdienste {
public:
    void mischeZufall() override { ++gemischt; }
    int16_t zufall(int16_t bereich) override {
        int16_t z = sonst;
        if (!zahlen.empty()) {
            z = zahlen.front();
            zahlen.pop_front();
        }
        return int16_t(z % bereich);
    }
    void warte(int ms) override { gewartet += ms; }
    void beginneEingabe() override { eingabeAn = true; }
    bool holeEingabe() override {
        ++abfragen;
        return eingabeNach >= 0 && abfragen > eingabeNach;
    }
    void beendeEingabe() override { eingabeAn = false; }

    std::deque<int16_t> zahlen;
    int16_t sonst = 4;  // a step to the left
    int eingabeNach = 0;
    int abfragen = 0;
    int gewartet = 0;
    int gemischt = 0;
    bool eingabeAn = false;
};

class ty_Schonertest : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        fs::create_directories(ordner / "wurzel");
        fs::copy_file(fs::path(TAGMERK_DATENQUELLE) / "EGAVGA.BGI", ordner / "EGAVGA.BGI");
        fs::current_path(ordner);
        auto speicher = std::make_unique<ty_Speichergrafik>(80, 25);
        ausgabe = speicher.get();
        bibliothek = std::make_unique<ty_Grafik>(std::move(speicher));
        treiber = std::make_unique<ty_Grafiktreiber>("EGAVGA.BGI", wurzel(), bibliothek.get());
        ASSERT_TRUE(treiber->istGefunden());
        daten.grafikDatei = treiber.get();
    }
    void TearDown() override {
        daten.grafikDatei = nullptr;
        treiber.reset();
        bibliothek.reset();
        fs::current_path(vorher_);
    }

    std::string wurzel() const { return (ordner / "wurzel").string(); }
    uint8_t pixel(int x, int y) const { return bibliothek->puffer().gib(x, y); }

    ty_Tempverzeichnis ort{"tagmerk_schoner"};
    const fs::path ordner = ort.pfad();
    ty_Speichergrafik* ausgabe = nullptr;
    std::unique_ptr<ty_Grafik> bibliothek;
    std::unique_ptr<ty_Grafiktreiber> treiber;
    // The program's values as the saver's control sees them: the driver in use.
    ty_Programmdaten daten;
    // The state word of a saver that a test makes itself.
    int16_t zustand = szNormal;

private:
    fs::path vorher_;
};
