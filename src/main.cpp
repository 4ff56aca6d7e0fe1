// The program TAGMERK: a full-screen calendar workbench for the terminal.
#include "shell/hauptprogramm.h"

int main(int argc, char** argv) {
    const auto parameter = gibParameter(argc, argv);
    return starteTagmerk(parameter);
}
