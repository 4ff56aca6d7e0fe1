/*
 * Hands the arguments, without the program name, to the tool and turns its result into the exit
 * status; exceptions that reach this point and output that cannot be flushed both end in
 * kDateifehler.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "dos/codepage.h"
#include "dos/laufzeitfehler.h"
#include "text/werkzeug.h"

int main(int argc, char** argv) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    int status = kDateifehler;
    try {
        // The last argument tells the tool whether standard output is a terminal.
        status = fuehreTextwerkzeugAus(argumente, std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1);
    } catch (const std::exception& f) {
        std::cerr << kMeldungsanfang << f.what() << "\n";
        return kDateifehler;
    }
    // Output that could not be written is no success.
    if (!std::cout.flush()) {
        std::cerr << kMeldungsanfang << cp437ZuUtf8(gibLaufzeitfehlertext(rfSchreibfehler)) << "\n";
        return kDateifehler;
    }
    return status;
}
