#pragma once
// The feast-relative rules of date entry (codes 1..35): each names a day of the church year by
// an anchor, a distance and, for the counted ones, a number x from the dialog's day field.
#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/kalender.h"

inline constexpr int16_t anzahlFestregeln = 35;

// How a rule uses its number x and where its Sundays end.
enum ty_Regelart : uint8_t {
    faFest,               // the day itself; x is not used
    faGezaehlt,           // the x-th Sunday, x at most `grenze`
    faBisAschermittwoch,  // the x-th Sunday, not after Ash Wednesday
    faImJahreskreis,      // as faBisAschermittwoch, then counted back from Christ the King
    faVorAdvent,          // the x-th Sunday, before Advent
};

// The anchor of the church year a rule counts from.
enum ty_Bezugstag : uint8_t { bzTaufe, bzOstern, bzAdvent };

struct ty_Festregel {
    ty_Regelart art;
    ty_Bezugstag bezug;
    int16_t abstand;           // days from the anchor to the day, or to the first Sunday
    int16_t grenze;            // largest x of faGezaehlt and faImJahreskreis, else 0
    std::string_view meldung;  // UTF-8, when a Sunday lies past the end; "{x}" stands for x
    std::string_view name;     // UTF-8, the name in the dialog's list
};

// Index = rule code − 1.
inline constexpr std::array<ty_Festregel, anzahlFestregeln> festregeln{{
    {faFest, bzTaufe, 0, 0, "", "Taufe Chr."},
    {faFest, bzOstern, abstandSeptuagesima, 0, "", "Circumd."},
    {faFest, bzOstern, abstandSexagesima, 0, "", "Exsurge"},
    {faFest, bzOstern, abstandQuinquagesima, 0, "", "Esto mihi"},
    {faFest, bzOstern, abstandAschermittwoch, 0, "", "Aschermi."},
    {faFest, bzOstern, abstandInvocavit, 0, "", "Invocavit"},
    {faFest, bzOstern, abstandReminiscere, 0, "", "Reminiscere"},
    {faFest, bzOstern, abstandOculi, 0, "", "Oculi"},
    {faFest, bzOstern, abstandLetare, 0, "", "Lätare"},
    {faFest, bzOstern, abstandJudica, 0, "", "Judica"},
    {faFest, bzOstern, abstandPalmsonntag, 0, "", "Palmsonntag"},
    {faFest, bzOstern, 0, 0, "", "Ostersonntag"},
    {faFest, bzOstern, abstandQuasimodo, 0, "", "Quasimodo"},
    {faFest, bzOstern, abstandMisericordias, 0, "", "Misericordias"},
    {faFest, bzOstern, abstandJubilate, 0, "", "Jubilate"},
    {faFest, bzOstern, abstandCantate, 0, "", "Cantate"},
    {faFest, bzOstern, abstandVocemJucunditatis, 0, "", "Vocem juc."},
    {faFest, bzOstern, abstandHimmelfahrt, 0, "", "Chr.Himmelf."},
    {faFest, bzOstern, abstandExaudi, 0, "", "Exaudi"},
    {faFest, bzOstern, abstandPfingsten, 0, "", "Pfingsten"},
    {faFest, bzOstern, abstandDreifaltigkeit, 0, "", "Dreifaltigk."},
    {faFest, bzOstern, abstandFronleichnam, 0, "", "Fronleichn."},
    {faFest, bzOstern, abstandHerzJesu, 0, "", "Herz Jesu"},
    {faFest, bzAdvent, abstandChristkoenig, 0, "", "Christkönig"},
    {faImJahreskreis, bzTaufe, 0, 34, "Es gibt nur 34 Sonntage im Jahreskreis.", "x.So im Jahr."},
    {faBisAschermittwoch, bzTaufe, 0, 0, "Dieser Sonntag liegt bereits nach Aschermittwoch.", "x.nach Epiph."},
    {faFest, bzOstern, abstandLetzterNachEpiphanias, 0, "", "Letzt.n.Epi."},
    {faGezaehlt, bzOstern, abstandInvocavit, 6, "Es gibt nur 6 Fastensonntage.", "x.Fastenso."},
    {faGezaehlt, bzOstern, 0, 8, "Es gibt nur 8 Ostersonntage.", "x.Osterso."},
    {faVorAdvent, bzOstern, abstandDreifaltigkeit, 0, "Dieser Sonntag kommt in diesem Jahr nicht vor.", "x.nach Pfi."},
    {faVorAdvent, bzOstern, abstandErsterNachTrinitatis, 0, "Dieser Sonntag kommt in diesem Jahr nicht vor.",
     "x.nach Trin."},
    {faFest, bzAdvent, abstandDrittletzterSonntag, 0, "", "Drittletzter"},
    {faFest, bzAdvent, abstandVorletzterSonntag, 0, "", "Vorletzt. So."},
    {faFest, bzAdvent, abstandBussUndBettag, 0, "", "Buß-u.Bettag"},
    {faGezaehlt, bzAdvent, 0, 4, "Und wenn die {x}. Kerze brennt ...", "x.Advent"},
}};
