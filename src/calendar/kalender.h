#pragma once
// The two Christian reckonings, each with its leap rule, its Julian-Gregorian difference and
// its computus. kalGregorianisch is Julian up to 4 October 1582 and Gregorian from 15 October.
#include <cstdint>

class ty_Kalender {
public:
    virtual ~ty_Kalender() = default;
    virtual uint8_t gibJahrestyp(int16_t jahr) const = 0;
    // Days by which the Gregorian date runs ahead of the Julian one, valid from 1 March.
    virtual int16_t gibDifferenz(int16_t jahr) const = 0;
    virtual int16_t gibEpakte(int16_t jahr) const = 0;
    // Day of the year of the Paschal full moon minus 13.
    virtual int16_t gibOstergrenze(int16_t jahr) const = 0;

    // The difference valid on 1 January (a century year still has that of the previous one).
    int16_t gibDifferenzAmNeujahr(int16_t jahr) const;
    int32_t gibTageszahl(int16_t tagImJahr, int16_t jahr) const;
    int16_t gibJahr(int32_t tageszahl) const;
    int16_t gibTagImJahr(int32_t tageszahl) const;
    char gibSonntagsbuchstabe(int16_t jahr) const;
    // Day of the year of Easter Sunday.
    int16_t gibOstersonntag(int16_t jahr) const;
    int16_t gibJahreslaenge(int16_t jahr) const;
};

class ty_KalenderJulianisch : public ty_Kalender {
public:
    uint8_t gibJahrestyp(int16_t jahr) const override;
    int16_t gibDifferenz(int16_t jahr) const override;
    int16_t gibEpakte(int16_t jahr) const override;
    int16_t gibOstergrenze(int16_t jahr) const override;
};

class ty_KalenderGregorianisch : public ty_KalenderJulianisch {
public:
    uint8_t gibJahrestyp(int16_t jahr) const override;
    int16_t gibDifferenz(int16_t jahr) const override;
    int16_t gibEpakte(int16_t jahr) const override;
    int16_t gibOstergrenze(int16_t jahr) const override;
};

extern const ty_KalenderJulianisch kalJulianisch;
extern const ty_KalenderGregorianisch kalGregorianisch;

// Computus of a year (values of the templates and year lists).
int16_t gibGoldeneZahl(int16_t jahr);
int16_t gibIndiktion(int16_t jahr);
// Gregorian solar equation minus lunar equation since 1583.
int16_t gibKorrektur(int16_t jahr);
int16_t gibErstepakte(int16_t jahr, const ty_Kalender& kal);
// True when epact 25 belongs to a golden number above 11 (and is then treated like 26).
bool gibEpakte25(int16_t jahr, const ty_Kalender& kal);
int16_t gibOstersonntag(int16_t jahr, const ty_Kalender& kal);
// 'A', 'B' or 'C'; adventTag is the First Sunday of Advent of the civil year.
char gibLesejahr(int16_t jahr, int16_t adventTag, int16_t tagImJahr);

int16_t gibTaufeChristi(char sonntagsbuchstabe);
int16_t gibErsterAdvent(char sonntagsbuchstabe, uint8_t t);
int16_t gibWeihnachten(uint8_t t);

// Feasts and Sundays at a fixed distance from Easter Sunday.
inline constexpr int16_t abstandLetzterNachEpiphanias = -70;
inline constexpr int16_t abstandSeptuagesima = -63;
inline constexpr int16_t abstandSexagesima = -56;
inline constexpr int16_t abstandQuinquagesima = -49;
inline constexpr int16_t abstandAschermittwoch = -46;
inline constexpr int16_t abstandInvocavit = -42;
inline constexpr int16_t abstandReminiscere = -35;
inline constexpr int16_t abstandOculi = -28;
inline constexpr int16_t abstandLetare = -21;
inline constexpr int16_t abstandJudica = -14;
inline constexpr int16_t abstandPalmsonntag = -7;
inline constexpr int16_t abstandGruendonnerstag = -3;
inline constexpr int16_t abstandKarfreitag = -2;
inline constexpr int16_t abstandKarsamstag = -1;
inline constexpr int16_t abstandQuasimodo = 7;
inline constexpr int16_t abstandMisericordias = 14;
inline constexpr int16_t abstandJubilate = 21;
inline constexpr int16_t abstandCantate = 28;
inline constexpr int16_t abstandVocemJucunditatis = 35;
inline constexpr int16_t abstandHimmelfahrt = 39;
inline constexpr int16_t abstandExaudi = 42;
inline constexpr int16_t abstandPfingsten = 49;
inline constexpr int16_t abstandPfingstmontag = 50;
inline constexpr int16_t abstandDreifaltigkeit = 56;
inline constexpr int16_t abstandFronleichnam = 60;
inline constexpr int16_t abstandErsterNachTrinitatis = 63;
inline constexpr int16_t abstandHerzJesu = 68;

// Feasts and Sundays at a fixed distance from the First Sunday of Advent.
inline constexpr int16_t abstandDrittletzterSonntag = -21;
inline constexpr int16_t abstandVorletzterSonntag = -14;
inline constexpr int16_t abstandBussUndBettag = -11;
inline constexpr int16_t abstandChristkoenig = -7;
