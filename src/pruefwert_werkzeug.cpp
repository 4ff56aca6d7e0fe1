// Build step: writes the check value of a program file into the check file beside it.
#include "dos/pruefwert.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: tagmerk_pruefwert PROGRAMMDATEI\n";
        return 2;
    }
    const std::filesystem::path programm = argv[1];
    const auto wert = berechnePruefwert(programm);
    if (!wert) {
        std::cerr << "Die Datei " << programm.string() << " kann nicht gelesen werden.\n";
        return 1;
    }
    std::ofstream aus(programm.parent_path() / std::string(pruefdateiName), std::ios::trunc);
    aus << gibPruefdateiText(*wert);
    if (!aus.flush()) {
        std::cerr << "Die Prüfdatei kann nicht geschrieben werden.\n";
        return 1;
    }
    return 0;
}
