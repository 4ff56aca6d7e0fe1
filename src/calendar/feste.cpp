#include "calendar/feste.h"

#include <algorithm>
#include <array>

#include "calendar/islamisch.h"
#include "calendar/jahrestage.h"
#include "calendar/juedisch.h"
#include "calendar/kalender.h"
#include "calendar/kalendertexte.h"
#include "calendar/kirchenjahr.h"
#include "calendar/koptisch.h"
#include "calendar/liturgisch.h"
#include "calendar/tagesfunktionen.h"
#include "calendar/zykluskalender.h"
#include "dos/codepage.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The tables.

constexpr std::array<std::string_view, anzahlLaender> laendercodes{"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                                                                   "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};

// A set of Länder as bits in the order of laendercodes.
using ty_Laender = uint16_t;

// The place of a code in laendercodes, -1 for none.
constexpr int16_t landIndex(std::string_view code) {
    for (std::size_t i = 0; i < laendercodes.size(); ++i) {
        if (laendercodes[i] == code) return static_cast<int16_t>(i);
    }
    return -1;
}

constexpr ty_Laender laender(std::initializer_list<std::string_view> codes) {
    ty_Laender l = 0;
    for (std::string_view c : codes) l = static_cast<ty_Laender>(l | (1u << landIndex(c)));
    return l;
}

constexpr ty_Laender alleLaender = 0xFFFF;
constexpr int16_t offen = 0;  // a rule still in force

// Where a Gregorian feast is fixed: a day of a month, a distance from Easter Sunday, or the
// Wednesday before 23 November (eleven days before the First Sunday of Advent).
enum class ty_Anker : uint8_t { datum, ostern, advent };

struct ty_GesetzlicherFeiertag {
    std::string_view name;  // UTF-8
    ty_Anker anker;
    int16_t monat;  // for ty_Anker::datum
    int16_t tag;    // the day of the month, or the distance from the anchor
    ty_Laender laender;
    int16_t vonJahr;
    int16_t bisJahr;  // offen: still in force
};

constexpr std::array<ty_GesetzlicherFeiertag, 26> gesetzlicheFeiertage{{
    {"Neujahr", ty_Anker::datum, 1, 1, alleLaender, 1991, offen},
    {"Heilige Drei Könige", ty_Anker::datum, 1, 6, laender({"BW", "BY", "ST"}), 1991, offen},
    {"Internationaler Frauentag", ty_Anker::datum, 3, 8, laender({"BE"}), 2019, offen},
    {"Internationaler Frauentag", ty_Anker::datum, 3, 8, laender({"MV"}), 2023, offen},
    {"Karfreitag", ty_Anker::ostern, 0, abstandKarfreitag, alleLaender, 1991, offen},
    {"Ostersonntag", ty_Anker::ostern, 0, 0, laender({"BB"}), 1991, offen},
    {"Ostermontag", ty_Anker::ostern, 0, 1, alleLaender, 1991, offen},
    {"Tag der Arbeit", ty_Anker::datum, 5, 1, alleLaender, 1991, offen},
    {"Tag der Befreiung", ty_Anker::datum, 5, 8, laender({"BE"}), 2020, 2020},
    {"Tag der Befreiung", ty_Anker::datum, 5, 8, laender({"BE"}), 2025, 2025},
    {"Christi Himmelfahrt", ty_Anker::ostern, 0, abstandHimmelfahrt, alleLaender, 1991, offen},
    {"Pfingstsonntag", ty_Anker::ostern, 0, abstandPfingsten, laender({"BB"}), 1991, offen},
    {"Pfingstmontag", ty_Anker::ostern, 0, abstandPfingstmontag, alleLaender, 1991, offen},
    {"Fronleichnam", ty_Anker::ostern, 0, abstandFronleichnam, laender({"BW", "BY", "HE", "NW", "RP", "SL"}), 1991,
     offen},
    {"Mariä Himmelfahrt", ty_Anker::datum, 8, 15, laender({"SL"}), 1991, offen},
    {"Mariä Himmelfahrt (in Teilen von BY)", ty_Anker::datum, 8, 15, laender({"BY"}), 1991, offen},
    {"Weltkindertag", ty_Anker::datum, 9, 20, laender({"TH"}), 2019, offen},
    {"Tag der Deutschen Einheit", ty_Anker::datum, 10, 3, alleLaender, 1991, offen},
    {"Reformationstag", ty_Anker::datum, 10, 31, laender({"BB", "MV", "SN", "ST", "TH"}), 1991, offen},
    {"Reformationstag", ty_Anker::datum, 10, 31, laender({"HB", "HH", "NI", "SH"}), 2017, offen},
    // 2017, the five hundredth year of the Reformation, once in every Land.
    {"Reformationstag", ty_Anker::datum, 10, 31, laender({"BW", "BY", "BE", "HE", "NW", "RP", "SL"}), 2017, 2017},
    {"Allerheiligen", ty_Anker::datum, 11, 1, laender({"BW", "BY", "NW", "RP", "SL"}), 1991, offen},
    {"Buß- und Bettag", ty_Anker::advent, 0, abstandBussUndBettag, alleLaender, 1991, 1994},
    {"Buß- und Bettag", ty_Anker::advent, 0, abstandBussUndBettag, laender({"SN"}), 1995, offen},
    {"1. Weihnachtstag", ty_Anker::datum, 12, 25, alleLaender, 1991, offen},
    {"2. Weihnachtstag", ty_Anker::datum, 12, 26, alleLaender, 1991, offen},
}};

// The Christian feasts: the seasons of the church year that are a single feast day, with the
// day that holds them, in the names of which times they count as a feast.
enum class ty_Kirchenanker : uint8_t { jahrestag, taufe, ostern, advent, weihnachten };

struct ty_KirchlichesFest {
    int16_t kirchenzeit;  // season code, the name of kirchenzeitNamen
    ty_Kirchenanker anker;
    int16_t abstand;
    bool katholisch;   // a feast in the Catholic names from 1970
    bool aelter;       // in the older Catholic names before 1970
    bool evangelisch;  // in the Protestant names from 1521
};

constexpr int16_t ersterJahrNeuerNamen = 1970;
constexpr int16_t ersterJahrEvangelischerNamen = 1521;

constexpr std::array<ty_KirchlichesFest, 17> kirchlicheFeste{{
    {kzGottesmutter, ty_Kirchenanker::jahrestag, 1, true, true, false},
    {kzEpiphanie, ty_Kirchenanker::jahrestag, 6, true, true, false},
    {kzTaufeChristi, ty_Kirchenanker::taufe, 0, true, false, false},
    {kzAschermittwoch, ty_Kirchenanker::ostern, abstandAschermittwoch, true, true, false},
    {kzPalmsonntag, ty_Kirchenanker::ostern, abstandPalmsonntag, true, true, false},
    {kzGruendonnerstag, ty_Kirchenanker::ostern, abstandGruendonnerstag, true, true, false},
    {kzKarfreitag, ty_Kirchenanker::ostern, abstandKarfreitag, true, true, false},
    {kzKarsamstag, ty_Kirchenanker::ostern, abstandKarsamstag, true, true, false},
    {kzOstersonntag, ty_Kirchenanker::ostern, 0, true, true, false},
    {kzHimmelfahrt, ty_Kirchenanker::ostern, abstandHimmelfahrt, true, true, false},
    {kzPfingstsonntag, ty_Kirchenanker::ostern, abstandPfingsten, true, true, false},
    {kzPfingstmontag, ty_Kirchenanker::ostern, abstandPfingstmontag, true, false, true},
    {kzDreifaltigkeit, ty_Kirchenanker::ostern, abstandDreifaltigkeit, true, false, true},
    {kzFronleichnam, ty_Kirchenanker::ostern, abstandFronleichnam, true, true, false},
    {kzHerzJesu, ty_Kirchenanker::ostern, abstandHerzJesu, true, true, false},
    {kzChristkoenig, ty_Kirchenanker::advent, abstandChristkoenig, true, false, false},
    {kzWeihnachten, ty_Kirchenanker::weihnachten, 0, true, true, false},
}};

// The Jewish feasts. Months: Tischri 1 … Adar 6, WeAdar 13, Nisan 7 … Elul 12. A shift moves a
// day by the weekday it falls on (index 0 Sunday … 6 Saturday).
using ty_Verschiebung = std::array<int8_t, 7>;
constexpr ty_Verschiebung ohneVerschiebung{};
constexpr ty_Verschiebung vomSabbatAufSonntag{0, 0, 0, 0, 0, 0, 1};
constexpr ty_Verschiebung vomSabbatAufDonnerstag{0, 0, 0, 0, 0, 0, -2};
// Jom haScho'a: not on a Friday or a Sunday, next to the Sabbath.
constexpr ty_Verschiebung schoaVerschiebung{1, 0, 0, 0, 0, -1, 0};
// Jom haSikaron and the day after it, Jom haAtzma'ut: never touching the Sabbath; from 5764
// also not beginning at the end of a Sabbath.
constexpr ty_Verschiebung sikaronVerschiebung{0, 0, 0, 0, -1, -2, 0};
constexpr ty_Verschiebung sikaronVerschiebungAb5764{1, 0, 0, 0, -1, -2, 0};
constexpr ty_Verschiebung atzmautVerschiebung{0, 0, 0, 0, 0, -1, -2};
constexpr ty_Verschiebung atzmautVerschiebungAb5764{0, 1, 0, 0, 0, -1, -2};

// How a month number of the table is meant.
enum class ty_Monatsbezug : uint8_t {
    fest,                // the month as it stands
    adarDesGemeinjahrs,  // Adar of a common year: Adar II (WeAdar) in a leap year
    nurSchaltjahr,       // the month only in a leap year (Adar I)
};

// Days kept and the days of Chol haMoed (counted from 1; 0, 0: none), in one of the two lands.
struct ty_Festdauer {
    int8_t tage;  // 0: not kept there
    int8_t cholVon;
    int8_t cholBis;
};

struct ty_JuedischesFest {
    std::string_view name;  // UTF-8
    int16_t monat;
    int16_t tag;
    ty_Monatsbezug bezug;
    ty_Festdauer diaspora;
    ty_Festdauer israel;
    ty_Verschiebung verschiebung;
    int16_t vonJahr;  // 0: always
    int16_t bisJahr;  // offen: still in force
};

constexpr ty_Festdauer einTag{1, 0, 0};
constexpr ty_Festdauer nicht{0, 0, 0};
constexpr auto fest = ty_Monatsbezug::fest;

constexpr std::array<ty_JuedischesFest, 25> juedischeFeste{{
    {"Rosch Haschana", 1, 1, fest, {2, 0, 0}, {2, 0, 0}, ohneVerschiebung, 0, offen},
    {"Zom Gedalja", 1, 3, fest, einTag, einTag, vomSabbatAufSonntag, 0, offen},
    {"Jom Kippur", 1, 10, fest, einTag, einTag, ohneVerschiebung, 0, offen},
    {"Sukkot", 1, 15, fest, {7, 3, 7}, {7, 2, 7}, ohneVerschiebung, 0, offen},
    {"Schemini Azeret", 1, 22, fest, einTag, einTag, ohneVerschiebung, 0, offen},
    {"Simchat Tora", 1, 22, fest, nicht, einTag, ohneVerschiebung, 0, offen},
    {"Simchat Tora", 1, 23, fest, einTag, nicht, ohneVerschiebung, 0, offen},
    {"Chanukka", 3, 25, fest, {8, 0, 0}, {8, 0, 0}, ohneVerschiebung, 0, offen},
    {"Assara beTewet", 4, 10, fest, einTag, einTag, ohneVerschiebung, 0, offen},
    {"Tu biSchwat", 5, 15, fest, einTag, einTag, ohneVerschiebung, 0, offen},
    {"Purim Katan", 6, 14, ty_Monatsbezug::nurSchaltjahr, einTag, einTag, ohneVerschiebung, 0, offen},
    {"Taanit Ester", 6, 13, ty_Monatsbezug::adarDesGemeinjahrs, einTag, einTag, vomSabbatAufDonnerstag, 0, offen},
    {"Purim", 6, 14, ty_Monatsbezug::adarDesGemeinjahrs, einTag, einTag, ohneVerschiebung, 0, offen},
    // When it falls on a Sabbath, its meal is held on the Sunday.
    {"Schuschan Purim", 6, 15, ty_Monatsbezug::adarDesGemeinjahrs, einTag, einTag, vomSabbatAufSonntag, 0, offen},
    {"Pessach", 7, 15, fest, {8, 3, 6}, {7, 2, 6}, ohneVerschiebung, 0, offen},
    {"Jom haScho'a", 7, 27, fest, einTag, einTag, schoaVerschiebung, 5711, offen},
    {"Jom haSikaron", 8, 4, fest, einTag, einTag, sikaronVerschiebung, 5709, 5763},
    {"Jom haSikaron", 8, 4, fest, einTag, einTag, sikaronVerschiebungAb5764, 5764, offen},
    {"Jom haAtzma'ut", 8, 5, fest, einTag, einTag, atzmautVerschiebung, 5709, 5763},
    {"Jom haAtzma'ut", 8, 5, fest, einTag, einTag, atzmautVerschiebungAb5764, 5764, offen},
    {"Lag baOmer", 8, 18, fest, einTag, einTag, ohneVerschiebung, 0, offen},
    {"Jom Jeruschalajim", 8, 28, fest, einTag, einTag, ohneVerschiebung, 5728, offen},
    {"Schawuot", 9, 6, fest, {2, 0, 0}, einTag, ohneVerschiebung, 0, offen},
    {"Schiwa Asar beTammus", 10, 17, fest, einTag, einTag, vomSabbatAufSonntag, 0, offen},
    {"Tischa beAw", 11, 9, fest, einTag, einTag, vomSabbatAufSonntag, 0, offen},
}};

// The Islamic feasts: month, day and days kept.
struct ty_MonatsFest {
    std::string_view name;  // UTF-8
    int16_t monat;
    int16_t tag;
    int16_t tage;
};

constexpr std::array<ty_MonatsFest, 8> islamischeFeste{{
    {"Islamisches Neujahr", 1, 1, 1},
    {"Aschura", 1, 10, 1},
    {"Maulid an-Nabi", 3, 12, 1},
    {"Isra und Mi'radsch", 7, 27, 1},
    {"Beginn des Ramadan", 9, 1, 1},
    {"Lailat al-Qadr", 9, 27, 1},
    {"Id al-Fitr", 10, 1, 3},
    {"Id al-Adha", 12, 10, 4},
}};

// The fixed Coptic feasts, and those held by the Julian calendar: Christmas on 29 Kiyahk, which
// is 25 December of the Julian calendar, and on 28 Kiyahk in the year after a Coptic leap year,
// so that it stays on that day; Easter by the Julian reckoning with Palm Sunday and Pentecost.
constexpr std::array<ty_MonatsFest, 3> koptischeFeste{{
    {"Nairuz", 1, 1, 1},
    {"Fest des Kreuzes", 1, 17, 1},
    {"Epiphanie", 5, 11, 1},
}};

struct ty_JulianischesFest {
    std::string_view name;  // UTF-8
    ty_Anker anker;         // a Julian date or a distance from Easter (ty_Anker::advent is not used)
    int16_t monat;
    int16_t tag;  // the day of the month, or the distance from Easter Sunday
};

constexpr std::array<ty_JulianischesFest, 4> koptischeJulianischeFeste{{
    {"Weihnachten", ty_Anker::datum, 12, 25},
    {"Palmsonntag", ty_Anker::ostern, 0, abstandPalmsonntag},
    {"Ostern", ty_Anker::ostern, 0, 0},
    {"Pfingsten", ty_Anker::ostern, 0, abstandPfingsten},
}};

struct ty_JuedischeWahl {
    std::string_view name;
    ty_JuedischeFeste wert;
};

constexpr std::array<ty_JuedischeWahl, 3> juedischeWahlen{{
    {"diaspora", ty_JuedischeFeste::diaspora},
    {"israel", ty_JuedischeFeste::israel},
    {"aus", ty_JuedischeFeste::aus},
}};

// ---------------------------------------------------------------------------------------------
// The names in code page 437, converted once per table.

template <std::size_t N, typename T>
std::array<std::string, N> cp437Namen(const std::array<T, N>& tabelle) {
    std::array<std::string, N> namen;
    for (std::size_t i = 0; i < N; ++i) namen[i] = utf8ZuCp437(tabelle[i].name);
    return namen;
}

template <const auto& tabelle>
const auto& namenVon() {
    static const auto namen = cp437Namen(tabelle);
    return namen;
}

// ---------------------------------------------------------------------------------------------
// Collecting the feasts of a span.

class ty_Sammlung {
public:
    ty_Sammlung(int32_t von, int32_t bis) : von_(von), bis_(bis) {}

    void fuegeHinzu(int32_t tageszahl, const std::string& name, ty_Festart art) {
        if (tageszahl >= von_ && tageszahl <= bis_) feste_.push_back({tageszahl, name, art});
    }
    // A feast of several days: the first day with its plain name, the others with their number.
    void fuegeHinzu(int32_t erster, const std::string& name, ty_Festart art, int16_t tage, int16_t cholVon = 0,
                    int16_t cholBis = 0) {
        for (int16_t n = 1; n <= tage; ++n) {
            const int32_t t = erster + n - 1;
            if (t < von_ || t > bis_) continue;
            if (n == 1) {
                feste_.push_back({t, name, art});
                continue;
            }
            std::string tagname = name + " (" + std::to_string(n) + ". Tag";
            if (n >= cholVon && n <= cholBis) tagname += ", Chol haMoed";
            feste_.push_back({t, tagname + ")", art});
        }
    }
    std::vector<ty_Fest> ordne() {
        std::stable_sort(feste_.begin(), feste_.end(),
                         [](const ty_Fest& a, const ty_Fest& b) { return a.tageszahl < b.tageszahl; });
        return std::move(feste_);
    }
    int32_t von() const { return von_; }
    int32_t bis() const { return bis_; }

private:
    int32_t von_;
    int32_t bis_;
    std::vector<ty_Fest> feste_;
};

// 1 January 1 (Julian) and 31 December 10000: the years of every calendar stay small numbers,
// and the last Jewish year compared with other programs, 13760, ends within them.
constexpr int32_t ersterFesttag = 1721424;
constexpr int32_t letzterFesttag = 5373850;

bool inKraft(int16_t jahr, int16_t vonJahr, int16_t bisJahr) {
    return jahr >= vonJahr && (bisJahr == offen || jahr <= bisJahr);
}

// The years of a reckoning that hold days of the span, never before year 1.
struct ty_Jahre {
    int16_t erstes;
    int16_t letztes;
};

// For a ty_Kalender or a ty_Zykluskalender.
template <typename Kalender>
ty_Jahre jahreVon(const Kalender& kal, const ty_Sammlung& s) {
    return {std::max<int16_t>(1, kal.gibJahr(s.von())), kal.gibJahr(s.bis())};
}

// The public holidays.

int32_t gesetzlicherTag(const ty_GesetzlicherFeiertag& f, int16_t jahr, int16_t ostern, int16_t advent) {
    const uint8_t t = kalGregorianisch.gibJahrestyp(jahr);
    switch (f.anker) {
        case ty_Anker::datum: return kalGregorianisch.gibTageszahl(gibTagImJahrVon(f.tag, f.monat, t), jahr);
        case ty_Anker::ostern: return kalGregorianisch.gibTageszahl(int16_t(ostern + f.tag), jahr);
        case ty_Anker::advent: return kalGregorianisch.gibTageszahl(int16_t(advent + f.tag), jahr);
    }
    return 0;
}

void sammleGesetzliche(ty_Sammlung& s, std::string_view land) {
    const int16_t i = landIndex(land);
    if (i < 0) return;
    const ty_Jahre j = jahreVon(kalGregorianisch, s);
    for (int16_t jahr = std::max(j.erstes, ersterJahrGesetzlicherFeiertage); jahr <= j.letztes; ++jahr) {
        const int16_t ostern = kalGregorianisch.gibOstersonntag(jahr);
        const int16_t advent =
            gibErsterAdvent(kalGregorianisch.gibSonntagsbuchstabe(jahr), kalGregorianisch.gibJahrestyp(jahr));
        for (std::size_t k = 0; k < gesetzlicheFeiertage.size(); ++k) {
            const ty_GesetzlicherFeiertag& f = gesetzlicheFeiertage[k];
            if (!(f.laender & (1u << i)) || !inKraft(jahr, f.vonJahr, f.bisJahr)) continue;
            s.fuegeHinzu(gesetzlicherTag(f, jahr, ostern, advent), namenVon<gesetzlicheFeiertage>()[k],
                         ty_Festart::gesetzlich);
        }
    }
}

// The Christian feasts.

int16_t kirchlicherTag(const ty_KirchlichesFest& f, const ty_Kirchenjahr& kj) {
    switch (f.anker) {
        case ty_Kirchenanker::jahrestag: return f.abstand;
        case ty_Kirchenanker::taufe: return int16_t(kj.taufe + f.abstand);
        case ty_Kirchenanker::ostern: return int16_t(kj.ostern + f.abstand);
        case ty_Kirchenanker::advent: return int16_t(kj.advent + f.abstand);
        case ty_Kirchenanker::weihnachten: return int16_t(kj.weihnachten + f.abstand);
    }
    return 0;
}

bool istFestImJahr(const ty_KirchlichesFest& f, int16_t jahr) {
    if (jahr >= ersterJahrNeuerNamen) return f.katholisch;
    return f.aelter || (f.evangelisch && jahr >= ersterJahrEvangelischerNamen);
}

void sammleKirchliche(ty_Sammlung& s, const ty_Kalender& kal) {
    static const std::string bussUndBettag = "Buß- und Bettag"_cp;
    const ty_Jahre j = jahreVon(kal, s);
    for (int16_t jahr = j.erstes; jahr <= j.letztes; ++jahr) {
        const ty_Kirchenjahr kj = gibKirchenjahr(jahr, kal);
        for (const ty_KirchlichesFest& f : kirchlicheFeste) {
            if (!istFestImJahr(f, jahr)) continue;
            const int16_t t = kirchlicherTag(f, kj);
            // The day keeps the feast only where the church year's seasons give it that name.
            if (gibKirchenzeit(t, kj) != f.kirchenzeit) continue;
            s.fuegeHinzu(kal.gibTageszahl(t, jahr), kirchenzeitNamen()[std::size_t(f.kirchenzeit)],
                         ty_Festart::kirchlich);
        }
        if (jahr >= ersterJahrEvangelischerNamen) {
            s.fuegeHinzu(kal.gibTageszahl(int16_t(kj.advent + abstandBussUndBettag), jahr), bussUndBettag,
                         ty_Festart::kirchlich);
        }
    }
}

// The Jewish feasts.

// The month a table month stands for in year y; 0 when the feast is not kept that year.
// A day of Adar of a common year is kept in Adar II (WeAdar) of a leap year, by the same rule as
// a memorial day kept as celebrated (jahrestage.h).
int16_t monatImJahr(int16_t tag, int16_t monat, ty_Monatsbezug bezug, int16_t y) {
    switch (bezug) {
        case ty_Monatsbezug::fest: return monat;
        case ty_Monatsbezug::adarDesGemeinjahrs: return gibGefeiertenMonat(tag, monat, y);
        case ty_Monatsbezug::nurSchaltjahr: return istJuedSchaltjahr(y) ? monat : 0;
    }
    return 0;
}

int16_t wochentagsIndex(int32_t tageszahl) { return static_cast<int16_t>(gibWochentagVon(tageszahl) - 1); }

void sammleRoschChodesch(ty_Sammlung& s, int16_t y, int32_t neujahr, int16_t laenge) {
    static const std::string roschChodesch = "Rosch Chodesch ";
    const bool schaltjahr = laenge >= 383;
    // The months in their order after Tischri: Marcheschwan … Adar, WeAdar in a leap year, Nisan … Elul.
    constexpr std::array<int16_t, 12> monate{2, 3, 4, 5, 6, 13, 7, 8, 9, 10, 11, 12};
    int16_t vorher = 1;
    for (int16_t m : monate) {
        if (m == 13 && !schaltjahr) continue;
        const int32_t erster = neujahr + gibJuedTageVorMonat(m, y);
        // Named as the calendar names the month that year: Adar I and Adar II in a leap year.
        const std::string name = roschChodesch + gibMonatsname(kaJuedisch, m, y);
        if (gibJuedMonatslaenge(vorher, y) == 30) s.fuegeHinzu(erster - 1, name, ty_Festart::juedisch);
        s.fuegeHinzu(erster, name, ty_Festart::juedisch);
        vorher = m;
    }
}

void sammleJuedische(ty_Sammlung& s, const ty_Festauswahl& auswahl) {
    const bool israel = auswahl.juedisch == ty_JuedischeFeste::israel;
    const int16_t gregJahr = std::max<int16_t>(1, kalGregorianisch.gibJahr(s.von()));
    const int16_t erstes = gibJuedJahrVon(s.von(), gibJuedJahr(gregJahr));
    const int16_t letztes = gibJuedJahrVon(s.bis(), erstes);
    for (int16_t y = erstes; y <= letztes; ++y) {
        const int32_t neujahr = gibRoschHaschanah(y);
        for (std::size_t k = 0; k < juedischeFeste.size(); ++k) {
            const ty_JuedischesFest& f = juedischeFeste[k];
            const ty_Festdauer& d = israel ? f.israel : f.diaspora;
            const int16_t monat = monatImJahr(f.tag, f.monat, f.bezug, y);
            if (d.tage == 0 || monat == 0 || !inKraft(y, f.vonJahr, f.bisJahr)) continue;
            int32_t t = neujahr + gibJuedTageVorMonat(monat, y) + f.tag - 1;
            t += f.verschiebung[std::size_t(wochentagsIndex(t))];
            s.fuegeHinzu(t, namenVon<juedischeFeste>()[k], ty_Festart::juedisch, d.tage, d.cholVon, d.cholBis);
        }
        if (auswahl.roschChodesch) sammleRoschChodesch(s, y, neujahr, gibJuedJahreslaenge(y));
    }
}

// The Islamic and Coptic feasts.

// The feasts of a table of fixed days of a cycle calendar, whose months have fixed lengths.
template <std::size_t N>
void sammleMonatsfeste(ty_Sammlung& s, const ty_Zykluskalender& zyklus, const std::array<ty_MonatsFest, N>& feste,
                       const std::array<std::string, N>& namen, int16_t (*tagImJahr)(int16_t, int16_t),
                       ty_Festart art) {
    const ty_Jahre j = jahreVon(zyklus, s);
    for (int16_t jahr = j.erstes; jahr <= j.letztes; ++jahr) {
        for (std::size_t k = 0; k < N; ++k) {
            const ty_MonatsFest& f = feste[k];
            s.fuegeHinzu(zyklus.gibTageszahl(tagImJahr(f.tag, f.monat), jahr), namen[k], art, f.tage);
        }
    }
}

void sammleIslamische(ty_Sammlung& s) {
    sammleMonatsfeste(s, zyklusIslamisch, islamischeFeste, namenVon<islamischeFeste>(), gibIslamTagImJahr,
                      ty_Festart::islamisch);
}

void sammleKoptische(ty_Sammlung& s) {
    sammleMonatsfeste(s, zyklusKoptisch, koptischeFeste, namenVon<koptischeFeste>(), gibKoptTagImJahr,
                      ty_Festart::koptisch);
    const ty_Jahre o = jahreVon(kalJulianisch, s);
    for (int16_t jahr = o.erstes; jahr <= o.letztes; ++jahr) {
        const int16_t ostern = kalJulianisch.gibOstersonntag(jahr);
        const uint8_t jt = kalJulianisch.gibJahrestyp(jahr);
        for (std::size_t k = 0; k < koptischeJulianischeFeste.size(); ++k) {
            const ty_JulianischesFest& f = koptischeJulianischeFeste[k];
            const int16_t t = f.anker == ty_Anker::datum ? gibTagImJahrVon(f.tag, f.monat, jt)
                                                         : int16_t(ostern + f.tag);
            s.fuegeHinzu(kalJulianisch.gibTageszahl(t, jahr), namenVon<koptischeJulianischeFeste>()[k],
                         ty_Festart::koptisch);
        }
    }
}

}  // namespace

std::vector<ty_Fest> gibFeste(int32_t von, int32_t bis, const ty_Festauswahl& auswahl) {
    von = std::max(von, ersterFesttag);
    bis = std::min(bis, letzterFesttag);
    if (von > bis) return {};
    ty_Sammlung s(von, bis);
    sammleGesetzliche(s, auswahl.land);
    if (auswahl.kirchlich) {
        sammleKirchliche(s, auswahl.kirchlichJulianisch ? static_cast<const ty_Kalender&>(kalJulianisch)
                                                        : kalGregorianisch);
    }
    if (auswahl.juedisch != ty_JuedischeFeste::aus) sammleJuedische(s, auswahl);
    if (auswahl.islamisch) sammleIslamische(s);
    if (auswahl.koptisch) sammleKoptische(s);
    return s.ordne();
}

std::string_view gibFestartName(ty_Festart art) {
    static constexpr std::array<std::string_view, 5> namen{"gesetzlich", "kirchlich", "juedisch", "islamisch",
                                                           "koptisch"};
    return namen[static_cast<std::size_t>(art)];
}

std::optional<ty_JuedischeFeste> gibJuedischeFesteVonName(std::string_view name) {
    for (const ty_JuedischeWahl& w : juedischeWahlen)
        if (w.name == name) return w.wert;
    return std::nullopt;
}

std::string_view gibJuedischeFesteName(ty_JuedischeFeste wert) {
    for (const ty_JuedischeWahl& w : juedischeWahlen)
        if (w.wert == wert) return w.name;
    return juedischeWahlen.front().name;
}

std::span<const std::string_view> gibLaendercodes() { return laendercodes; }

bool istLaendercode(std::string_view code) { return landIndex(code) >= 0; }
