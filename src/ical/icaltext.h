#pragma once
// Texts of the set as they go into and come out of iCalendar files, which must not hold
// control characters.
#include <string>

// Every control character (0x00 to 0x1F and 0x7F) of a code page 437 text becomes a blank.
void ersetzeSteuerzeichen(std::string& cp437);
