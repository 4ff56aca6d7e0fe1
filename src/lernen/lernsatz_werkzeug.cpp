// Writes the tutorial's memorial-day set into the directory given as the only argument.
#include <cstdio>

#include "lernen/lernsatz.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Aufruf: tagmerk_lernsatz VERZEICHNIS\n", stderr);
        return 2;
    }
    if (!schreibeLernsatz(argv[1])) {
        std::fprintf(stderr, "Die Daten des Lernprogramms können in %s nicht geschrieben werden.\n", argv[1]);
        return 1;
    }
    return 0;
}
