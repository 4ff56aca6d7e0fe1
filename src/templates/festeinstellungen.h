#pragma once
// The settings of the feasts in "TAGMERK.INI": which Land's public holidays, which Jewish feasts
// (Diaspora, Israel or none, with or without Rosch Chodesch), whether Islamic and Coptic feasts,
// and whether the Protestant Sundays are named by the order of readings. They stand in one line
// of their own behind the template table, after a blank line, so that the menus built from the
// table never see it:
//
//   Feste:Land=BY Juedisch=diaspora RoschChodesch=nein Islamisch=ja Koptisch=ja Perikopen=nein
//
// The program and the command-line tool read them through these functions.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/feste.h"

struct ty_Festeinstellungen {
    // The kinds chosen; the Christian feasts are no setting and keep the engine's default.
    ty_Festauswahl auswahl;
    bool perikopen = false;

    friend bool operator==(const ty_Festeinstellungen& a, const ty_Festeinstellungen& b) {
        return a.auswahl.land == b.auswahl.land && a.auswahl.juedisch == b.auswahl.juedisch &&
               a.auswahl.roschChodesch == b.auswahl.roschChodesch && a.auswahl.islamisch == b.auswahl.islamisch &&
               a.auswahl.koptisch == b.auswahl.koptisch && a.perikopen == b.perikopen;
    }
};

// A line that begins with "Feste:".
bool istFestzeile(std::string_view zeile);
// The settings of a line; a missing or unreadable value keeps its default (no Land, Jewish
// feasts of the Diaspora without Rosch Chodesch, Islamic and Coptic feasts, no Perikopen names).
ty_Festeinstellungen liesFestzeile(std::string_view zeile);
std::string gibFestzeile(const ty_Festeinstellungen& einstellungen);

// The settings of a configuration file; the defaults when it cannot be read or has no such line.
ty_Festeinstellungen liesFesteinstellungen(const std::filesystem::path& datei);

// The file's lines with the settings line put in place of an old one, else appended behind the
// template table after a blank line.
void setzeFestzeile(std::vector<std::string>& zeilen, const ty_Festeinstellungen& einstellungen);

// The settings of a rendering together with the feasts they choose, computed for a stretch of
// days at a time: a range of days asks the feast calendar once per year instead of once per day.
class ty_Festumfeld {
public:
    explicit ty_Festumfeld(ty_Festeinstellungen einstellungen = {}) : einstellungen_(std::move(einstellungen)) {}

    const ty_Festeinstellungen& einstellungen() const { return einstellungen_; }
    // The day's feasts of the kinds chosen, without the Christian ones (which have the
    // liturgical names), in the order of the feast calendar.
    std::span<const ty_Fest> gibFeste(int32_t tageszahl);

private:
    ty_Festeinstellungen einstellungen_;
    std::vector<ty_Fest> feste_;
    int32_t von_ = 1;
    int32_t bis_ = 0;
};
