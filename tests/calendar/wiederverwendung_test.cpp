// A date object that is set again and again (with the data of its year kept) holds exactly what
// a freshly made object of the same day holds, however it jumps between days and years.
#include <gtest/gtest.h>

#include <vector>

#include "calendar/islamisch.h"
#include "calendar/juedisch.h"
#include "calendar/koptisch.h"
#include "calendar/tagesbereich.h"

namespace {

constexpr int32_t ersterTag = ersterTagDesBereichs;
constexpr int32_t letzterTag = letzterTagDesBereichs;

void vergleicheSatz(const ty_Tagesangabe& a, const ty_Tagesangabe& b, int32_t j) {
    EXPECT_EQ(a.tag, b.tag) << j;
    EXPECT_EQ(a.monat, b.monat) << j;
    EXPECT_EQ(a.jahr, b.jahr) << j;
    EXPECT_EQ(a.bereich, b.bereich) << j;
}

void vergleiche(const ty_DatumJulianisch& a, const ty_DatumJulianisch& b, int32_t j) {
    vergleicheSatz(*a.eintrag, *b.eintrag, j);
    EXPECT_EQ(a.tagImJahr, b.tagImJahr) << j;
    EXPECT_EQ(a.julianischerTag, b.julianischerTag) << j;
    EXPECT_EQ(a.jahrestyp, b.jahrestyp) << j;
    EXPECT_EQ(a.ostergrenze, b.ostergrenze) << j;
    EXPECT_EQ(a.ostern, b.ostern) << j;
    EXPECT_EQ(a.kirchenjahrWoche, b.kirchenjahrWoche) << j;
    EXPECT_EQ(a.wochentag, b.wochentag) << j;
    EXPECT_EQ(a.sonntagsbuchstabe, b.sonntagsbuchstabe) << j;
}

void vergleiche(const ty_DatumJuedisch& a, const ty_DatumJuedisch& b, int32_t j) {
    vergleicheSatz(*a.eintrag, *b.eintrag, j);
    EXPECT_EQ(a.tagImJahr, b.tagImJahr) << j;
    EXPECT_EQ(a.julianischerTag, b.julianischerTag) << j;
    EXPECT_EQ(a.jahrAm1Januar, b.jahrAm1Januar) << j;
    EXPECT_EQ(a.juedJahr, b.juedJahr) << j;
    EXPECT_EQ(a.jahreslaengeAm1Januar, b.jahreslaengeAm1Januar) << j;
    EXPECT_EQ(a.charakter, b.charakter) << j;
}

void vergleiche(const ty_Datum& a, const ty_Datum& b, int32_t j) {
    vergleicheSatz(*a.eintrag, *b.eintrag, j);
    EXPECT_EQ(a.tagImJahr, b.tagImJahr) << j;
    EXPECT_EQ(a.julianischerTag, b.julianischerTag) << j;
}

// Random jumps over the whole range, then day by day backwards over year ends of every calendar.
std::vector<int32_t> tagesfolge() {
    std::vector<int32_t> folge;
    uint32_t zufall = 12345;
    for (int i = 0; i < 20000; ++i) {
        zufall = zufall * 1664525u + 1013904223u;
        folge.push_back(ersterTag + static_cast<int32_t>(zufall % (letzterTag - ersterTag + 1)));
    }
    for (int32_t j = 2460215; j >= 2460190; --j) folge.push_back(j);  // Jewish and Coptic new year 2023
    for (int32_t j = 2451550; j >= 2451540; --j) folge.push_back(j);  // 1 January 2000
    for (int32_t j = 2299170; j >= 2299150; --j) folge.push_back(j);  // the reform
    return folge;
}

template <typename D>
void pruefeKalender() {
    D wiederverwendet(ersterTag);
    for (int32_t j : tagesfolge()) {
        wiederverwendet.setzeTageszahl(j);
        D frisch(j);
        vergleiche(wiederverwendet, frisch, j);
        if (::testing::Test::HasFailure()) return;
        // Setting the same day by its date gives the same object again.
        wiederverwendet.setzeDatum(frisch.tag(), frisch.monat(), frisch.jahr());
        vergleiche(wiederverwendet, frisch, j);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace

TEST(Wiederverwendung, Gregorianisch) { pruefeKalender<ty_DatumGregorianisch>(); }
TEST(Wiederverwendung, Julianisch) { pruefeKalender<ty_DatumJulianisch>(); }
TEST(Wiederverwendung, Juedisch) { pruefeKalender<ty_DatumJuedisch>(); }
TEST(Wiederverwendung, Islamisch) { pruefeKalender<ty_DatumIslamisch>(); }
TEST(Wiederverwendung, Koptisch) { pruefeKalender<ty_DatumKoptisch>(); }

// The group's date objects can be switched from one reckoning's year to the other's.
TEST(Wiederverwendung, KalenderwechselImSelbenJahr) {
    ty_DatumJulianisch d(2451545);
    ASSERT_EQ(d.jahr(), 1999);
    d.kalender = &kalGregorianisch;
    d.setzeTageszahl(2451180);  // 1 January 1999 Gregorian
    ty_DatumGregorianisch frisch(2451180);
    vergleiche(d, frisch, 2451180);
}
