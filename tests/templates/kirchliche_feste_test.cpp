// The Christian feasts of the feast calendar are the days the month sheet marks as feasts, in
// both reckonings, over the years where the names change (1521, the reform of 1582, 1970).
#include <gtest/gtest.h>

#include "calendar/feste.h"
#include "calendar/monatsblatt.h"
#include "calendar/tagesbereich.h"
#include "templates/blattmarken.h"

namespace {

TEST(KirchlicheFeste, SindDieFesttageDesMonatsblatts) {
    for (ty_Kalenderart kalender : {kaGregorianisch, kaJulianisch}) {
        ty_Festauswahl auswahl;
        auswahl.juedisch = ty_JuedischeFeste::aus;
        auswahl.islamisch = auswahl.koptisch = false;
        auswahl.kirchlichJulianisch = kalender == kaJulianisch;
        for (int16_t jahr = erstesJahrDesBereichs; jahr <= letztesJahrDesBereichs; ++jahr) {
            for (int16_t monat = 1; monat <= 12; ++monat) {
                const ty_Monatsblatt blatt({kalender, monat, jahr});
                const ty_Blattmarken marken(blatt, nullptr, 0);
                std::vector<bool> fest(std::size_t(blatt.anzahl()), false);
                for (const ty_Fest& f : gibFeste(blatt.ersterTag(), blatt.letzterTag(), auswahl))
                    fest[std::size_t(blatt.indexVon(f.tageszahl))] = true;
                for (int16_t i = 0; i < blatt.anzahl(); ++i)
                    ASSERT_EQ(fest[std::size_t(i)], marken[i].fest)
                        << "Kalender " << kalender << ", " << blatt[i].tag << "." << monat << "." << jahr;
            }
        }
    }
}

}  // namespace
