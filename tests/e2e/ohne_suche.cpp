// The program for the end-to-end run without a graphics driver: the search of the whole file
// system walks an empty tree beside the program instead of "/", so the run stays quick and
// cannot find a copy of the driver elsewhere on the machine.
#include "dos/dateien.h"
#include "shell/hauptprogramm.h"

#include <filesystem>

int main(int argc, char** argv) {
    ty_Startumgebung umgebung;
    const auto leer = std::filesystem::path(zuDateisystemname(gibProgrammverzeichnis())) / "leer";
    std::filesystem::create_directories(leer);
    umgebung.suchwurzel = leer.string();
    const auto parameter = gibParameter(argc, argv);
    return starteTagmerk(parameter, umgebung);
}
