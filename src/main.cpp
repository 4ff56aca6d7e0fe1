// The program TAGMERK: a full-screen calendar workbench for the terminal.
#include "help/hilfefenster.h"
#include "screensaver/schonersteuerung.h"
#include "shell/hauptprogramm.h"

int main(int argc, char** argv) {
    installiereHilfe();
    installiereSchoner();
    const auto parameter = gibParameter(argc, argv);
    return starteTagmerk(parameter);
}
