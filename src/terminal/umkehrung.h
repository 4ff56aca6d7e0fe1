#pragma once
// Reverse video for line-oriented output to a terminal, as the terminal's own description gives
// it, for programs that print text instead of taking over the screen.
#include <string>

struct ty_Umkehrung {
    std::string an;   // starts reverse video
    std::string aus;  // ends it (all attributes off)
};

// The strings of the terminal on `dateinummer`; both empty when it is no terminal, when TERM names
// no known terminal or the terminal has no reverse video.
ty_Umkehrung gibUmkehrung(int dateinummer);
