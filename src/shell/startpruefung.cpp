#include "shell/startpruefung.h"

#include "dos/codepage.h"
#include "shell/programmdaten.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr std::size_t maxDateiname = 79;

constexpr std::array<uint32_t, 256> crcTabelle = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}();

// Lower case by the program's rule; only letters matter for comparing with "daten:".
char klein(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool beginntMitDaten(std::string_view p) {
    constexpr std::string_view praefix = "daten:";
    if (p.size() < praefix.size()) return false;
    for (std::size_t i = 0; i < praefix.size(); ++i)
        if (klein(p[i]) != praefix[i]) return false;
    return true;
}

}  // namespace

bool istEnglischVerlangt(std::span<const std::string> parameter) {
    for (const auto& p : parameter)
        if (p == "/english" || p == "/ENGLISH") return true;
    return false;
}

std::optional<std::string> gibDatenbasis(std::span<const std::string> parameter) {
    for (std::size_t i = 1; i < parameter.size(); ++i) {
        if (!beginntMitDaten(parameter[i])) continue;
        return parameter[i].substr(6, maxDateiname);
    }
    return std::nullopt;
}

void setzeDatennamen(std::span<const std::string> parameter) {
    const auto basis = gibDatenbasis(parameter);
    if (!basis) return;
    dateiIDX = *basis + ".IDX";
    dateiINH = *basis + ".INH";
    dateiVRS = *basis + ".VRS";
}

std::string gibFehlendeDateiMeldung(std::string_view datei) {
    std::string text = "Die Datei ";
    text += cp437ZuUtf8(datei);
    text += " konnte nicht gelesen werden.\n";
    text += "Bitte überprüfen Sie, ob sich diese Datei im selben Verzeichnis\n";
    text += "wie TAGMERK.EXE befindet.\n";
    return text;
}

std::optional<uint32_t> berechnePruefwert(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    std::vector<char> puffer(1 << 16);
    uint32_t crc = 0xFFFFFFFFu;
    while (ein) {
        ein.read(puffer.data(), std::streamsize(puffer.size()));
        const auto gelesen = std::size_t(ein.gcount());
        for (std::size_t i = 0; i < gelesen; ++i)
            crc = crcTabelle[(crc ^ uint8_t(puffer[i])) & 0xFF] ^ (crc >> 8);
    }
    if (ein.bad()) return std::nullopt;
    return crc ^ 0xFFFFFFFFu;
}

std::string gibPruefdateiText(uint32_t pruefwert) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X\n", unsigned(pruefwert));
    return text;
}

bool istProgrammUnveraendert(const std::filesystem::path& programm) {
    const auto wert = berechnePruefwert(programm);
    if (!wert) return false;
    std::ifstream ein(programm.parent_path() / std::string(pruefdateiName));
    std::string gespeichert;
    if (!std::getline(ein, gespeichert)) return false;
    return gespeichert + '\n' == gibPruefdateiText(*wert);
}

std::string gibVeraendertMeldung() {
    return "Die Programmdatei ist verändert worden oder ihre Prüfdatei " + std::string(pruefdateiName) +
           " fehlt.\nBitte installieren Sie das Programm neu.\n";
}
