#pragma once
// The feast calendar: the German public holidays by Land, the Christian feasts of the church
// year, the Jewish feasts (Diaspora or Israel), the Islamic and the Coptic feasts. Every feast is
// a rule in a table (calendar, month, day, days kept, shifts, years in force); gibFeste applies
// the tables year by year of each calendar.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ty_Festart : uint8_t { gesetzlich, kirchlich, juedisch, islamisch, koptisch };
enum class ty_JuedischeFeste : uint8_t { aus, diaspora, israel };

struct ty_Festauswahl {
    std::string land;  // "" none, else one of the 16 codes "BW" "BY" "BE" "BB" "HB" "HH" "HE" "MV"
                       // "NI" "NW" "RP" "SL" "SN" "ST" "SH" "TH"
    ty_JuedischeFeste juedisch = ty_JuedischeFeste::diaspora;
    bool roschChodesch = false;
    bool islamisch = true;
    bool koptisch = true;
    bool kirchlich = true;
    // The Christian feasts by the Julian reckoning (for a Julian sheet) instead of the Gregorian.
    bool kirchlichJulianisch = false;
};

struct ty_Fest {
    int32_t tageszahl;  // Julian Day Number
    std::string name;   // code page 437
    ty_Festart art;
};

// The feasts of the chosen kinds from day `von` to day `bis` (Julian Day Numbers, both
// included), in date order; feasts of one day in the order of ty_Festart, then of their tables.
// Days before 1 January 1 (Julian) and after 31 December 10000 have none.
std::vector<ty_Fest> gibFeste(int32_t von, int32_t bis, const ty_Festauswahl& auswahl);
// "gesetzlich", "kirchlich", "juedisch", "islamisch", "koptisch".
std::string_view gibFestartName(ty_Festart art);

// The words of the choice of Jewish feasts, on the command line and in the settings:
// "diaspora", "israel", "aus".
std::optional<ty_JuedischeFeste> gibJuedischeFesteVonName(std::string_view name);
std::string_view gibJuedischeFesteName(ty_JuedischeFeste wert);
// The word for no Land, on the command line and in the settings.
inline constexpr std::string_view keinLand = "keins";

// The 16 codes of the Länder in the order above, and whether a text is one of them.
inline constexpr std::size_t anzahlLaender = 16;
std::span<const std::string_view> gibLaendercodes();
bool istLaendercode(std::string_view code);

// The first year from which the public holidays are known.
inline constexpr int16_t ersterJahrGesetzlicherFeiertage = 1991;
