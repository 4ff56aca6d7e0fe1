// The month and year sheets of the tool: the grid, today, markers and their list, refusals.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "datenordner.h"
#include "gedenksaetze.h"
#include "im_prozess.h"
#include "text/monatsbefehle.h"
#include "text/werkzeug.h"

namespace {

// Tuesday 10 April 1990 = 15 Nisan 5750 on a fixed clock.
class Monatsblatt : public ty_Datenordnertest {
protected:
    // The clock handed to the base class decides which month "monat" shows when none is named and
    // which day counts as today. Tests that name their month or year do not depend on it.
    Monatsblatt() : ty_Datenordnertest({1990, 4, 10, 2}, "monat") {}
};

}  // namespace

TEST_F(Monatsblatt, MonateWieCalMitMontagZuerst) {
    // The reform shows in the first row: Thursday the 4th is followed by Friday the 15th, so the
    // weekdays run on while ten dates drop out. The week numbers run on without a gap too, and 21
    // days remain in three rows.
    EXPECT_EQ(fuehreAus({"monat", "10.1582"}).aus,
              "      Oktober 1582\n"
              "Wo  Mo Di Mi Do Fr Sa So\n"
              "40   1  2  3  4 15 16 17\n"
              "41  18 19 20 21 22 23 24\n"
              "42  25 26 27 28 29 30 31\n");
    // Without a month: this month; in a pipe today is not marked.
    const Ergebnis nisan = fuehreAus({"monat", "--kalender", "juedisch"});
    EXPECT_EQ(nisan.status, kErfolg);
    // 1 Nisan is Tuesday 27 March, so the Monday cell of the first row stays blank, and the 30
    // days end on 25 April. Unlike the Gregorian sheet above, this one has a line with the
    // Gregorian span and no column of week numbers.
    EXPECT_EQ(nisan.aus,
              "     Nisan 5750\n"
              "   27.3.–25.4.1990\n"
              "Mo Di Mi Do Fr Sa So\n"
              "    1  2  3  4  5  6\n"
              " 7  8  9 10 11 12 13\n"
              "14 15 16 17 18 19 20\n"
              "21 22 23 24 25 26 27\n"
              "28 29 30\n");
    // Months count from Tischri, so Nisan is 7. Naming the month of the fixed clock must give the
    // same bytes as naming none.
    EXPECT_EQ(fuehreAus({"monat", "--kalender", "juedisch", "7.5750"}).aus, nisan.aus);
    // A span across the new year, the last month the engine knows.
    EXPECT_EQ(fuehreAus({"monat", "--kalender", "julianisch", "12.1582"}).aus.substr(0, 50),
              "    Dezember 1582\n"
              "11.12.1582–10.1.1583\n"
              "Mo Di Mi ");
    // The 21 bytes are six spaces, the 13 of the title, the line end and the W of the week column.
    // Reaching that W proves that no span line stands between title and grid.
    EXPECT_EQ(fuehreAus({"monat", "12.9999"}).aus.substr(0, 21), "      Dezember 9999\nW");
}

// The command leaves the escape sequences out when its output is captured, so the reversed day is
// tested by calling schreibeMonatsblatt directly with the sequences filled in. The last check runs
// the whole command and expects no escape byte.
TEST_F(Monatsblatt, HeuteUmgekehrtNurFuerDasTerminal) {
    ty_Blattausgabe ausgabe;
    // Today is a Julian day number and so independent of the sheet's calendar: the same day is
    // found as 15 Nisan below.
    ausgabe.heute = 2447992;  // 10 April 1990
    ausgabe.umkehrAn = "\x1b[7m";
    ausgabe.umkehrAus = "\x1b(B\x1b[m";
    const std::string text = schreibeMonatsblatt({kaJuedisch, 7, 5750}, ausgabe);
    // The sequences enclose the two digits alone. The spaces between the columns stay outside, so
    // the reversed field does not touch 14 or 16.
    EXPECT_NE(text.find("14 \x1b[7m15\x1b(B\x1b[m 16"), std::string::npos) << text;
    EXPECT_EQ(fuehreAus({"monat", "--kalender", "juedisch"}).aus.find('\x1b'), std::string::npos);
}

TEST_F(Monatsblatt, MarkiertMitFestenUndGedenktagenJeKalender) {
    // Day and month are read in the entry's own calendar: 1.9 in the Islamic one falls on 28 March
    // 1990, which is 2 Nisan. The last entry is bounded to the years 3 to 1980, so its day in
    // 1990, 8 Nisan, must get neither a star nor a line.
    const std::string basis = satz({
        {15, 4, "Anna"},
        {15, 7, "Pessach", 0, brJuedisch, bdFest},
        {1, 9, "Ramadan", 0, brIslamisch, bdGedenktag},
        {3, 4, "Vergangen", 0, brAllgemein, bdGeburtstag, 3, 1980},
    });
    const Ergebnis e = fuehreAus({"monat", "--kalender", "juedisch", "--markiert", "--daten", basis});
    EXPECT_EQ(e.status, kErfolg) << e.fehler;
    // The star takes the place of the space after the day, so the columns keep their width, as in
    // "15*16". A day with several entries still has one star: the 20th has Easter Sunday and Anna,
    // the feast listed first. Entries of the set are labelled Gedenktag here, even Pessach, which
    // is stored with bdFest.
    EXPECT_EQ(e.aus,
              "     Nisan 5750\n"
              "   27.3.–25.4.1990\n"
              "Mo Di Mi Do Fr Sa So\n"
              "    1  2* 3  4  5  6\n"
              " 7  8  9 10 11 12 13*\n"
              "14 15*16 17*18*19*20*\n"
              "21 22 23 24 25 26 27\n"
              "28 29 30\n"
              "\n"
              "2. Nisan (28.3.1990)  Gedenktag: Ramadan\n"
              "13. Nisan (8.4.1990)  Fest: Palmsonntag\n"
              "15. Nisan (10.4.1990)  Gedenktag: Pessach\n"
              "17. Nisan (12.4.1990)  Fest: Gründonnerstag\n"
              "18. Nisan (13.4.1990)  Fest: Karfreitag\n"
              "19. Nisan (14.4.1990)  Fest: Karsamstag\n"
              "20. Nisan (15.4.1990)  Fest: Ostersonntag\n"
              "20. Nisan (15.4.1990)  Gedenktag: Anna\n");
}

// The feasts of the data directory's settings: the public holidays of the Land and the Jewish
// feasts of the Diaspora in October 2027.
TEST_F(Monatsblatt, MarkiertMitDenGewaehltenFesten) {
    // The diaspora setting shows in Schemini Azeret and Simchat Tora taking two days, the 23rd and
    // the 24th. Islamic and Coptic feasts are switched on too, but the expected list for this
    // month has none.
    einstellungen("Feste:Land=BY Juedisch=diaspora Islamisch=ja Koptisch=ja");
    const Ergebnis e = fuehreAus({"monat", "--markiert", "10.2027"});
    EXPECT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_EQ(e.aus,
              "      Oktober 2027\n"
              "Wo  Mo Di Mi Do Fr Sa So\n"
              "39               1  2* 3*\n"
              "40   4* 5  6  7  8  9 10\n"
              "41  11*12 13 14 15 16*17*\n"
              "42  18*19*20*21*22*23*24*\n"
              "43  25 26 27 28 29 30 31\n"
              "\n"
              "2.10.  Jüdisches Fest: Rosch Haschana\n"
              "3.10.  Feiertag: Tag der Deutschen Einheit\n"
              "3.10.  Jüdisches Fest: Rosch Haschana (2. Tag)\n"
              "4.10.  Jüdisches Fest: Zom Gedalja\n"
              "11.10.  Jüdisches Fest: Jom Kippur\n"
              "16.10.  Jüdisches Fest: Sukkot\n"
              "17.10.  Jüdisches Fest: Sukkot (2. Tag)\n"
              "18.10.  Jüdisches Fest: Sukkot (3. Tag, Chol haMoed)\n"
              "19.10.  Jüdisches Fest: Sukkot (4. Tag, Chol haMoed)\n"
              "20.10.  Jüdisches Fest: Sukkot (5. Tag, Chol haMoed)\n"
              "21.10.  Jüdisches Fest: Sukkot (6. Tag, Chol haMoed)\n"
              "22.10.  Jüdisches Fest: Sukkot (7. Tag, Chol haMoed)\n"
              "23.10.  Jüdisches Fest: Schemini Azeret\n"
              "24.10.  Jüdisches Fest: Simchat Tora\n");
}

TEST_F(Monatsblatt, JahrDreiMonateNebeneinander) {
    const Ergebnis e = fuehreAus({"jahr", "2000"});
    EXPECT_EQ(e.status, kErfolg);
    // Split so that lines can be addressed by index: 0 is the year, 2 the month names, 4 to 9 the
    // weeks of the first three sheets.
    std::istringstream zeilen(e.aus);
    std::vector<std::string> z;
    for (std::string zeile; std::getline(zeilen, zeile);) z.push_back(zeile);
    ASSERT_GE(z.size(), 9u);
    // Three sheets of 24 columns with two gaps of 4 make 80, so the centred year starts after (80
    // - 4) / 2 = 38 spaces.
    EXPECT_EQ(z[0], std::string(38, ' ') + "2000");
    EXPECT_EQ(z[2], "         Januar                      Februar                      März");
    // 1 January 2000 is a Saturday and still belongs to week 52 of the year before.
    EXPECT_EQ(z[4], "52                  1  2     5      1  2  3  4  5  6     9         1  2  3  4  5");
    // January needs six rows, February and March five. The line ends after the 31, without padding
    // for the two finished sheets.
    EXPECT_EQ(z[9], " 5  31");
    // Thirteen Coptic months: the Epagomen stands alone in the fifth row of sheets.
    const Ergebnis koptisch = fuehreAus({"jahr", "--kalender", "koptisch", "1716"});
    // The search text spans whole lines, so a sheet beside this one would break the match.
    EXPECT_NE(koptisch.aus.find("      Epagomen\n   6.9.–10.9.2000\nMo Di Mi Do Fr Sa So\n       1  2  3  4  5\n"),
              std::string::npos);
    // Without week numbers a sheet has 20 columns, so the page has 3 * 20 + 2 * 4 = 68 and the
    // year starts after 32 spaces. The 84 counts bytes: the dash in the span takes three in UTF-8.
    EXPECT_EQ(koptisch.aus.substr(0, 84),
              std::string(32, ' ') + "1716\n" + std::string(25, ' ') + "12.9.1999–10.9.2000\n");
}

// Year sheets at the ends of the days print only spans of days that exist: a month wholly
// outside is left out, a month partly outside shows its days inside.
TEST_F(Monatsblatt, JahresblattAnDenEndenDesBereichs) {
    // Coptic 9716 begins on 11 November 9999, so 31 December falls in its second month, and both
    // the heading and that month are cut there. The third month, Hator, would begin in the year
    // 10000.
    const Ergebnis koptisch = fuehreAus({"jahr", "--kalender", "koptisch", "9716"});
    EXPECT_EQ(koptisch.status, kErfolg);
    EXPECT_NE(koptisch.aus.find("11.11.–31.12.9999\n"), std::string::npos) << koptisch.aus;
    EXPECT_NE(koptisch.aus.find("11.12.–31.12.9999"), std::string::npos) << koptisch.aus;
    EXPECT_EQ(koptisch.aus.find("10000"), std::string::npos) << koptisch.aus;
    EXPECT_EQ(koptisch.aus.find("Hator"), std::string::npos) << koptisch.aus;
    // Here the start is cut: 3763 began in the autumn of the year 2, so the heading starts on 1
    // January 3 and Tischri is missing. The search for ".2" before a line end catches a span that
    // closes in the year 2.
    const Ergebnis juedisch = fuehreAus({"jahr", "--kalender", "juedisch", "3763"});
    EXPECT_EQ(juedisch.status, kErfolg);
    EXPECT_NE(juedisch.aus.find("1.1.–14.9.3\n"), std::string::npos) << juedisch.aus;
    EXPECT_EQ(juedisch.aus.find("Tischri"), std::string::npos) << juedisch.aus;
    EXPECT_EQ(juedisch.aus.find(".2\n"), std::string::npos) << juedisch.aus;
    const Ergebnis ende = fuehreAus({"jahr", "--kalender", "juedisch", "13760"});
    EXPECT_EQ(ende.status, kErfolg) << ende.fehler;
    EXPECT_NE(ende.aus.find("Marcheschwan"), std::string::npos);
    EXPECT_EQ(ende.aus.find("Kislev"), std::string::npos);
}

// In a Jewish leap year the first Adar is "Adar I" and month 13 "Adar II"; a common year keeps
// "Adar".
TEST_F(Monatsblatt, AdarIUndAdarIIImSchaltjahr) {
    // Takes the first line without the spaces that centre it. It needs a sheet to work on: with
    // empty output substr would throw.
    const auto titel = [](const char* monat) {
        const std::string aus = fuehreAus({"monat", "--kalender", "juedisch", monat}).aus;
        const std::size_t anfang = aus.find_first_not_of(' ');
        return aus.substr(anfang, aus.find('\n') - anfang);
    };
    // 5784 is year 8 of the 19-year cycle (304 * 19 + 8), a leap year; 5783 is year 7, a common
    // one.
    EXPECT_EQ(titel("6.5784"), "Adar I 5784");
    EXPECT_EQ(titel("13.5784"), "Adar II 5784");
    EXPECT_EQ(titel("6.5783"), "Adar 5783");
}

TEST_F(Monatsblatt, UngueltigeMonateUndAufrufe) {
    // The argument at fault must stand last in its row, because the loop takes back() as the name
    // the message begins with.
    struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } const faelle[] = {
        {{"monat", "--kalender", "juedisch", "13.5750"}, "Den Monat Adar II gibt es nur in Schaltjahren.\n"},
        {{"monat", "13.2000"}, "Monat 13 gibt es im gregorianischen Kalender nicht.\n"},
        {{"monat", "--kalender", "islamisch", "0.1400"}, "Monat 0 gibt es im islamischen Kalender nicht.\n"},
        {{"monat", "1.2"},
         "Da der julianische Kalender erst ab 3 n. Chr. regulär gehandhabt wurde, ist eine "
         "Berechnung vorher unmöglich.\n"},
        {{"jahr", "--kalender", "juedisch", "3700"},
         "Der julianische Kalender wurde erst ab 3 n. Chr. (3763 der "
         "jüdischen Weltära) regulär gehandhabt.\n"},
        {{"monat", "--kalender", "islamisch", "1.9667"},
         "Nur Jahreszahlen zwischen 1 und 9666 können verarbeitet werden.\n"},
        {{"jahr", "--kalender", "juedisch", "13761"},
         "Nur Jahreszahlen zwischen 3763 und 13760 können verarbeitet werden.\n"},
        {{"jahr", "12345"}, "Nur Jahreszahlen zwischen 3 und 9999 können verarbeitet werden.\n"},
    };
    for (const auto& f : faelle) {
        const Ergebnis e = fuehreAus(f.argumente);
        EXPECT_EQ(e.status, kFalscherAufruf) << f.argumente.back();
        // The message names the argument that is wrong.
        EXPECT_EQ(e.fehler, "tagmerk-text: " + f.argumente.back() + ": " + f.meldung);
        // A refused call leaves standard output empty, so a reader of the pipe never gets part of
        // a sheet.
        EXPECT_EQ(e.aus, "");
    }
    // These calls are malformed rather than out of range: a month without a year, a month that is
    // no number, an unknown calendar, two months, an option without its value. They share the
    // status of the cases above but are answered with the usage text.
    for (const std::vector<std::string>& falsch : std::vector<std::vector<std::string>>{{"monat", "10"},
                                                                                        {"monat", "x.1990"},
                                                                                        {"jahr", "--kalender", "maya"},
                                                                                        {"monat", "1.1", "2.2"},
                                                                                        {"jahr", "--daten"}}) {
        const Ergebnis e = fuehreAus(falsch);
        EXPECT_EQ(e.status, kFalscherAufruf);
        EXPECT_NE(e.fehler.find("Aufruf:"), std::string::npos) << falsch.back();
    }
}
