#pragma once
// The marks of the days of a month sheet: today, Sundays (and the Sabbath on the Jewish sheet),
// public holidays, days with a liturgical feast or a feast of the kinds chosen, and days with a
// memorial day of the open set (in the calendar the entry is dated in, as the templates list
// them). The texts are code page 437.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calendar/feste.h"
#include "calendar/monatsblatt.h"

class ty_Gedenkdatei;
class ty_Gedenktag;

struct ty_Tagesmarken {
    bool heute = false;
    bool sonntag = false;
    bool fest = false;          // a liturgical feast
    bool feiertag = false;      // a public holiday of the Land chosen, red like a Sunday
    bool weiteresFest = false;  // a Jewish, Islamic or Coptic feast chosen
    bool gedenktag = false;

    bool hatFest() const { return fest || feiertag || weiteresFest; }
};

// The reckoning whose feasts a sheet marks: the Julian one on the Julian sheet, the Gregorian
// one (Julian up to the reform) on every other.
ty_Kalenderart gibFestrechnung(ty_Kalenderart blatt);

// The combined liturgical name of the day, its line break turned into a blank.
std::string gibLiturgischenNamen(int32_t tageszahl, ty_Kalenderart rechnung);

// The descriptions of the memorial days that fall on the day, in the order of the set: the
// Gregorian, then the Jewish, then the Islamic entries. The set is put back on its current entry.
std::vector<std::string> gibGedenktage(ty_Gedenkdatei& datei, int32_t tageszahl);
// Calls tue for each of those entries, in the same order, as the templates list them on the day.
void fuerJedenGedenktag(ty_Gedenkdatei& datei, int32_t tageszahl, const std::function<void(const ty_Gedenktag&)>& tue);

// The feasts of the kinds chosen from day `von` to day `bis` that a sheet names besides the
// liturgical ones: the Christian feasts of the engine are left to the liturgical names.
std::vector<ty_Fest> gibBlattfeste(int32_t von, int32_t bis, const ty_Festauswahl& auswahl);

// "Feiertag: Karfreitag", "Jüdisches Fest: Pessach".
std::string gibFesttext(const ty_Fest& fest);

// The marks of every day of a sheet; `datei` may be none (no memorial days), `auswahl` none (no
// feasts besides the liturgical ones).
class ty_Blattmarken {
public:
    ty_Blattmarken(const ty_Monatsblatt& blatt, ty_Gedenkdatei* datei, int32_t heute,
                   const ty_Festauswahl* auswahl = nullptr);

    const ty_Tagesmarken& operator[](int16_t index) const { return marken_[std::size_t(index)]; }
    // The feasts of the sheet's days besides the liturgical ones, in date order.
    const std::vector<ty_Fest>& feste() const { return feste_; }

private:
    void markiereGedenktage(const ty_Monatsblatt& blatt, ty_Gedenkdatei& datei);
    void markiereFeste(const ty_Monatsblatt& blatt, const ty_Festauswahl* auswahl);

    std::array<ty_Tagesmarken, 31> marken_{};
    std::vector<ty_Fest> feste_;
};
