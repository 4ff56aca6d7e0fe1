// Liturgical names of a day in the three traditions, the combined name, and the feast-relative
// rules that give a day.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "calendar/kalendertexte.h"
#include "calendar/liturgisch.h"
#include "calendar/tagesfunktionen.h"
#include "testhilfen.h"

namespace {

// Checks the naming functions and the feast rules against tables of known dates. The name tests
// turn a row into a date object with am, pass it to a naming function and compare the text after
// utf8 has converted it. The rule tests go the other way: a rule number and x, together with the
// year type, Sunday letter and Easter day read from a date object, give a day of the year or a
// message. setzeSonntag then moves that object to the day, so the object must already stand in the
// wanted year. Two tests sweep whole ranges of years and check properties of the results instead
// of fixed texts.
struct ty_Namen {
    int16_t tag, monat, jahr;
    const char* katholisch;
    const char* alt;
    const char* evangelisch;
};

}  // namespace

// The rows sit mostly where the traditions part or where a season changes. For 25 June 2000 the
// three counts differ: Pentecost was 11 June, so it is the 2nd Sunday after Pentecost; Trinity was
// 18 June, so it is the 1st after Trinity; the newer Catholic count gives the 12th Sunday in
// ordinary time.
TEST(Liturgisch, NamenDerDreiTraditionen) {
    // The last row, from 1950, shows that these three functions do not depend on which names were
    // in use in the year: the newer Catholic name is returned for 1950 too. Choosing between the
    // names by year is left to gibNameLiturgisch, which the next test checks with the same day.
    const ty_Namen faelle[] = {
        {12, 3, 2000, "1. Sonntag in der Fastenzeit", "Sonntag Invocavit (1.Fastensonntag)",
         "1. Sonntag in der Fastenzeit"},
        {13, 3, 2000, "Montag der 1. Woche in der Fastenzeit", "Montag nach dem Sonntag Invocavit (1.Fastensonntag)",
         "Montag der 1. Woche in der Fastenzeit"},
        {1, 1, 2000, "Samstag, Hochfest der Gottesmutter", "Samstag, Beschneidung Christi", "Samstag, Neujahr"},
        {9, 1, 2000, "Sonntag, Taufe Christi", "1. Sonntag nach Epiphanie", "1. Sonntag nach Epiphanias"},
        {10, 1, 2000, "Montag der 1. Woche im Jahreskreis", "Montag nach dem 1. Sonntag nach Epiphanie",
         "Montag nach dem 1. Sonntag nach Epiphanias"},
        {13, 2, 2000, "6. Sonntag im Jahreskreis", "6. Sonntag nach Epiphanie", "Letzter Sonntag nach Epiphanias"},
        {14, 2, 2000, "Montag der 6. Woche im Jahreskreis", "Montag nach dem 6. Sonntag nach Epiphanie",
         "Montag nach dem letzten Sonntag nach Epiphanias"},
        {20, 2, 2000, "7. Sonntag im Jahreskreis", "Sonntag Septuagesima (Circumd.)", "Sonntag Septuagesimae"},
        {8, 3, 2000, "Aschermittwoch", "Aschermittwoch", "Aschermittwoch"},
        {9, 3, 2000, "Donnerstag nach Aschermittwoch", "Donnerstag nach Aschermittwoch",
         "Donnerstag nach Aschermittwoch"},
        {21, 4, 2000, "Karfreitag", "Karfreitag", "Karfreitag"},
        {24, 4, 2000, "Montag in der Osterwoche", "Montag in der Osterwoche", "Montag in der Osterwoche"},
        {30, 4, 2000, "2. Ostersonntag", "Sonntag Quasimodo (2.So. i.d. Osterzeit)", "2. Ostersonntag"},
        {14, 5, 2000, "4. Ostersonntag", "Sonntag Jubilate (4.So. i.d. Osterzeit)", "4. Ostersonntag"},
        {1, 6, 2000, "Donnerstag, Christi Himmelfahrt", "Donnerstag, Christi Himmelfahrt",
         "Donnerstag, Christi Himmelfahrt"},
        {12, 6, 2000, "Pfingstmontag", "Montag nach Pfingsten", "Pfingstmontag"},
        {14, 6, 2000, "Mittwoch der 10. Woche im Jahreskreis", "Mittwoch nach Pfingsten", "Mittwoch nach Pfingsten"},
        {18, 6, 2000, "Sonntag, Dreifaltigkeitssonntag", "1. Sonntag nach Pfingsten",
         "Sonntag, Dreifaltigkeitssonntag"},
        {22, 6, 2000, "Donnerstag, Fronleichnam", "Donnerstag, Fronleichnam", "Donnerstag nach Trinitatis"},
        {25, 6, 2000, "12. Sonntag im Jahreskreis", "2. Sonntag nach Pfingsten", "1. Sonntag nach Trinitatis"},
        {12, 11, 2000, "32. Sonntag im Jahreskreis", "22. Sonntag nach Pfingsten",
         "Drittletzter Sonntag des Kirchenjahres"},
        {19, 11, 2000, "33. Sonntag im Jahreskreis", "23. Sonntag nach Pfingsten",
         "Vorletzter Sonntag des Kirchenjahres"},
        {22, 11, 2000, "Mittwoch der 33. Woche im Jahreskreis", "Mittwoch nach dem 23. Sonntag nach Pfingsten",
         "Buß- und Bettag"},
        {26, 11, 2000, "Sonntag, Christkönigsfest", "24. Sonntag nach Pfingsten", "Ewigkeitssonntag"},
        {3, 12, 2000, "1. Sonntag im Advent", "1. Sonntag im Advent", "1. Sonntag im Advent"},
        {25, 12, 2000, "Montag, Weihnachten", "Montag, Weihnachten", "Montag, Weihnachten"},
        {26, 12, 2000, "Dienstag in der Weihnachtszeit", "Dienstag in der Weihnachtszeit",
         "Dienstag in der Weihnachtszeit"},
        {7, 3, 1950, "Dienstag der 2. Woche in der Fastenzeit",
         "Dienstag nach dem Sonntag Reminiscere (2.Fastensonntag)", "Dienstag der 2. Woche in der Fastenzeit"},
    };
    for (const auto& f : faelle) {
        auto d = am<ty_DatumGregorianisch>(f.tag, f.monat, f.jahr);
        std::string wo = std::to_string(f.tag) + "." + std::to_string(f.monat) + "." + std::to_string(f.jahr);
        // The expected texts hold letters outside ASCII, such as the ß in "Buß- und Bettag", so
        // the result goes through utf8 before the comparison. EXPECT keeps going after a mismatch,
        // so one run shows which of the three traditions are wrong for the day.
        EXPECT_EQ(utf8(gibNameKatholisch(*d)), f.katholisch) << wo;
        EXPECT_EQ(utf8(gibNameKatholischAlt(*d)), f.alt) << wo;
        EXPECT_EQ(utf8(gibNameEvangelisch(*d)), f.evangelisch) << wo;
    }
}

// The combined name puts the Catholic name first and the Protestant one after a slash. Equal names
// are written once, as on 12 March 2000. Longer pairs break after the slash with \r\n and a space:
// the pair for 22 November 2000 has 52 characters of names and stays on one line, the one for 29
// January 1950 has 56 and is broken.
TEST(Liturgisch, VereinterName) {
    struct Fall {
        int16_t tag, monat, jahr;
        const char* name;
    };
    // The 1950 rows test the edges of the day ranges before Easter on 9 April. 5 February is 63
    // days before it and keeps the older name alone, while 19 February at 49 days and 29 January
    // at 70 days lie one day outside a range and get both names.
    const Fall faelle[] = {
        {12, 3, 2000, "1. Sonntag in der Fastenzeit"},
        {22, 11, 2000, "Mittwoch der 33. Woche im Jahreskreis / Buß- und Bettag"},
        {26, 11, 2000, "Sonntag, Christkönigsfest / Ewigkeitssonntag"},
        {19, 11, 2000, "33. Sonntag im Jahreskreis /\r\n Vorletzter Sonntag des Kirchenjahres"},
        {1, 1, 2000, "Samstag, Hochfest der Gottesmutter / Samstag, Neujahr"},
        // Before 1969 in Lent and Eastertide only the older Catholic name.
        {7, 3, 1950, "Dienstag nach dem Sonntag Reminiscere (2.Fastensonntag)"},
        {16, 4, 1950, "Sonntag Quasimodo (2.So. i.d. Osterzeit)"},
        // Before Lent of 1950 (Easter 9 April) only days 50..63 and 71..105 before Easter keep
        // the older name alone.
        {5, 2, 1950, "Sonntag Septuagesima (Circumd.)"},
        {13, 2, 1950, "Montag nach dem Sonntag Sexagesima (Exsurge)"},
        {22, 1, 1950, "3. Sonntag nach Epiphanie"},
        {19, 2, 1950, "Sonntag Quinquagesima (Esto mihi) / Sonntag Estomihi"},
        {29, 1, 1950, "4. Sonntag nach Epiphanie /\r\n Letzter Sonntag nach Epiphanias"},
        {8, 1, 1950, "1. Sonntag nach Epiphanie / 1. Sonntag nach Epiphanias"},
        // 1969 takes the older name and adds the Protestant one.
        {9, 3, 1969, "Sonntag Oculi (3.Fastensonntag) /\r\n 3. Sonntag in der Fastenzeit"},
        // Before 1521 there is no Protestant name.
        {1, 1, 1500, "Mittwoch, Beschneidung Christi"},
    };
    for (const auto& f : faelle) {
        auto d = am<ty_DatumGregorianisch>(f.tag, f.monat, f.jahr);
        EXPECT_EQ(utf8(gibNameLiturgisch(*d)), f.name) << f.tag << "." << f.monat << "." << f.jahr;
    }
}

// kirchenjahrWoche holds either a week number or one of the kw markers, so code that reads it must
// tell the two apart before it calculates with it.
TEST(Liturgisch, KirchenjahrWoche) {
    auto d = am<ty_DatumGregorianisch>(12, 3, 2000);
    EXPECT_EQ(gibKirchenzeit(d->tagImJahr, 2000, kalGregorianisch), kzFastenzeit);
    EXPECT_EQ(d->kirchenjahrWoche, 1);
    auto karfreitag = am<ty_DatumGregorianisch>(21, 4, 2000);
    // Good Friday has a name of its own without a week number, so the field holds a marker here
    // although the day lies in a counted season.
    EXPECT_EQ(karfreitag->kirchenjahrWoche, kwNurZeit);
    auto himmelfahrt = am<ty_DatumGregorianisch>(1, 6, 2000);
    // This marker goes with names built from weekday, comma and feast, here "Donnerstag, Christi
    // Himmelfahrt".
    EXPECT_EQ(himmelfahrt->kirchenjahrWoche, kwWochentagKommaFest);
    // The weeks after Pentecost count back from the 34th, which ends before Advent.
    auto christkoenig = am<ty_DatumGregorianisch>(26, 11, 2000);
    // 26 November 2000 is the Sunday that opens week 34, because Advent begins on 3 December. The
    // Saturday before it still belongs to week 33, which began on 19 November.
    EXPECT_EQ(gibKirchenjahrWoche(christkoenig->tagImJahr - 1, 2000, kalGregorianisch), 33);
    // The Monday after stays in week 34, so the number changes on Sunday and not on Monday.
    EXPECT_EQ(gibKirchenjahrWoche(christkoenig->tagImJahr + 1, 2000, kalGregorianisch), 34);
}

// The span of a season holds the season the boundaries give on each of its days, Julian and
// Gregorian, for years of every Easter date and both year lengths.
TEST(Liturgisch, KirchenzeitspanneHaeltIhreZeit) {
    const std::array<const ty_Kalender*, 2> kalender = {&kalJulianisch, &kalGregorianisch};
    for (const ty_Kalender* kal : kalender) {
        for (int16_t jahr = 1990; jahr < 2030; ++jahr) {
            // The church year is worked out once per year and handed to the overloads that take
            // it, so the loops over the days need not derive its boundaries again.
            const ty_Kirchenjahr kj = gibKirchenjahr(jahr, *kal);
            // The loop runs to 366 in common years too. There day 366 is the day after 31
            // December, so the functions must also give a consistent season just past the end of
            // the year.
            constexpr int16_t tage = 366;
            for (int16_t t = 1; t <= tage; ++t) {
                const ty_Kirchenzeitspanne spanne = gibKirchenzeitspanne(t, kj);
                // ende is the first day after the span. It must lie beyond t, otherwise the loop
                // below would have no day to check and the test would pass without testing
                // anything.
                ASSERT_GT(spanne.ende, t);
                // A span may reach past the last day tested, so its end is cut to 367. The casts
                // give std::min two arguments of the same type.
                for (int16_t u = t; u < std::min<int16_t>(spanne.ende, int16_t(tage + 1)); ++u)
                    ASSERT_EQ(gibKirchenzeit(u, kj), spanne.zeit) << jahr << ": Tag " << u << " der Spanne ab " << t;
                // gibKirchenjahrWocheIn takes the season as already known. It must give the same
                // week as gibKirchenjahrWoche, which is not told the season, or callers that keep
                // a span would number days differently.
                EXPECT_EQ(gibKirchenjahrWocheIn(t, spanne.zeit, kj), gibKirchenjahrWoche(t, kj));
            }
        }
    }
}

// x counts only for the numbered Sundays and is 0 for rules that name a single feast. Each row is
// checked twice: gibFesttag must leave no message, and setzeSonntag must land on the expected
// date.
TEST(Liturgisch, Festregeln) {
    struct Fall {
        int16_t regel, x, jahr, tag, monat;
    };
    // With Easter on 23 April 2000, the 1st Sunday of Lent is 12 March and the 6th follows 35 days
    // later, on 16 April. The Sundays of Easter count Easter itself as the 1st, so the 8th is 49
    // days after it, on 11 June. In ordinary time the 2nd Sunday is one week after the Baptism of
    // Christ on 9 January, while the 33rd is two weeks before Advent on 3 December.
    const Fall faelle[] = {
        {6, 0, 2000, 12, 3},     // Invocavit
        {31, 1, 2000, 25, 6},    // 1st Sunday after Trinity
        {25, 33, 2000, 19, 11},  // 33rd Sunday in ordinary time, counted back from Advent
        {25, 2, 2000, 16, 1},    // 2nd Sunday in ordinary time
        {26, 1, 2000, 9, 1},     // 1st Sunday after Epiphany
        {1, 0, 2000, 9, 1},      // Baptism of Christ
        {12, 0, 2000, 23, 4},    // Easter Sunday
        {34, 0, 2000, 22, 11},   // Buß- und Bettag
        {35, 4, 2000, 24, 12},   // 4th Sunday of Advent
        {28, 6, 2000, 16, 4},    // 6th Sunday of Lent: Palm Sunday
        {29, 8, 2000, 11, 6},    // 8th Sunday of Easter: Pentecost
        {27, 0, 2000, 13, 2},    // last Sunday after Epiphany
    };
    for (const auto& f : faelle) {
        ty_DatumGregorianisch d(2451545);
        // This has to come before gibFesttag: the year type, Sunday letter and Easter day passed
        // there are read from the object and must belong to the year of the row.
        d.setzeDatum(1, 1, f.jahr);
        std::string meldung;
        gibFesttag(f.regel, f.x, d.jahrestyp, d.sonntagsbuchstabe, d.ostern, meldung);
        // An empty message means that the Sunday exists in this year. The returned day is not
        // looked at here, since the date set below shows it.
        EXPECT_EQ(meldung, "") << f.regel << "/" << f.x;
        d.setzeSonntag(f.regel, f.x);
        EXPECT_EQ(d.tag(), f.tag) << f.regel << "/" << f.x;
        EXPECT_EQ(d.monat(), f.monat) << f.regel << "/" << f.x;
        // The rule may move the day anywhere within the year but must not leave it.
        EXPECT_EQ(d.jahr(), f.jahr) << f.regel << "/" << f.x;
    }
}

// A rejected x is reported through the message. Some limits are fixed, such as 6 Sundays of Lent
// or 34 in ordinary time, and others depend on the year, so the rows for those hold for 2000 only.
TEST(Liturgisch, FestregelnMitMeldung) {
    struct Fall {
        int16_t regel, x;
        const char* meldung;
    };
    // 25 weeks after Pentecost on 11 June 2000 and 24 weeks after Trinity on 18 June both give 3
    // December, the 1st Sunday of Advent, so neither Sunday occurs. The 10th Sunday after Epiphany
    // would be 9 January plus 63 days, 12 March, which is after Ash Wednesday on 8 March. In the
    // last rows 4700 weeks are already 32900 days, more than the 32767 an int16_t can hold.
    const Fall faelle[] = {
        {35, 5, "Und wenn die 5. Kerze brennt ..."},
        {28, 7, "Es gibt nur 6 Fastensonntage."},
        {28, 0, "Der Wert für »x«, d. h. der Wert im Feld »Tag«, muss mindestens 1 sein."},
        {31, 0, "Der Wert für »x«, d. h. der Wert im Feld »Tag«, muss mindestens 1 sein."},
        {29, 9, "Es gibt nur 8 Ostersonntage."},
        {25, 35, "Es gibt nur 34 Sonntage im Jahreskreis."},
        {26, 10, "Dieser Sonntag liegt bereits nach Aschermittwoch."},
        {30, 25, "Dieser Sonntag kommt in diesem Jahr nicht vor."},
        {31, 24, "Dieser Sonntag kommt in diesem Jahr nicht vor."},
        // Large numbers from the day field (up to 9999) must not wrap the day into the year.
        {25, 5000, "Es gibt nur 34 Sonntage im Jahreskreis."},
        {26, 4700, "Dieser Sonntag liegt bereits nach Aschermittwoch."},
        {30, 5000, "Dieser Sonntag kommt in diesem Jahr nicht vor."},
        {31, 9000, "Dieser Sonntag kommt in diesem Jahr nicht vor."},
    };
    // One object serves all rows, because gibFesttag only needs three values of the year from it
    // and the year stays the same.
    ty_DatumGregorianisch d(2451545);  // 2000
    for (const auto& f : faelle) {
        // The text set beforehand shows that gibFesttag replaces the old content and does not
        // append to it.
        std::string meldung = "alt";
        gibFesttag(f.regel, f.x, d.jahrestyp, d.sonntagsbuchstabe, d.ostern, meldung);
        EXPECT_EQ(utf8(meldung), f.meldung) << f.regel << "/" << f.x;
    }
    std::string meldung;
    // This is the last number accepted for the rule in 2000, next to the 24 rejected in the table,
    // so the two together fix the limit exactly.
    gibFesttag(31, 23, d.jahrestyp, d.sonntagsbuchstabe, d.ostern, meldung);
    EXPECT_EQ(meldung, "");  // 23rd after Trinity, 26 November 2000, still before Advent
}

// The 9th Sunday in ordinary time drops out in years with a late Easter (17 to 21 April), the
// 5th in years with an early one; otherwise it is counted before Lent or back from Advent.
TEST(Liturgisch, SonntagImJahreskreisEntfaellt) {
    // The checks on a dropped Sunday run only when a message appears. Counting the cases lets the
    // end of the test prove that they ran at all.
    int entfallen9 = 0, entfallen5 = 0;
    // The Gregorian calendar repeats after 400 years, so this range takes in each combination of
    // year type, weekday and Easter date that the calendar can produce.
    for (int16_t y = 1600; y <= 2400; ++y) {
        ty_DatumGregorianisch d(2451545);
        d.setzeDatum(1, 1, y);
        uint8_t t = d.jahrestyp;
        for (int16_t x : {5, 9}) {
            std::string meldung;
            int16_t r = gibFesttag(25, x, t, d.sonntagsbuchstabe, d.ostern, meldung);
            // The returned day must be a Sunday even when the message says that this Sunday drops
            // out, so a caller still gets a usable day.
            ASSERT_EQ(gibWochentag(r, d.sonntagsbuchstabe), wtSonntag) << y;
            if (meldung.empty()) continue;
            ASSERT_EQ(meldung, "Dieser Sonntag entfiel in diesem Jahr.") << y;
            // In 2025, with Easter on 20 April, the 8th Sunday is 2 March, and a week later it is
            // already Lent. Counted back from the 34th on 23 November, the 10th falls on
            // Pentecost, 8 June. The 9th would be 1 June, still in Eastertide, so it has no place
            // on either side.
            if (x == 9) {
                ++entfallen9;
                // The bounds are turned into days of the year with the year type, because 17 April
                // is day 107 in a common year and day 108 in a leap year.
                ASSERT_GE(d.ostern, gibTagImJahrVon(17, 4, t)) << y;
                ASSERT_LE(d.ostern, gibTagImJahrVon(21, 4, t)) << y;
            } else {
                // In 2008, with Easter on 23 March, the 4th Sunday is 3 February and Lent begins
                // three days later. Counted back from 23 November, the 6th falls on Pentecost, 11
                // May, so the 5th is lost between the two counts.
                ++entfallen5;
                ASSERT_LE(d.ostern, gibTagImJahrVon(31, 3, t)) << y;
            }
        }
    }
    // Without these two checks the test would also pass if gibFesttag never reported a dropped
    // Sunday.
    EXPECT_GT(entfallen9, 0);
    EXPECT_GT(entfallen5, 0);
}

// Every rule with its list name, checked against the church calendars of a leap year (2024,
// Easter 31 March, Advent 1 December) and a common year (2025, Easter 20 April, Advent
// 30 November).
TEST(Liturgisch, JedeFestregelMitNamen) {
    struct Tag {
        int16_t tag, monat;
    };
    struct Fall {
        int16_t regel;
        const char* name;
        int16_t x;
        Tag in2024, in2025;
    };
    // The two years show that a feast hangs on its own anchor. Rule 34 is 11 days before the 1st
    // Sunday of Advent in both, 20 November 2024 and 19 November 2025. Rule 27 moves with Easter
    // instead, from 21 January to 9 February.
    const Fall faelle[] = {
        {1, "Taufe Chr.", 0, {7, 1}, {12, 1}},
        // Counted from Easter.
        {2, "Circumd.", 0, {28, 1}, {16, 2}},
        {3, "Exsurge", 0, {4, 2}, {23, 2}},
        {4, "Esto mihi", 0, {11, 2}, {2, 3}},
        {5, "Aschermi.", 0, {14, 2}, {5, 3}},
        {6, "Invocavit", 0, {18, 2}, {9, 3}},
        {7, "Reminiscere", 0, {25, 2}, {16, 3}},
        {8, "Oculi", 0, {3, 3}, {23, 3}},
        {9, "Lätare", 0, {10, 3}, {30, 3}},
        {10, "Judica", 0, {17, 3}, {6, 4}},
        {11, "Palmsonntag", 0, {24, 3}, {13, 4}},
        {12, "Ostersonntag", 0, {31, 3}, {20, 4}},
        {13, "Quasimodo", 0, {7, 4}, {27, 4}},
        {14, "Misericordias", 0, {14, 4}, {4, 5}},
        {15, "Jubilate", 0, {21, 4}, {11, 5}},
        {16, "Cantate", 0, {28, 4}, {18, 5}},
        {17, "Vocem juc.", 0, {5, 5}, {25, 5}},
        {18, "Chr.Himmelf.", 0, {9, 5}, {29, 5}},
        {19, "Exaudi", 0, {12, 5}, {1, 6}},
        {20, "Pfingsten", 0, {19, 5}, {8, 6}},
        {21, "Dreifaltigk.", 0, {26, 5}, {15, 6}},
        {22, "Fronleichn.", 0, {30, 5}, {19, 6}},
        {23, "Herz Jesu", 0, {7, 6}, {27, 6}},
        // Counted from Advent, and the numbered Sundays.
        {24, "Christkönig", 0, {24, 11}, {23, 11}},
        {25, "x.So im Jahr.", 3, {21, 1}, {26, 1}},
        {25, "x.So im Jahr.", 33, {17, 11}, {16, 11}},
        {26, "x.nach Epiph.", 2, {14, 1}, {19, 1}},
        {27, "Letzt.n.Epi.", 0, {21, 1}, {9, 2}},
        {28, "x.Fastenso.", 3, {3, 3}, {23, 3}},
        {29, "x.Osterso.", 3, {14, 4}, {4, 5}},
        {30, "x.nach Pfi.", 2, {2, 6}, {22, 6}},
        {31, "x.nach Trin.", 2, {9, 6}, {29, 6}},
        {32, "Drittletzter", 0, {10, 11}, {9, 11}},
        {33, "Vorletzt. So.", 0, {17, 11}, {16, 11}},
        {34, "Buß-u.Bettag", 0, {20, 11}, {19, 11}},
        {35, "x.Advent", 2, {8, 12}, {7, 12}},
    };
    for (const auto& f : faelle) {
        // Rules count from 1 and the list of names from 0. The order of the list is therefore part
        // of the rule numbering: a name inserted in the middle would shift all names after it.
        EXPECT_EQ(utf8(festregelNamen()[f.regel - 1]), f.name) << f.regel;
        for (auto [jahr, erwartet] : {std::pair{2024, f.in2024}, std::pair{2025, f.in2025}}) {
            // Each year gets a fresh object on 1 January, because setzeSonntag below moves the
            // date and the next pass needs the values of the other year.
            auto d = am<ty_DatumGregorianisch>(1, 1, static_cast<int16_t>(jahr));
            std::string meldung = "alt";
            // This reads the object before setzeSonntag moves it, and it must clear the old text
            // in meldung, since each rule in the table exists in both years.
            gibFesttag(f.regel, f.x, d->jahrestyp, d->sonntagsbuchstabe, d->ostern, meldung);
            EXPECT_EQ(meldung, "") << f.regel << "/" << f.x << " " << jahr;
            d->setzeSonntag(f.regel, f.x);
            EXPECT_EQ(d->tag(), erwartet.tag) << f.regel << "/" << f.x << " " << jahr;
            EXPECT_EQ(d->monat(), erwartet.monat) << f.regel << "/" << f.x << " " << jahr;
            EXPECT_EQ(d->jahr(), jahr) << f.regel << "/" << f.x;
        }
    }
}

// Sundays with a name of their own get it in place of the number: 12 March 2000 is "Sonntag
// Invokavit" here and "1. Sonntag in der Fastenzeit" from gibNameEvangelisch. The weekdays after
// such a Sunday follow its name, unless the day has its own, as Good Friday does. The names move
// with Easter: Judika is 14 days before it, on 9 April 2000 and on 14 March 2027.
TEST(Liturgisch, EvangelischeSonntagsnamenDerPerikopenordnung) {
    struct Fall {
        int16_t tag, monat, jahr;
        const char* name;
    };
    // Easter 2000 was 23 April, Easter 2027 is 28 March.
    const Fall faelle[] = {
        {12, 3, 2000, "Sonntag Invokavit"},
        {13, 3, 2000, "Montag nach Invokavit"},
        {19, 3, 2000, "Sonntag Reminiszere"},
        {26, 3, 2000, "Sonntag Okuli"},
        {2, 4, 2000, "Sonntag Lätare"},
        {9, 4, 2000, "Sonntag Judika"},
        {16, 4, 2000, "Sonntag Palmarum"},
        {18, 4, 2000, "Dienstag nach Palmarum"},
        // The days of Holy Week and Ascension keep their names.
        {20, 4, 2000, "Gründonnerstag"},
        {21, 4, 2000, "Karfreitag"},
        {30, 4, 2000, "Sonntag Quasimodogeniti"},
        {7, 5, 2000, "Sonntag Misericordias Domini"},
        {14, 5, 2000, "Sonntag Jubilate"},
        {21, 5, 2000, "Sonntag Kantate"},
        {28, 5, 2000, "Sonntag Rogate"},
        {1, 6, 2000, "Donnerstag, Christi Himmelfahrt"},
        {4, 6, 2000, "Sonntag Exaudi"},
        {18, 6, 2000, "Sonntag Trinitatis"},
        {19, 6, 2000, "Montag nach Trinitatis"},
        {22, 6, 2000, "Donnerstag nach Trinitatis"},
        // Days without a Sunday of the order keep the Protestant name.
        {20, 2, 2000, "Sonntag Septuagesimae"},
        {8, 3, 2000, "Aschermittwoch"},
        {23, 4, 2000, "Ostersonntag"},
        {25, 6, 2000, "1. Sonntag nach Trinitatis"},
        {26, 11, 2000, "Ewigkeitssonntag"},
        {14, 3, 2027, "Sonntag Judika"},
        // Sundays after Christmas: 31 December 2000 and 2 January 2000 (the latter after 26
        // December 1999), the weekdays after them up to 5 January, but not New Year's Day.
        {31, 12, 2000, "1. Sonntag nach dem Christfest"},
        {2, 1, 2001, "Dienstag nach dem 1. Sonntag nach dem Christfest"},
        {1, 1, 2001, "Montag, Neujahr"},
        {26, 12, 1999, "1. Sonntag nach dem Christfest"},
        {2, 1, 2000, "2. Sonntag nach dem Christfest"},
        {5, 1, 2000, "Mittwoch nach dem 2. Sonntag nach dem Christfest"},
        {7, 1, 2000, "Freitag in der Weihnachtszeit"},
        // 25 December 2022 was a Sunday: no Sunday after Christmas before New Year's Day.
        {27, 12, 2022, "Dienstag in der Weihnachtszeit"},
        {1, 1, 2023, "Sonntag, Neujahr"},
    };
    // For the first days of January the name depends on the December before. 26 December 1999 was
    // the 1st Sunday after Christmas, so 2 January 2000 is the 2nd; 31 December 2000 was the 1st,
    // so 2 January 2001 is still named after that one.
    for (const auto& f : faelle) {
        auto d = am<ty_DatumGregorianisch>(f.tag, f.monat, f.jahr);
        EXPECT_EQ(utf8(gibNameEvangelischPerikopen(*d)), f.name) << f.tag << "." << f.monat << "." << f.jahr;
    }
}
