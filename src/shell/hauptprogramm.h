#pragma once
// The main program: the start in its fixed order, the event loop, the shutdown and the report of
// a run-time error. The exit code is 0 once the program has started (also after a reported
// run-time error); 1 without a terminal or without a usable data directory, 2 for an unknown
// option.
#include <span>
#include <string>
#include <vector>

#include "shell/anwendung.h"

// The command-line parameters in code page 437 (parameter 0 is the program).
std::vector<std::string> gibParameter(int argc, char** argv);

// Runs the program with the help, tutorial and screen saver of `dienste`.
int starteTagmerk(std::span<const std::string> parameter, ty_Dienste dienste, const ty_Startumgebung& umgebung = {});
