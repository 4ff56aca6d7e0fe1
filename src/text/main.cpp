#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "text/werkzeug.h"

int main(int argc, char** argv) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    try {
        return fuehreTextwerkzeugAus(argumente, std::cout, std::cerr);
    } catch (const std::exception& f) {
        std::cerr << "tagmerk-text: " << f.what() << "\n";
        return kDateifehler;
    }
}
