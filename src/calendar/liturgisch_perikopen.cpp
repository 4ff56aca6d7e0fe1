// The Protestant names of the Sundays by the order of readings (Perikopenordnung), as German
// Protestant calendars print them: "Sonntag Invokavit", the weekdays of its week "Montag nach
// Invokavit"; every other day keeps its Protestant name.
#include <array>
#include <string_view>

#include "calendar/kalender.h"
#include "calendar/kalendertexte.h"
#include "calendar/liturgisch.h"
#include "calendar/tagesfunktionen.h"
#include "dos/codepage.h"

namespace {

struct ty_Perikopensonntag {
    int16_t abstand;        // days from Easter Sunday
    std::string_view name;  // UTF-8
};

constexpr std::array<ty_Perikopensonntag, 13> osterSonntage{{
    {abstandInvocavit, "Invokavit"},
    {abstandReminiscere, "Reminiszere"},
    {abstandOculi, "Okuli"},
    {abstandLetare, "Lätare"},
    {abstandJudica, "Judika"},
    {abstandPalmsonntag, "Palmarum"},
    {abstandQuasimodo, "Quasimodogeniti"},
    {abstandMisericordias, "Misericordias Domini"},
    {abstandJubilate, "Jubilate"},
    {abstandCantate, "Kantate"},
    {abstandVocemJucunditatis, "Rogate"},
    {abstandExaudi, "Exaudi"},
    {abstandDreifaltigkeit, "Trinitatis"},
}};

// Seasons whose days keep their own name within the week of a named Sunday.
constexpr std::array<int16_t, 5> eigeneTage{kzGruendonnerstag, kzKarfreitag, kzKarsamstag, kzHimmelfahrt,
                                            kzFronleichnam};

// The name of the Sunday tagImJahr(sonntag) days after Easter, empty when it has none here.
std::string_view osterSonntagsname(int16_t sonntag, int16_t ostern) {
    for (const ty_Perikopensonntag& s : osterSonntage)
        if (sonntag - ostern == s.abstand) return s.name;
    return {};
}

// The Sundays after Christmas: the one from 26 to 31 December and the one from 2 to 5 January.
// `sonntag` is a day of the year, 0 and below counting back from 31 December of the year before.
std::string christfestSonntag(int16_t sonntag, int16_t weihnachten) {
    const bool imDezember = sonntag <= 0 ? sonntag >= -5 : sonntag > weihnachten && sonntag <= weihnachten + 6;
    if (imDezember) return "1. Sonntag nach dem Christfest";
    if (sonntag >= 2 && sonntag <= 5) return "2. Sonntag nach dem Christfest";
    return {};
}

bool hatEigenenNamen(int16_t zeit) {
    for (int16_t z : eigeneTage)
        if (z == zeit) return true;
    return false;
}

}  // namespace

std::string gibNameEvangelischPerikopen(const ty_DatumJulianisch& d) {
    const int16_t t = d.tagImJahr;
    const int16_t sonntag = static_cast<int16_t>(t - (d.wochentag - wtSonntag));
    const int16_t zeit = gibKirchenzeit(t, gibKirchenjahr(d.sonntagsbuchstabe, d.jahrestyp, d.ostern));
    const bool amSonntag = d.wochentag == wtSonntag;

    const std::string_view oster = sonntag >= 1 ? osterSonntagsname(sonntag, d.ostern) : std::string_view();
    if (!oster.empty() && (amSonntag || !hatEigenenNamen(zeit))) {
        const std::string name = utf8ZuCp437(oster);
        return amSonntag ? "Sonntag " + name : gibWochentagName(d.wochentag) + " nach " + name;
    }

    // Christmastide before Epiphany, but not New Year's Day.
    const int16_t weihnachten = gibWeihnachten(d.jahrestyp);
    if (zeit == kzWeihnachtszeit && (t <= 5 || t > weihnachten)) {
        const std::string name = christfestSonntag(sonntag, weihnachten);
        if (!name.empty()) return amSonntag ? name : gibWochentagName(d.wochentag) + " nach dem " + name;
    }
    return gibNameEvangelisch(d);
}
