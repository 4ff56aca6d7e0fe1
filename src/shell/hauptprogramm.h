#pragma once
// The main program: the start in its fixed order, the event loop, the shutdown and the report of
// a run-time error. The exit code is always 0.
#include <span>
#include <string>
#include <vector>

#include "shell/anwendung.h"

// The command-line parameters in code page 437 (parameter 0 is the program).
std::vector<std::string> gibParameter(int argc, char** argv);

int starteTagmerk(std::span<const std::string> parameter, const ty_Startumgebung& umgebung = {});
