/*
 * Blanks control characters in place; comparing unsigned spares bytes from 0x80 up.
 */
#include "ical/icaltext.h"

#include <cstdint>

void ersetzeSteuerzeichen(std::string& cp437) {
    for (char& c : cp437)
        if (uint8_t(c) < 0x20 || c == 0x7F) c = ' ';
}
