// The checks of the date dialog's fields and the day an accepted input becomes.
#include <gtest/gtest.h>

#include "calendar/eingabe.h"
#include "testhilfen.h"

namespace {

// Put in the message column of a case that has to be accepted. Feldpruefungen tells the two sorts
// of case apart by the first character of that column.
const char* const gueltig = "";

// One input as it is typed, in the order day, month, year. The fields stay text because blanks, a
// bare 0 and numbers too large for int16_t, such as 65537, are themselves under test and would be
// lost in a numeric column.
struct ty_Fall {
    int16_t art;
    const char* tag;
    const char* monat;
    const char* jahr;
    const char* meldung;  // empty: valid
};

// The first failing check in the dialog's order: year, month, day.
ty_Pruefung pruefeAlle(const ty_Fall& f) {
    // Each later check runs only while p is still valid, so p ends up with the message of the
    // first refusal. The year has to come first because the month check depends on it: Jewish
    // month 13 is refused for 5783 and accepted for 5784.
    ty_Pruefung p = pruefeJahrfeld(f.art, f.jahr);
    // The list length is the upper limit of the month field and differs by kind: 37 for the Roman
    // entries, so 38 is refused here, and 13 for the Jewish months.
    if (p.gueltig) p = pruefeMonatsfeld(f.art, f.monat, f.jahr, gibListenlaenge(f.art));
    // Neither check before this one is given the day. A refusal that hangs on it, such as Julian
    // 20.10.9999 where 19.10.9999 passes, can therefore only come from here.
    if (p.gueltig) p = pruefeTagfeld(f.art, f.tag, f.monat, f.jahr);
    return p;
}

}  // namespace

TEST(Eingabe, Feldpruefungen) {
    // Many rows come in pairs around an edge. Gregorian 4.10.1582 and 15.10.1582 pass while
    // 10.10.1582 lies in the ten skipped days; the same date passes as Julian, which has no gap.
    // 29.2.1900 fails as Gregorian, since 1900 divides by 100 but not by 400, and passes as
    // Julian. Year 2 and year 0 are both too early but get different messages, so the order of the
    // tests inside the year check matters too.
    const ty_Fall faelle[] = {
        {eaGregorianisch, "10", "10", "1582", "Dieser Tag entfiel wegen der Kalenderreform."},
        {eaGregorianisch, "4", "10", "1582", gueltig},
        {eaGregorianisch, "15", "10", "1582", gueltig},
        {eaGregorianisch, "31", "10", "1582", gueltig},
        {eaJulianisch, "10", "10", "1582", gueltig},
        {eaGregorianisch, "29", "2", "1900", "So viele Tage hat dieser Monat nicht."},
        {eaJulianisch, "29", "2", "1900", gueltig},
        {eaGregorianisch, "31", "4", "2000", "So viele Tage hat dieser Monat nicht."},
        {eaGregorianisch, "0", "4", "2000", "Der Wert im Feld »Tag« muss mindestens 1 sein."},
        {eaGregorianisch, "1", "13", "2000", "Der Wert liegt nicht zwischen 1 und 12."},
        {eaGregorianisch, "1", "0", "2000", "Der Wert liegt nicht zwischen 1 und 12."},
        {eaGregorianisch, "1", "1", "2",
         "Da der julianische Kalender erst ab 3 n. Chr. regulär gehandhabt wurde, ist eine Berechnung vorher unmöglich."},
        {eaJulianisch, "1", "1", "2",
         "Da der julianische Kalender erst ab 3 n. Chr. regulär gehandhabt wurde, ist eine Berechnung vorher unmöglich."},
        {eaGregorianisch, "1", "1", "3", gueltig},
        {eaGregorianisch, "1", "1", "0", "Nur Jahreszahlen zwischen 3 und 9999 können verarbeitet werden."},
        {eaGregorianisch, "1", "1", "10000", "Nur Jahreszahlen zwischen 3 und 9999 können verarbeitet werden."},
        {eaGregorianisch, "29", "2", "19 96", gueltig},  // blanks inside the year are removed
        {eaIslamisch, "1", "1", "2", gueltig},
        {eaJuedisch, "1", "1", "3762",
         "Der julianische Kalender wurde erst ab 3 n. Chr. (3763 der jüdischen Weltära) regulär gehandhabt."},
        {eaJuedisch, "1", "13", "5783", "Den Monat Adar II gibt es nur in Schaltjahren."},
        {eaJuedisch, "1", "13", "5784", gueltig},
        {eaJuedisch, "30", "3", "5783", gueltig},
        {eaJuedisch, "30", "3", "5784", "Dieser Monat hat nur 29 Tage."},
        {eaJuedisch, "1", "14", "5784", "Der Wert liegt nicht zwischen 1 und 13."},
        {eaIslamisch, "30", "12", "16", gueltig},
        {eaIslamisch, "30", "12", "15", "Dieser Monat hat nur 29 Tage."},
        {eaIslamisch, "31", "1", "15", "Dieser Monat hat nur 30 Tage."},
        {eaKoptisch, "31", "1", "1723", "Koptische Monate haben je 30 Tage."},
        {eaKoptisch, "7", "13", "1723", "Der koptische Kalender kennt nur 6 Epagomen."},
        {eaKoptisch, "6", "13", "1723", gueltig},
        {eaKoptisch, "6", "13", "1724", "Den 6. Epagomen gibt es nur im Schaltjahr."},
        {eaRoemisch, "1", "37", "2001",
         "Ante diem bis sextum kalendas Martii kommt nur in Schaltjahren (frz. année bissextile) vor."},
        {eaRoemisch, "0", "37", "2000", gueltig},
        {eaRoemisch, "99", "37", "2000", gueltig},
        {eaRoemisch, "20", "2", "2000", "Dieser Tag kommt nicht vor."},
        {eaRoemisch, "14", "2", "2000", "Dieser Tag kommt nicht vor."},
        {eaRoemisch, "19", "1", "2000", gueltig},
        {eaRoemisch, "1", "38", "2000", "Der Wert liegt nicht zwischen 1 und 37."},
        // Counted back from the Nones or Ides of October 1582 into the reform gap.
        {eaRoemisch, "5", "30", "1582", "Dieser Tag entfiel wegen der Kalenderreform."},
        {eaRoemisch, "1", "29", "1582", "Dieser Tag entfiel wegen der Kalenderreform."},
        {eaRoemisch, "4", "29", "1582", gueltig},
        {eaRoemisch, "1", "30", "1582", gueltig},
        {eaFesteGregorianisch, "7", "28", "2000", "Es gibt nur 6 Fastensonntage."},
        {eaFesteGregorianisch, "0", "28", "2000",
         "Der Wert für »x«, d. h. der Wert im Feld »Tag«, muss mindestens 1 sein."},
        {eaFesteGregorianisch, "0", "6", "1522", gueltig},
        {eaFesteJulianisch, "5", "35", "2000", "Und wenn die 5. Kerze brennt ..."},
        // A number beyond 16 bits is not taken for a small one.
        {eaFesteGregorianisch, "65537", "25", "2000", "Es gibt nur 34 Sonntage im Jahreskreis."},
        {eaFesteJulianisch, "1", "36", "2000", "Der Wert liegt nicht zwischen 1 und 35."},
        // Every calendar's years follow the days from 1.1.3 to 31.12.9999: Jewish 3763 begins
        // before them and 13760 ends after them, Julian 9999 runs into Gregorian 10000.
        {eaJuedisch, "9", "4", "3763", gueltig},
        {eaJuedisch, "8", "4", "3763", "Nur Tage vom 1.1.3 bis zum 31.12.9999 können verarbeitet werden."},
        {eaJuedisch, "28", "2", "13760", gueltig},
        {eaJuedisch, "29", "2", "13760", "Nur Tage vom 1.1.3 bis zum 31.12.9999 können verarbeitet werden."},
        {eaJuedisch, "1", "1", "13761", "Nur Jahreszahlen zwischen 3763 und 13760 können verarbeitet werden."},
        {eaJulianisch, "19", "10", "9999", gueltig},
        {eaJulianisch, "20", "10", "9999", "Nur Tage vom 1.1.3 bis zum 31.12.9999 können verarbeitet werden."},
        {eaIslamisch, "1", "1", "9667", "Nur Jahreszahlen zwischen 1 und 9666 können verarbeitet werden."},
        {eaKoptisch, "21", "2", "9716", gueltig},
        {eaKoptisch, "22", "2", "9716", "Nur Tage vom 1.1.3 bis zum 31.12.9999 können verarbeitet werden."},
        {eaFesteGregorianisch, "1", "6", "2",
         "Da der julianische Kalender erst ab 3 n. Chr. regulär gehandhabt wurde, ist eine Berechnung vorher unmöglich."},
    };
    for (const auto& f : faelle) {
        ty_Pruefung p = pruefeAlle(f);
        // Names the row in a failure, since all rows share the same two expectations.
        std::string wo = std::to_string(f.art) + ": " + f.tag + "/" + f.monat + "/" + f.jahr;
        // Checked for every row, so an input that is wrongly accepted fails here even though the
        // message comparison below is then skipped.
        EXPECT_EQ(p.gueltig, *f.meldung == '\0') << wo;
        if (!p.gueltig) {
            // The expected texts contain umlauts and quotation marks, so the message goes through
            // utf8 before it is compared. The plain ASCII text in Listennummer is compared
            // directly.
            EXPECT_EQ(utf8(p.meldung), f.meldung) << wo;
        }
    }
}

// The two readers treat blanks differently. liesZahl skips leading blanks, but one inside or after
// the digits makes the result 0; bestehtBereichstest reads " 1 2 " as 12. A result of 0 from
// liesZahl therefore does not tell an unreadable text from a typed 0.
TEST(Eingabe, ZahlenLesen) {
    struct Fall {
        const char* text;
        int32_t zahl;
    };
    // 99999999999 exceeds the int32_t maximum of 2147483647 and has to give 0, not a wrapped or
    // clipped number.
    const Fall faelle[] = {{"12", 12}, {"  12", 12}, {"12 ", 0}, {"1 2", 0},        {"", 0},
                           {"abc", 0}, {"-5", -5},   {"+7", 7},  {"99999999999", 0}};
    for (const auto& f : faelle) EXPECT_EQ(liesZahl(f.text), f.zahl) << f.text;
    // With the blanks removed this is 12, which also shows that the upper limit itself is still in
    // range.
    EXPECT_TRUE(bestehtBereichstest(" 1 2 ", 1, 12));
    EXPECT_FALSE(bestehtBereichstest("", 1, 12));
    EXPECT_FALSE(bestehtBereichstest("+", 1, 12));
    // The leading 1 alone would be in range, so this shows that the whole text has to be a number.
    EXPECT_FALSE(bestehtBereichstest("1a", 1, 12));
    EXPECT_FALSE(bestehtBereichstest("13", 1, 12));
    // Every field is read with its blanks removed, so a trailing blank changes nothing.
    EXPECT_TRUE(pruefeTagfeld(eaGregorianisch, "5 ", "1", "2000").gueltig);
}

TEST(Eingabe, Listennummer) {
    EXPECT_TRUE(pruefeListennummer("35", 35).gueltig);
    EXPECT_TRUE(pruefeListennummer(" 1", 35).gueltig);
    ty_Pruefung p = pruefeListennummer("36", 35);
    EXPECT_FALSE(p.gueltig);
    // The upper limit in the text is the length passed in. The wording differs from the one
    // pruefeMonatsfeld uses for its own range.
    EXPECT_EQ(p.meldung, "Wert liegt nicht im Bereich zwischen 1 und 35.");
    EXPECT_FALSE(pruefeListennummer("0", 6).gueltig);
    // These are the limits that pruefeAlle hands to pruefeMonatsfeld; the table there accepts
    // entries 37 and 13 and refuses 38 and 14.
    EXPECT_EQ(gibListenlaenge(eaRoemisch), 37);
    EXPECT_EQ(gibListenlaenge(eaJuedisch), 13);
}

TEST(Eingabe, VonDerEingabeZumTag) {
    // Day 2451545 is 1 January 2000. No row expects that date, so an input that changed nothing
    // would be noticed.
    ty_Datumsgruppe g(2451545);
    // The input is in the calendar of art, the g columns hold the same day in the Gregorian
    // reckoning. For the Roman and feast kinds monat is a list number, not a month.
    struct Fall {
        int16_t art, tag, monat, jahr;
        int16_t gTag, gMonat, gJahr;
    };
    // Julian 1.1.2000 lies 13 days behind and becomes 14 January. The Roman row counts both ends:
    // the 19th day before the Kalends of January is 14 December, and it stays in the year entered,
    // 2000, although those Kalends belong to 2001.
    const Fall faelle[] = {
        {eaGregorianisch, 29, 2, 2000, 29, 2, 2000},
        {eaJuedisch, 15, 7, 5750, 10, 4, 1990},
        {eaIslamisch, 1, 1, 1, 16, 7, 622},  // the reckoning is Julian before the reform
        {eaKoptisch, 1, 1, 1740, 12, 9, 2023},
        {eaJulianisch, 1, 1, 2000, 14, 1, 2000},
        {eaFesteGregorianisch, 0, 6, 1522, 9, 3, 1522},  // Invocavit 1522
        {eaFesteJulianisch, 0, 6, 2000, 19, 3, 2000},    // Julian Invocavit: 6 March Julian
        {eaRoemisch, 19, 1, 2000, 14, 12, 2000},
        {eaRoemisch, 1, 37, 2000, 25, 2, 2000},
    };
    for (const auto& f : faelle) {
        // The rows go in without the field checks, so a new row has to be a date that exists in
        // its calendar. The same group serves all rows, and each input has to replace the day of
        // the one before.
        uebernimmEingabe(g, f.art, f.tag, f.monat, f.jahr);
        std::string wo = std::to_string(f.art) + ": " + std::to_string(f.tag) + "." + std::to_string(f.monat) + "." +
                         std::to_string(f.jahr);
        EXPECT_EQ(g.gregorianisch().tag(), f.gTag) << wo;
        EXPECT_EQ(g.gregorianisch().monat(), f.gMonat) << wo;
        EXPECT_EQ(g.gregorianisch().jahr(), f.gJahr) << wo;
        // After one input all dates of the group have to stand on the same day; a calendar left on
        // the previous row's day would fail here.
        for (const auto& d : g.daten) EXPECT_EQ(d->julianischerTag, g.gregorianisch().julianischerTag) << wo;
    }
}

// A memorial day recurs every year: a day that some year's month has passes, one that no year's
// month has is refused with the date dialog's message for that month.
TEST(Eingabe, Jahrestage) {
    // There is no year column because pruefeJahrestag takes none: it asks whether the day can
    // occur at all.
    struct Fall {
        int16_t art;
        int32_t tag, monat;
        bool gueltig;
    };
    // 29 February passes because leap years have it. Jewish month 6 has 30 days only in a leap
    // year, and that is enough as well, while month 13 never has more than 29. Islamic 30.12
    // exists only in the leap years of the cycle.
    const Fall faelle[] = {
        {eaGregorianisch, 29, 2, true},  {eaGregorianisch, 30, 2, false}, {eaGregorianisch, 31, 4, false},
        {eaGregorianisch, 31, 12, true}, {eaGregorianisch, 0, 1, false},  {eaJuedisch, 30, 2, true},
        {eaJuedisch, 30, 3, true},       {eaJuedisch, 30, 6, true},       {eaJuedisch, 30, 13, false},
        {eaJuedisch, 30, 4, false},      {eaJuedisch, 31, 1, false},      {eaJuedisch, 29, 13, true},
        {eaIslamisch, 30, 12, true},     {eaIslamisch, 30, 10, false},    {eaIslamisch, 30, 9, true},
    };
    for (const Fall& f : faelle) {
        const ty_Pruefung p = pruefeJahrestag(f.art, f.tag, f.monat);
        EXPECT_EQ(p.gueltig, f.gueltig) << f.art << ": " << f.tag << "." << f.monat;
    }
    // The message is the one the date dialog gives for such a month.
    EXPECT_EQ(pruefeJahrestag(eaGregorianisch, 31, 4).meldung, pruefeTag(eaGregorianisch, 31, 4, 2001).meldung);
    // 5784 is a leap year, so month 13 exists and the refusal is about the 30th. In a common year
    // such as 5783 the month itself would be the trouble.
    EXPECT_EQ(pruefeJahrestag(eaJuedisch, 30, 13).meldung, pruefeTag(eaJuedisch, 30, 13, 5784).meldung);
    // Two empty messages would also be equal, so the comparison above needs this check beside it.
    EXPECT_FALSE(pruefeJahrestag(eaJuedisch, 30, 13).meldung.empty());
}
