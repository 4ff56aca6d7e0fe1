#include "text/ausgabe.h"

#include <string>

#include "dos/codepage.h"

void schreibeUtf8(std::ostream& aus, std::string_view cp437) {
    std::string ohneCr;
    ohneCr.reserve(cp437.size());
    for (char c : cp437)
        if (c != '\r') ohneCr += c;
    aus << cp437ZuUtf8(ohneCr);
}
