// The feasts of a run of years as "JDN<TAB>name<TAB>kind" lines (UTF-8), for the scripts that
// compare them with other calendar programs (vergleiche_hebcal.py, vergleiche_holidays.py beside this file):
//
//   festliste juedisch diaspora|israel VON BIS   Jewish years, with Rosch Chodesch
//   festliste gesetzlich LAND VON BIS           Gregorian years, the public holidays only
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar/feste.h"
#include "calendar/juedisch.h"
#include "calendar/kalender.h"
#include "dos/codepage.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "festliste juedisch diaspora|israel VON BIS | gesetzlich LAND VON BIS\n");
        return 2;
    }
    const std::string_view art = argv[1];
    const auto von = static_cast<int16_t>(std::atoi(argv[3]));
    const auto bis = static_cast<int16_t>(std::atoi(argv[4]));
    ty_Festauswahl auswahl;
    auswahl.kirchlich = auswahl.islamisch = auswahl.koptisch = false;
    int32_t erster = 0;
    int32_t letzter = 0;
    if (art == "juedisch") {
        auswahl.juedisch = std::string_view(argv[2]) == "israel" ? ty_JuedischeFeste::israel
                                                                 : ty_JuedischeFeste::diaspora;
        auswahl.roschChodesch = true;
        erster = gibRoschHaschanah(von);
        letzter = gibRoschHaschanah(static_cast<int16_t>(bis + 1)) - 1;
    } else {
        auswahl.juedisch = ty_JuedischeFeste::aus;
        auswahl.land = argv[2];
        erster = kalGregorianisch.gibTageszahl(1, von);
        letzter = kalGregorianisch.gibTageszahl(1, static_cast<int16_t>(bis + 1)) - 1;
    }
    // A year at a time, as a consumer of a long span asks.
    for (int32_t tag = erster; tag <= letzter; tag += 366) {
        const int32_t ende = std::min(letzter, tag + 365);
        for (const ty_Fest& f : gibFeste(tag, ende, auswahl)) {
            std::printf("%d\t%s\t%s\n", f.tageszahl, cp437ZuUtf8(f.name).c_str(),
                        std::string(gibFestartName(f.art)).c_str());
        }
    }
    return 0;
}
