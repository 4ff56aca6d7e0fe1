#pragma once
// The fixed Jewish calendar: molad, postponements, year lengths and months (Tischri = 1,
// WeAdar = 13 between Adar and Nisan).
#include <cstdint>

#include "calendar/datum.h"

inline constexpr int32_t teileProTag = 25920;
inline constexpr int32_t teileProStunde = 1080;

// Postponement codes of 1 Tischri.
inline constexpr int16_t dechijaJach = 0;
inline constexpr int16_t dechijaAdu = 1;
inline constexpr int16_t dechijaJachUndAdu = 2;
inline constexpr int16_t dechijaGatarad = 3;
inline constexpr int16_t dechijaBatutaqafat = 4;
inline constexpr int16_t dechijaKeine = 5;

int16_t gibJuedJahr(int16_t gregJahr);
int32_t gibZyklenVorher(int16_t y);
int16_t gibJahrImZyklus(int16_t y);
int32_t gibMonateVorher(int16_t y);
bool istJuedSchaltjahr(int16_t y);
int32_t gibMoladCirca(int16_t y);
// The molad of Tischri in parts since the start of day 0 (not reduced modulo a week).
int32_t gibMoladTeile(int16_t y);
int16_t gibDechija(int16_t y);
int32_t gibMolad(int16_t y);
int32_t gibRoschHaschanah(int16_t y);
int16_t gibJuedJahreslaenge(int16_t y);
// Type index 0..5 of a year length (353..355, 383..385).
int16_t gibJuedJahrestyp(int16_t laenge);

int16_t gibJuedTageVorMonat(int16_t monat, int16_t y);
int16_t gibJuedMonatslaenge(int16_t monat, int16_t y);
int16_t gibJuedMonat(int16_t tagImJahr, int16_t y);
int16_t gibJuedTagImMonat(int16_t tagImJahr, int16_t monat, int16_t y);
int16_t gibJuedTagImJahr(int16_t tag, int16_t monat, int16_t y);
int32_t gibJuedTageszahl(int16_t tagImJahr, int16_t y);
// Day of the year and Jewish year of a JDN, searching forward from year y0 (never later than
// the year sought).
int16_t gibJuedTagImJahrVon(int32_t tageszahl, int16_t y0);
int16_t gibJuedJahrVon(int32_t tageszahl, int16_t y0);

class ty_DatumJuedisch : public ty_Datum {
public:
    explicit ty_DatumJuedisch(int32_t tageszahl);
    explicit ty_DatumJuedisch(ty_Tagesangabe& eintrag);

    void verbindeKalender() override;
    bool geheTagZurueck(int16_t& jahr) override;
    bool setzeMonatsende(int16_t jahr) override;
    void berechneTageszahl() override;
    void berechneJahresdaten() override;
    void berechneDatum() override;
    void schreiteFort() override;

    int16_t jahrAm1Januar = 0;
    int16_t juedJahr = 0;
    int16_t jahreslaengeAm1Januar = 0;
    int32_t charakter = 0;

private:
    // The year last found and the data of the year last current on 1 January: pure functions of
    // the year, kept because a date mostly moves within its year.
    struct ty_Jahr {
        int16_t jahr = 0;
        int32_t neujahr = 0;
        int16_t laenge = 0;
    };
    struct ty_JahrAm1Januar {
        int16_t jahr = 0;
        int32_t charakter = 0;
        int16_t laenge = 0;
    };
    ty_Jahr jahr_;
    ty_JahrAm1Januar am1Januar_;
};
