// Writes the memorial days of their readable source into a ".DTN" file ("TAGMERK.DTN").
//
//   tagmerk_gedenktage <source file> <.DTN file>
#include "gedenkquelle.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: tagmerk_gedenktage <Quelldatei> <DTN-Datei>\n";
        return 2;
    }
    const fs::path ziel = argv[2];
    // The output is built beside the target and renamed at the end, so a failed run leaves the old
    // .DTN file as it was.
    const fs::path neu = fs::path(ziel).concat(".neu");
    try {
        std::ifstream datei(argv[1], std::ios::binary);
        if (!datei) throw std::runtime_error(std::string(argv[1]) + ": kann nicht gelesen werden");
        const std::string quelle((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
        const auto eintraege = leseGedenktage(quelle, argv[1]);
        // Clears what an interrupted run may have left.
        fs::remove(neu);
        schreibeDtn(neu.string(), eintraege);
        fs::rename(neu, ziel);
    } catch (const std::exception& fehler) {
        std::error_code f;
        // The overload with an error code does not throw, so the message below still appears when
        // the removal fails.
        fs::remove(neu, f);
        std::cerr << "tagmerk_gedenktage: " << fehler.what() << "\n";
        return 1;
    }
    return 0;
}
