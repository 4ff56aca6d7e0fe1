#pragma once
// A damaged memorial-day file: a run-time error of the system (a read error, so that it ends
// the program like any other unreadable file) that also carries a German description of the
// damage for a caller that shows it.
#include <string>
#include <string_view>

#include "dos/laufzeitfehler.h"

// text() is the German description in code page 437; datei() the file it blames.
class ty_Datenfehler : public ty_Laufzeitfehler {
public:
    ty_Datenfehler(std::string meldung, std::string_view ort, std::string datei, uint16_t nummer = rfLesefehler)
        : ty_Laufzeitfehler(nummer, ort, std::move(meldung), std::move(datei)) {}
};

// "Die Datei NAME ist beschädigt: GRUND", naming NAME
[[noreturn]] void meldeBeschaedigt(std::string_view datei, std::string_view grund, std::string_view ort);
