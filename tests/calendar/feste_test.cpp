// The feast calendar: each rule on a year where its edge shows (a shift off the Sabbath, a leap
// year's Adar, Diaspora against Israel, the year a public holiday began or ended), compared
// with the dates hebcal, python3-holidays and the arithmetical Islamic and Coptic calendars give.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/feste.h"
#include "calendar/kalender.h"
#include "calendar/tagesfunktionen.h"
#include "testhilfen.h"

namespace {

// Day numbers become ISO text so that the tables can hold readable dates. The year type is needed
// because the same day of the year falls differently: day 60 is 29 February in 2024 and 1 March in
// 2025.
std::string isoDatum(int32_t tageszahl) {
    const int16_t jahr = kalGregorianisch.gibJahr(tageszahl);
    const int16_t t = kalGregorianisch.gibTagImJahr(tageszahl);
    const uint8_t jt = kalGregorianisch.gibJahrestyp(jahr);
    char text[32];
    // The year is padded to four digits; the last check of SpanneUndOrdnung relies on this with
    // "0001-01-01".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", jahr, gibMonat(t, jt), gibTagImMonat(t, jt));
    return text;
}

// The way back from isoDatum. The arguments run year, month, day, the reverse of gibTagImJahrVon,
// and all are int16_t, so the compiler does not notice a swap.
int32_t tageszahl(int16_t jahr, int16_t monat, int16_t tag) {
    return kalGregorianisch.gibTageszahl(gibTagImJahrVon(tag, monat, kalGregorianisch.gibJahrestyp(jahr)), jahr);
}

// The dates of every feast of that name and kind in a Gregorian year.
std::vector<std::string> datenVon(int16_t jahr, const std::string& name, ty_Festart art, const ty_Festauswahl& a) {
    std::vector<std::string> daten;
    // Both ends belong to the span, so a feast on 1 January or 31 December is found.
    for (const ty_Fest& f : gibFeste(tageszahl(jahr, 1, 1), tageszahl(jahr, 12, 31), a)) {
        // The name alone is not enough: "Buß- und Bettag" exists both as a public holiday and as a
        // church feast, with different years. Nothing is sorted or made unique here, so a feast
        // reported twice shows up as two dates.
        if (f.art == art && utf8(f.name) == name) daten.push_back(isoDatum(f.tageszahl));
    }
    return daten;
}

// Switches off every kind but one. Public holidays have no switch of their own and depend on land
// alone, which is why the other kinds are asked for without one.
ty_Festauswahl nur(ty_Festart art, std::string land = "") {
    ty_Festauswahl a;
    a.land = std::move(land);
    a.kirchlich = art == ty_Festart::kirchlich;
    a.islamisch = art == ty_Festart::islamisch;
    a.koptisch = art == ty_Festart::koptisch;
    // For Jewish feasts the field keeps the default of ty_Festauswahl; juedisch() below then sets
    // it to the wanted value.
    if (art != ty_Festart::juedisch) a.juedisch = ty_JuedischeFeste::aus;
    return a;
}

// Sets the custom explicitly, so no test hangs on the default. The value aus is allowed too and
// gives a selection with nothing in it.
ty_Festauswahl juedisch(ty_JuedischeFeste wo, bool roschChodesch = false) {
    ty_Festauswahl a = nur(ty_Festart::juedisch);
    a.juedisch = wo;
    a.roschChodesch = roschChodesch;
    return a;
}

// One rule in one Gregorian year. The dates form a list because a feast can fall twice in such a
// year or not at all; they have to be in ascending order, as gibFeste returns them.
struct ty_Fall {
    // Appears only in the failure text, where it tells which rule broke.
    const char* warum;
    ty_Festauswahl auswahl;
    ty_Festart art;
    int16_t jahr;
    const char* name;
    std::vector<std::string> daten;  // empty: not kept that year
};

void pruefe(const std::vector<ty_Fall>& faelle) {
    for (const ty_Fall& f : faelle) {
        // Whole lists are compared, so a missing, an extra and a doubled day all fail. Names have
        // to be spelled exactly as gibFeste gives them, above all in rows without dates, since an
        // unknown name finds nothing either.
        EXPECT_EQ(datenVon(f.jahr, f.name, f.art, f.auswahl), f.daten) << f.warum << ": " << f.name << " " << f.jahr;
    }
}

// Both selections leave Rosch Chodesch off; RoschChodeschNachEinstellung uses this one to show
// that those days come only by the setting.
const ty_Festauswahl diaspora = juedisch(ty_JuedischeFeste::diaspora);
const ty_Festauswahl israel = juedisch(ty_JuedischeFeste::israel);
constexpr ty_Festart jd = ty_Festart::juedisch;
constexpr ty_Festart gs = ty_Festart::gesetzlich;

// The shifts do not all go the same way. 3 Tischri 5785 was Saturday, 5 October 2024, and the fast
// moves on to Sunday. 13 Adar II 5784 was Saturday, 23 March 2024, but Purim takes the Sunday, so
// Taanit Ester goes back to Thursday the 21st.
TEST(Feste, JuedischeFesteMitIhrenVerschiebungen) {
    // Jom haSikaron and Jom haAtzma'ut have to move together and stay on consecutive days. 5 Iyar
    // 5785 was Saturday, 3 May 2025, which gives 30 April and 1 May. 5 Iyar 5784 was Monday, 13
    // May 2024, which gives the 13th and 14th; in 1997, also a Monday, the older rule left them on
    // the 11th and 12th.
    pruefe({
        {"3 Tischri 5785 is a Sabbath", diaspora, jd, 2024, "Zom Gedalja", {"2024-10-06"}},
        {"3 Tischri 5787 is a Monday", diaspora, jd, 2026, "Zom Gedalja", {"2026-09-14"}},
        {"13 Adar II 5784 is a Sabbath: the Thursday before", diaspora, jd, 2024, "Taanit Ester", {"2024-03-21"}},
        {"13 Adar 5785 is a Thursday", diaspora, jd, 2025, "Taanit Ester", {"2025-03-13"}},
        {"leap year 5784: Purim in Adar II", diaspora, jd, 2024, "Purim", {"2024-03-24"}},
        {"leap year 5784: Purim Katan in Adar I", diaspora, jd, 2024, "Purim Katan", {"2024-02-23"}},
        {"common year 5785: no Purim Katan", diaspora, jd, 2025, "Purim Katan", {}},
        {"15 Adar 5785 is a Sabbath: on the Sunday", diaspora, jd, 2025, "Schuschan Purim", {"2025-03-16"}},
        {"9 Ab 5785 is a Sabbath: on the Sunday", diaspora, jd, 2025, "Tischa beAw", {"2025-08-03"}},
        {"9 Ab 5784 is a Tuesday", diaspora, jd, 2024, "Tischa beAw", {"2024-08-13"}},
        {"17 Tammus 5784 is a Tuesday", diaspora, jd, 2024, "Schiwa Asar beTammus", {"2024-07-23"}},
        {"27 Nisan 5785 is a Friday: the Thursday", diaspora, jd, 2025, "Jom haScho'a", {"2025-04-24"}},
        {"27 Nisan 5784 is a Sunday: the Monday", diaspora, jd, 2024, "Jom haScho'a", {"2024-05-06"}},
        {"5 Iyar 5785 is a Sabbath: both days two back", diaspora, jd, 2025, "Jom haAtzma'ut", {"2025-05-01"}},
        {"5 Iyar 5785 is a Sabbath: both days two back", diaspora, jd, 2025, "Jom haSikaron", {"2025-04-30"}},
        {"5 Iyar 5784 is a Monday: from 5764 both a day on", diaspora, jd, 2024, "Jom haSikaron", {"2024-05-13"}},
        {"5 Iyar 5784 is a Monday: from 5764 both a day on", diaspora, jd, 2024, "Jom haAtzma'ut", {"2024-05-14"}},
        {"5 Iyar 5757 was a Monday: not yet moved", diaspora, jd, 1997, "Jom haSikaron", {"1997-05-11"}},
        {"first kept in 5709", diaspora, jd, 1948, "Jom haAtzma'ut", {}},
        {"first kept in 5709", diaspora, jd, 1949, "Jom haAtzma'ut", {"1949-05-04"}},
        {"first kept in 5728", diaspora, jd, 1967, "Jom Jeruschalajim", {}},
        {"first kept in 5728", diaspora, jd, 1968, "Jom Jeruschalajim", {"1968-05-26"}},
    });
}

TEST(Feste, DiasporaUndIsrael) {
    // The day count and "Chol haMoed" are part of the name, so one day is called differently by
    // custom: 24 April 2024 is a half-feast day in Israel but still a full feast day in the
    // Diaspora. Chanukka began on 26 December 2024 and again on 15 December 2025, so 2025 contains
    // two eighth days.
    pruefe({
        {"eight days in the Diaspora", diaspora, jd, 2024, "Pessach (8. Tag)", {"2024-04-30"}},
        {"seven in Israel", israel, jd, 2024, "Pessach (7. Tag)", {"2024-04-29"}},
        {"seven in Israel", israel, jd, 2024, "Pessach (8. Tag)", {}},
        {"Chol haMoed from the third day in the Diaspora",
         diaspora,
         jd,
         2024,
         "Pessach (3. Tag, Chol haMoed)",
         {"2024-04-25"}},
        {"Chol haMoed from the second day in Israel",
         israel,
         jd,
         2024,
         "Pessach (2. Tag, Chol haMoed)",
         {"2024-04-24"}},
        {"the last day is a feast day again", diaspora, jd, 2024, "Pessach (7. Tag)", {"2024-04-29"}},
        {"two feast days of Sukkot in the Diaspora", diaspora, jd, 2024, "Sukkot (2. Tag)", {"2024-10-18"}},
        {"23 Tischri in the Diaspora", diaspora, jd, 2024, "Simchat Tora", {"2024-10-25"}},
        {"22 Tischri in Israel, with Schemini Azeret", israel, jd, 2024, "Simchat Tora", {"2024-10-24"}},
        {"22 Tischri in Israel, with Schemini Azeret", israel, jd, 2024, "Schemini Azeret", {"2024-10-24"}},
        {"two days in the Diaspora", diaspora, jd, 2024, "Schawuot (2. Tag)", {"2024-06-13"}},
        {"one day in Israel", israel, jd, 2024, "Schawuot (2. Tag)", {}},
        {"eight days everywhere, across the year's end",
         israel,
         jd,
         2025,
         "Chanukka (8. Tag)",
         {"2025-01-02", "2025-12-22"}},
    });
    // No Land is set and the other kinds are off, so any feast left over would be a Jewish one
    // that ignores aus.
    EXPECT_TRUE(gibFeste(tageszahl(2024, 1, 1), tageszahl(2024, 12, 31), juedisch(ty_JuedischeFeste::aus)).empty());
}

TEST(Feste, RoschChodeschNachEinstellung) {
    const ty_Festauswahl mit = juedisch(ty_JuedischeFeste::diaspora, true);
    // After a month of 30 days its last day counts as well, under the name of the new month: 1
    // November 2024 is 30 Tischri and 2 November is 1 Marcheschwan. In a leap year the two Adars
    // have names of their own, in a common year it is plain "Adar".
    pruefe({
        {"after a month of 30 days two days",
         mit,
         jd,
         2024,
         "Rosch Chodesch Marcheschwan",
         {"2024-11-01", "2024-11-02"}},
        {"after a month of 29 days one day", mit, jd, 2025, "Rosch Chodesch Nisan", {"2025-03-30"}},
        {"Adar I of a leap year", mit, jd, 2024, "Rosch Chodesch Adar I", {"2024-02-09", "2024-02-10"}},
        {"Adar II of a leap year", mit, jd, 2024, "Rosch Chodesch Adar II", {"2024-03-10", "2024-03-11"}},
        {"Adar of a common year", mit, jd, 2025, "Rosch Chodesch Adar", {"2025-02-28", "2025-03-01"}},
        {"Tischri has Rosch Haschana instead", mit, jd, 2024, "Rosch Chodesch Tischri", {}},
        {"only by the setting", diaspora, jd, 2024, "Rosch Chodesch Marcheschwan", {}},
    });
}

// Where a rule begins or ends, the table mostly asks for the years on both sides of the change, so
// a limit that is off by one year fails.
TEST(Feste, GesetzlicheFeiertageMitDenJahrenIhrerRegeln) {
    // Buß- und Bettag is the Wednesday before 23 November, and the rows for 1994 and 2023 hit both
    // ends of its range, the 16th and the 22nd. Fronleichnam counts from Easter: 28 March 2027
    // plus 60 days is 27 May. A holiday kept only in parts of a Land carries that in its name, so
    // BY and SL need different names for 15 August.
    pruefe({
        {"everywhere only in 2017", nur(gs, "BY"), gs, 2017, "Reformationstag", {"2017-10-31"}},
        {"everywhere only in 2017", nur(gs, "BY"), gs, 2018, "Reformationstag", {}},
        {"HB, HH, NI, SH from 2017 on", nur(gs, "HB"), gs, 2016, "Reformationstag", {}},
        {"HB, HH, NI, SH from 2017 on", nur(gs, "NI"), gs, 2018, "Reformationstag", {"2018-10-31"}},
        {"always in the East", nur(gs, "SN"), gs, 1991, "Reformationstag", {"1991-10-31"}},
        {"everywhere to 1994", nur(gs, "BY"), gs, 1994, "Buß- und Bettag", {"1994-11-16"}},
        {"only SN from 1995", nur(gs, "BY"), gs, 1995, "Buß- und Bettag", {}},
        {"only SN from 1995", nur(gs, "SN"), gs, 2023, "Buß- und Bettag", {"2023-11-22"}},
        {"BE from 2019", nur(gs, "BE"), gs, 2018, "Internationaler Frauentag", {}},
        {"BE from 2019", nur(gs, "BE"), gs, 2019, "Internationaler Frauentag", {"2019-03-08"}},
        {"MV from 2023", nur(gs, "MV"), gs, 2022, "Internationaler Frauentag", {}},
        {"MV from 2023", nur(gs, "MV"), gs, 2023, "Internationaler Frauentag", {"2023-03-08"}},
        {"one-off days", nur(gs, "BE"), gs, 2020, "Tag der Befreiung", {"2020-05-08"}},
        {"one-off days", nur(gs, "BE"), gs, 2021, "Tag der Befreiung", {}},
        {"one-off days", nur(gs, "BE"), gs, 2025, "Tag der Befreiung", {"2025-05-08"}},
        {"TH from 2019", nur(gs, "TH"), gs, 2018, "Weltkindertag", {}},
        {"TH from 2019", nur(gs, "TH"), gs, 2019, "Weltkindertag", {"2019-09-20"}},
        {"most communities of BY", nur(gs, "BY"), gs, 2027, "Mariä Himmelfahrt (in Teilen von BY)", {"2027-08-15"}},
        {"the whole SL", nur(gs, "SL"), gs, 2027, "Mariä Himmelfahrt", {"2027-08-15"}},
        {"Easter Sunday only in BB", nur(gs, "BB"), gs, 2027, "Ostersonntag", {"2027-03-28"}},
        {"Easter Sunday only in BB", nur(gs, "BE"), gs, 2027, "Ostersonntag", {}},
        {"sixty days after Easter", nur(gs, "HE"), gs, 2027, "Fronleichnam", {"2027-05-27"}},
        {"not in the North", nur(gs, "SH"), gs, 2027, "Fronleichnam", {}},
        {"BW, BY, ST", nur(gs, "ST"), gs, 2027, "Heilige Drei Könige", {"2027-01-06"}},
        {"known from 1991", nur(gs, "BY"), gs, 1990, "Neujahr", {}},
    });
    // Without a Land not even the nationwide days are given.
    EXPECT_TRUE(gibFeste(tageszahl(2027, 1, 1), tageszahl(2027, 12, 31), nur(gs)).empty()) << "no Land chosen";
    // An unknown code gives an empty list too; it does not fall back to the nationwide days.
    EXPECT_TRUE(gibFeste(tageszahl(2027, 1, 1), tageszahl(2027, 12, 31), nur(gs, "XY")).empty());
}

// The tables above look up single names and cannot see a holiday too many. The total per Land
// closes that gap.
TEST(Feste, JedesLandHatSeineZahlVonFeiertagen2027) {
    // Nine nationwide days, and those of the Land.
    const std::vector<std::pair<std::string, std::size_t>> erwartet{
        {"BW", 12}, {"BY", 13}, {"BE", 10}, {"BB", 12}, {"HB", 10}, {"HH", 10}, {"HE", 10}, {"MV", 11},
        {"NI", 10}, {"NW", 11}, {"RP", 11}, {"SL", 12}, {"SN", 11}, {"ST", 11}, {"SH", 10}, {"TH", 11}};
    for (const auto& [land, anzahl] : erwartet) {
        // Everything returned is counted, including days kept only in parts of the Land: BY
        // reaches 13 with Epiphany, Corpus Christi, Assumption and All Saints.
        EXPECT_EQ(gibFeste(tageszahl(2027, 1, 1), tageszahl(2027, 12, 31), nur(gs, land)).size(), anzahl) << land;
    }
}

TEST(Feste, IslamischeUndKoptischeFeste) {
    constexpr ty_Festart is = ty_Festart::islamisch;
    constexpr ty_Festart ko = ty_Festart::koptisch;
    const ty_Festauswahl islamisch = nur(is);
    const ty_Festauswahl koptisch = nur(ko);
    // The Islamic year of 354 days brings the same feast back on 26 December after 6 January 2027.
    // The Coptic leap year 1743 moves the following dates a day later: 1 Thout to 12 September
    // 2027 and 11 Tobi to 20 January 2028. Christmas is the exception and stays on 7 January,
    // because it is then kept on 28 instead of 29 Kiyahk.
    pruefe({
        {"1 Muharram 1446", islamisch, is, 2024, "Islamisches Neujahr", {"2024-07-08"}},
        {"1 Ramadan 1446", islamisch, is, 2025, "Beginn des Ramadan", {"2025-03-01"}},
        {"three days from 1 Schawwal", islamisch, is, 2025, "Id al-Fitr (3. Tag)", {"2025-04-02"}},
        {"four days from 10 Du'l-hiddscha", islamisch, is, 2027, "Id al-Adha (4. Tag)", {"2027-05-20"}},
        {"the lunar year is shorter: twice in a Gregorian year",
         islamisch,
         is,
         2027,
         "Isra und Mi'radsch",
         {"2027-01-06", "2027-12-26"}},
        {"1 Thout after a Coptic leap year", koptisch, ko, 2027, "Nairuz", {"2027-09-12"}},
        {"1 Thout", koptisch, ko, 2026, "Nairuz", {"2026-09-11"}},
        {"29 Kiyahk", koptisch, ko, 2027, "Weihnachten", {"2027-01-07"}},
        {"28 Kiyahk after the Coptic leap year 1743: still 25 December Julian",
         koptisch,
         ko,
         2028,
         "Weihnachten",
         {"2028-01-07"}},
        {"11 Tobi after the Coptic leap year", koptisch, ko, 2028, "Epiphanie", {"2028-01-20"}},
        {"11 Tobi", koptisch, ko, 2027, "Epiphanie", {"2027-01-19"}},
        {"Julian Easter", koptisch, ko, 2027, "Ostern", {"2027-05-02"}},
        {"Julian Easter on the Gregorian one", koptisch, ko, 2025, "Ostern", {"2025-04-20"}},
        {"a week before Julian Easter", koptisch, ko, 2024, "Palmsonntag", {"2024-04-28"}},
        {"seven weeks after", koptisch, ko, 2024, "Pfingsten", {"2024-06-23"}},
    });
}

TEST(Feste, KirchlicheFesteNachDenLiturgischenNamen) {
    constexpr ty_Festart ki = ty_Festart::kirchlich;
    const ty_Festauswahl kirchlich = nur(ki);
    // A copy that differs in the reckoning only, so the two Easter rows for 2027, 28 March and 2
    // May, isolate its effect.
    ty_Festauswahl julianisch = kirchlich;
    julianisch.kirchlichJulianisch = true;
    // The set of names changes with the year, and the rows for 1520, 1969 and 1970 stand right at
    // those changes. Buß- und Bettag appears here for 2027 although BY lost it as a public holiday
    // after 1994: the church feast does not depend on the Land.
    pruefe({
        {"Gregorian Easter", kirchlich, ki, 2027, "Ostersonntag", {"2027-03-28"}},
        {"Julian Easter", julianisch, ki, 2027, "Ostersonntag", {"2027-05-02"}},
        {"Wednesday eleven days before Advent", kirchlich, ki, 2027, "Buß- und Bettag", {"2027-11-17"}},
        {"Protestant names from 1521", kirchlich, ki, 1520, "Buß- und Bettag", {}},
        {"Catholic feast from 1970", kirchlich, ki, 1970, "Christkönigsfest", {"1970-11-22"}},
        {"not in the older names", kirchlich, ki, 1969, "Christkönigsfest", {}},
        {"Whit Monday of the Protestant names before 1970", kirchlich, ki, 1969, "Pfingstmontag", {"1969-05-26"}},
    });
}

TEST(Feste, SpanneUndOrdnung) {
    // The kinds stay at the defaults of ty_Festauswahl; only the Land and Rosch Chodesch, which
    // need a choice, are added. The lambda is called at once so that the result can be const.
    const ty_Festauswahl alle = [] {
        ty_Festauswahl a;
        a.land = "BY";
        a.roschChodesch = true;
        return a;
    }();
    // Good Friday to Easter Monday 2027: both end days carry a feast, so the first and last
    // entries below prove that the span includes its ends.
    const int32_t von = tageszahl(2027, 3, 26);
    const int32_t bis = tageszahl(2027, 3, 29);
    const std::vector<ty_Fest> feste = gibFeste(von, bis, alle);
    // Has to stop the test on failure, because front() and back() on an empty vector are
    // undefined.
    ASSERT_FALSE(feste.empty());
    EXPECT_EQ(isoDatum(feste.front().tageszahl), "2027-03-26");
    EXPECT_EQ(isoDatum(feste.back().tageszahl), "2027-03-29");
    // Within a day the kinds in their order: Karfreitag first as a public holiday.
    EXPECT_EQ(feste.front().art, ty_Festart::gesetzlich);
    EXPECT_EQ(utf8(feste.front().name), "Karfreitag");
    EXPECT_TRUE(std::is_sorted(feste.begin(), feste.end(), [](const ty_Fest& a, const ty_Fest& b) {
        // Kinds compare in the order in which ty_Festart declares them, so reordering the enum
        // changes the expected order. Entries of the same day and kind may stand in any order.
        return a.tageszahl < b.tageszahl || (a.tageszahl == b.tageszahl && a.art < b.art);
    }));
    // A span across the Jewish, Islamic and Coptic new years gives the same days as the years one by one.
    const int32_t ende = tageszahl(2030, 12, 31);
    std::vector<int32_t> zusammen;
    for (const ty_Fest& f : gibFeste(tageszahl(2025, 1, 1), ende, alle)) zusammen.push_back(f.tageszahl);
    std::vector<int32_t> einzeln;
    for (int16_t j = 2025; j <= 2030; ++j)
        for (const ty_Fest& f : gibFeste(tageszahl(j, 1, 1), tageszahl(j, 12, 31), alle))
            einzeln.push_back(f.tageszahl);
    // The day numbers are compared in order and with repeats. A feast lost or doubled where two
    // years meet, such as a Chanukka running over 31 December, would make the lists differ.
    EXPECT_EQ(zusammen, einzeln);
    // A span whose end lies before its start is empty; the ends are not swapped.
    EXPECT_TRUE(gibFeste(bis, von, alle).empty());
    // The engine's range of days bounds any span.
    EXPECT_TRUE(gibFeste(INT32_MIN, 1721423, alle).empty());
    // Day 5373851 is 1 January 10001, just past the range. With INT32_MAX as the end, a plain loop
    // over the days would overflow its counter.
    EXPECT_TRUE(gibFeste(5373851, INT32_MAX, alle).empty());
    // A span that only begins too early is cut to the range, not refused. The 400 days make it
    // longer than a year, so there is a feast for front() to return.
    EXPECT_EQ(isoDatum(gibFeste(INT32_MIN, 1721424 + 400, alle).front().tageszahl), "0001-01-01");
}

// festliste prints these kind names as its third column, so renaming one also changes the output
// that the comparison scripts read.
TEST(Feste, ArtenUndLaender) {
    EXPECT_EQ(gibFestartName(ty_Festart::gesetzlich), "gesetzlich");
    EXPECT_EQ(gibFestartName(ty_Festart::juedisch), "juedisch");
    EXPECT_EQ(gibFestartName(ty_Festart::koptisch), "koptisch");
    // One code for each of the sixteen German Länder, as many as the table of holiday counts has
    // rows.
    EXPECT_EQ(gibLaendercodes().size(), 16u);
    EXPECT_TRUE(istLaendercode("TH"));
    // Codes have to be in capitals; nothing is folded to upper case.
    EXPECT_FALSE(istLaendercode("th"));
    EXPECT_FALSE(istLaendercode(""));
}

}  // namespace
