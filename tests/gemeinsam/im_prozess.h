#pragma once
// Runs the tool's entry point in this process and keeps its status and both outputs.
#include <sstream>
#include <string>
#include <vector>

#include "text/werkzeug.h"

struct Ergebnis {
    int status;
    std::string aus;
    std::string fehler;
};

inline Ergebnis fuehreAus(const std::vector<std::string>& argumente) {
    std::ostringstream aus, fehler;
    const int status = fuehreTextwerkzeugAus(argumente, aus, fehler);
    return {status, aus.str(), fehler.str()};
}
