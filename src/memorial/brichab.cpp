/*
 * Flushes the text to standard output before raising the error, so it is out before unwinding
 * starts.
 */
#include "memorial/brichab.h"

#include "dos/laufzeitfehler.h"

#include <cstdio>
#include <string>

void brichAb(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
    loeseLaufzeitfehlerAus(211, text);
}
