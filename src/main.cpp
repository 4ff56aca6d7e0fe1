// The program TAGMERK: a full-screen calendar workbench for the terminal.
#include "help/hilfefenster.h"
#include "shell/hauptprogramm.h"

int main(int argc, char** argv) {
    installiereHilfe();
    const auto parameter = gibParameter(argc, argv);
    return starteTagmerk(parameter);
}
