/*
 * Reads the language wish and the data file names from the command line, and compares the program
 * file's computed check value with the stored one. The functions keep no state of their own:
 * setzeDatennamen writes into the caller's object, and the others return their result or text.
 */
#include "shell/startpruefung.h"

#include "basis/programmdaten.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/zeichenketten.h"

#include <fstream>

namespace {

constexpr std::size_t maxDateiname = kLaengsterPfad;

// Text shorter than six characters is compared whole and so cannot match.
bool beginntMitDaten(std::string_view p) { return klein(p.substr(0, 6)) == "daten:"; }

}  // namespace

bool istEnglischVerlangt(std::span<const std::string> parameter) {
    for (const auto& p : parameter)
        if (p == "/english" || p == "/ENGLISH" || p == "--english") return true;
    return false;
}

std::optional<std::string> gibDatenbasis(std::span<const std::string> parameter) {
    for (std::size_t i = 1; i < parameter.size(); ++i) {
        if (!beginntMitDaten(parameter[i])) continue;
        // "DATEN:ABC" gives "ABC" with its case kept; a bare "daten:" gives an empty base name,
        // not nullopt.
        return parameter[i].substr(6, maxDateiname);
    }
    return std::nullopt;
}

void setzeDatennamen(std::span<const std::string> parameter, ty_Programmdaten& daten) {
    const auto basis = gibDatenbasis(parameter);
    // Without the parameter, the names already held by daten stay as they are.
    if (!basis) return;
    daten.dateiIDX = *basis + ".IDX";
    daten.dateiINH = *basis + ".INH";
    daten.dateiVRS = *basis + ".VRS";
}

std::string gibFehlendeDateiMeldung(std::string_view datei) {
    std::string text = "Die Datei ";
    // The name arrives in code page 437 while the message is UTF-8, so it is converted before it
    // is joined.
    text += cp437ZuUtf8(datei);
    text += " konnte nicht gelesen werden.\n";
    text += "Bitte überprüfen Sie, ob sich diese Datei im selben Verzeichnis\n";
    text += "wie TAGMERK.EXE befindet.\n";
    return text;
}

bool istProgrammUnveraendert(const std::filesystem::path& programm) {
    const auto wert = berechnePruefwert(programm);
    if (!wert) return false;
    // Beside the program in a portable folder; in the shared folder of an installed program.
    const std::filesystem::path orte[] = {programm.parent_path(), programm.parent_path() / "../share/tagmerk"};
    for (const auto& ort : orte) {
        std::ifstream ein(ort / std::string(pruefdateiName));
        std::string gespeichert;
        // The first place whose check file yields a line decides, even when the values differ; the
        // second is tried only if the first has none. getline drops the line break, which is put
        // back because the expected text is compared whole.
        if (std::getline(ein, gespeichert)) return gespeichert + '\n' == gibPruefdateiText(*wert);
    }
    return false;
}

std::string gibVeraendertMeldung() {
    return "Die Programmdatei ist verändert worden oder ihre Prüfdatei " + std::string(pruefdateiName) +
           " fehlt.\nBitte installieren Sie das Programm neu.\n";
}
