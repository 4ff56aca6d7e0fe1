#pragma once
// A fresh temporary directory that is the current directory while a test runs, and the files in it.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dos/dateischreiben.h"
#include "testverzeichnis.h"

// The memorial tests work in a fresh current directory.
using ty_Testverzeichnis = ty_Arbeitsverzeichnis;

// The names of the current directory's entries, sorted.
inline std::vector<std::string> dateinamen() {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(".")) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

inline std::vector<uint8_t> liesDateiBytes(const std::filesystem::path& datei) {
    // A file that can't be opened gives an empty vector, just like an empty file.
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

inline void schreibeDateiBytes(const std::filesystem::path& datei, const std::vector<uint8_t>& bytes) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Fails the n-th step of writing (counted from 1; 0 fails none) and counts all steps.
class ZaehlendeStoerung : public ty_Schreibstoerung {
public:
    explicit ZaehlendeStoerung(int fehlschritt) : fehlschritt_(fehlschritt) {}
    bool scheitert(ty_Schreibschritt, const std::filesystem::path&) override { return ++schritte == fehlschritt_; }
    int schritte = 0;

private:
    int fehlschritt_;
};
