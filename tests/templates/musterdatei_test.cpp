/*
 * Renders small templates for known days and compares the complete output, so values, line ends
 * and leftovers are all checked. A Julian day number goes into a ty_Datumsgruppe, rendere adds the
 * clock time, converts the template to code page 437, runs ty_Musterdatei and converts the result
 * back. pruefeWerte sends single variables down that path, while Testquelle supplies and logs the
 * memorial-day lists. Replacement happens in a fixed order of steps, so inserted text can still be
 * changed by a later step but not by an earlier one. The last tests read the template from a file
 * instead.
 */
#include "templates/musterdatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "calendar/datumsgruppe.h"
#include "dos/codepage.h"
#include "dos/laufzeitfehler.h"
#include "testverzeichnis.h"

namespace {

// Day 114 of the year, so it equals kNeujahr2000 + 113.
constexpr int32_t kOstern2000 = 2451658;   // Sunday 23 April 2000
constexpr int32_t kNeujahr2000 = 2451545;  // Saturday 1 January 2000
constexpr int32_t kReformtag = 2299161;    // Friday 15 October 1582

// The summer-time flag is on by default although kNeujahr2000 lies in winter; rows that don't show
// "$Zeitform$" are unaffected by it.
struct Uhrzeit {
    int16_t stunde = 9;
    int16_t minute = 5;
    bool sommerzeit = true;
};

// A memorial-day source that lists fixed descriptions per calendar and records its calls.
class Testquelle : public ty_Gedenkquelle {
public:
    // Keyed by calendar kind. The lookups use operator[], so a calendar without texts yields an
    // empty list instead of an error.
    std::map<int16_t, std::vector<std::string>> heute;
    std::map<int16_t, std::vector<std::string>> bald;
    // Keeps the calls in order, since one test compares the whole sequence and not just its
    // content.
    std::vector<std::string> protokoll;

    void waehleTag(int16_t tag, int16_t monat) override {
        protokoll.push_back("waehle " + std::to_string(tag) + "." + std::to_string(monat));
    }
    void listeHeute(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) override {
        protokoll.push_back("heute " + std::to_string(art) + " " + std::to_string(jahr));
        fuelle(liste, muster, heute[art]);
    }
    // Not logged, unlike listeHeute, so expected logs hold only day selection, today's lists and
    // stelleEin.
    void listeBald(ty_Textbereich& liste, std::string_view muster, int16_t, int16_t art) override {
        fuelle(liste, muster, bald[art]);
    }
    void ueberschriftBald(ty_Textbereich& liste, std::string_view muster, int16_t, int16_t art) override {
        // Emptied first, so a heading left in the buffer by an earlier call can't survive when no
        // days are announced.
        liste.leere();
        if (!bald[art].empty()) liste.haengeAn(muster);
    }
    void stelleEin() override { protokoll.push_back("stelleEin"); }

private:
    // Appends the pattern and fills it at once, so the next round finds only the newest
    // "$Beschreibung$" open. With "eins", "zwei" and the pattern "- $Beschreibung$" the list grows
    // to "- eins" and then "- eins", "- zwei". A text that itself contained "$Beschreibung$" would
    // be filled again by the next round.
    void fuelle(ty_Textbereich& liste, std::string_view muster, const std::vector<std::string>& texte) {
        liste.leere();
        for (const auto& text : texte) {
            liste.haengeAn(muster);
            ersetzeWert(liste, arbeit_, "$Beschreibung$", text, 1000);
        }
    }
    // Scratch buffer that ersetzeWert needs beside the list; it carries no result from one call to
    // the next.
    ty_Textbereich arbeit_;
};

// Renders a template given in UTF-8 and returns the result in UTF-8.
std::string rendere(const std::string& vorlage, int32_t tageszahl, Uhrzeit zeit = {},
                    ty_Gedenkquelle* quelle = nullptr) {
    ty_Datumsgruppe gruppe(tageszahl);
    // The time must be set before rendering, because the greeting, the clock and "$Zeitform$" are
    // taken from the group.
    gruppe.gregorianisch().stunde = zeit.stunde;
    gruppe.gregorianisch().minute = zeit.minute;
    gruppe.gregorianisch().sommerzeit = zeit.sommerzeit;
    ty_Musterdatei muster;
    std::ostringstream aus;
    // Only the template is converted here. Texts that a source inserts go in as they are and must
    // already be in code page 437.
    muster.verarbeiteText(utf8ZuCp437(vorlage), aus, gruppe, quelle);
    return cp437ZuUtf8(aus.str());
}

struct Wert {
    const char* name;
    const char* wert;
};

// Renders each variable by itself, so no row can influence another. The angle brackets make an
// empty value visible as "<>" and expose stray blanks. EXPECT lets the remaining rows run after a
// mismatch.
void pruefeWerte(int32_t tageszahl, std::initializer_list<Wert> werte, Uhrzeit zeit = {}) {
    for (const auto& w : werte)
        EXPECT_EQ(rendere(std::string("<") + w.name + ">", tageszahl, zeit), std::string("<") + w.wert + ">\r\n")
            << w.name << " am Tag " << tageszahl;
}

// The values can be recomputed by hand: 2000 mod 19 = 5 gives golden number 6, (2000 + 3) mod 15
// gives indiction 8, and the first epact 29 plus 5 times 11 is 84, mod 30 = 24. Easter minus 46
// days is 8 March, plus 49 is 11 June, plus 68 is 30 June. The Sunday letter is the one valid
// before the leap day: 2 January was a Sunday, hence B.
TEST(Variablen, GregorianischerOstersonntag2000) {
    pruefeWerte(kOstern2000, {
                                 {"$Tag$", "23"},
                                 {"$Monat$", "4"},
                                 {"$Jahr$", "2000"},
                                 {"$Tageszahl$", "114"},
                                 {"$Jahrestyp$", "ein Schaltjahr"},
                                 {"$GoldeneZahl$", "6"},
                                 {"$Sonntagsbuchstabe$", "B"},
                                 {"$Indiktion$", "8"},
                                 {"$Jahresepakte$", "24"},
                                 {"$Ostervollmond.Tag$", "18"},
                                 {"$Ostervollmond.Monat$", "4"},
                                 {"$Differenz.Julianischer$", "13"},
                                 {"$Erstepakte$", "29"},
                                 {"$Epakte25$", "26"},
                                 {"$Lesejahr$", "B"},
                                 {"$TaufeChristi.Tag$", "9"},
                                 {"$TaufeChristi.Monat$", "1"},
                                 {"$Aschermittwoch.Tag$", "8"},
                                 {"$Aschermittwoch.Monat$", "3"},
                                 {"$Ostern.Tag$", "23"},
                                 {"$Ostern.Monat$", "4"},
                                 {"$Pfingsten.Tag$", "11"},
                                 {"$Pfingsten.Monat$", "6"},
                                 {"$HerzJesu.Tag$", "30"},
                                 {"$HerzJesu.Monat$", "6"},
                                 {"$ErsterAdvent.Tag$", "3"},
                                 {"$ErsterAdvent.Monat$", "12"},
                                 {"$Tag.liturgisch.katholisch$", "Ostersonntag"},
                                 {"$JulianischerTag$", "2451658"},
                                 {"$Wochentag$", "Sonntag"},
                                 {"$Wochentag.jüdisch$", "Sonntag"},
                                 {"$Zweiwochenzyklus$", "2"},
                                 {"$Woche$", "16"},
                             });
}

// Day 101 is 31 + 29 + 31 + 10. The Julian Easter full moon falls on 10 April, itself a Sunday, so
// Easter moves on to 17 April. The Roman dates count both ends: from 10 April to the Ides on the
// 13th is IV, from 23 April to 1 May is IX.
TEST(Variablen, JulianischerTagDesOstersonntags2000) {
    // 23 April 2000 is 10 April 2000 in the Julian calendar.
    pruefeWerte(kOstern2000, {
                                 {"$Tag.julianisch$", "10"},
                                 {"$Monat.julianisch$", "4"},
                                 {"$Jahr.julianisch$", "2000"},
                                 {"$Tageszahl.julianisch$", "101"},
                                 {"$Jahrestyp.julianisch$", "ein Schaltjahr"},
                                 {"$GoldeneZahl.julianisch$", "6"},
                                 {"$Sonntagsbuchstabe.julianisch$", "C"},
                                 {"$Jahresepakte.julianisch$", "25"},
                                 {"$Ostervollmond.Tag.julianisch$", "10"},
                                 {"$Ostervollmond.Monat.julianisch$", "4"},
                                 {"$Ostern.Tag.julianisch$", "17"},
                                 {"$Ostern.Monat.julianisch$", "4"},
                                 {"$TaufeChristi.Tag.julianisch$", "10"},
                                 {"$Aschermittwoch.Tag.julianisch$", "2"},
                                 {"$Aschermittwoch.Monat.julianisch$", "3"},
                                 {"$Pfingsten.Tag.julianisch$", "5"},
                                 {"$Pfingsten.Monat.julianisch$", "6"},
                                 // The names of the day follow the Julian Easter: 10 April is Palm Sunday there.
                                 {"$Tag.liturgisch.julianisch$", "Palmsonntag"},
                                 {"$Tag.liturgisch.katholisch.julianisch$", "Palmsonntag"},
                                 {"$Tag.liturgisch.katholisch.alt.julianisch$", "Palmsonntag"},
                                 {"$Tag.liturgisch.evangelisch.julianisch$", "Palmsonntag"},
                                 {"$Tag.römisch.julianisch$", "Ante diem IV Idus Aprilis"},
                                 {"$Tag.römisch$", "Ante diem IX Kalendas Maii"},
                             });
}

// 5759 completed years are 303 cycles of 19 plus 2, so 5760 is year 3 of its cycle; the months
// before it are 303 * 235 + 24 = 71229. The molad falls on a Friday, where the new year may not
// begin, so Rosch Haschanah is one day later, 2451433. Islamic 1421 mod 30 is 11, and the Coptic
// day number is 7 * 30 + 15 = 225.
TEST(Variablen, JuedischIslamischKoptisch) {
    pruefeWerte(kOstern2000, {
                                 {"$Tag.jüdisch$", "18"},
                                 {"$Monat.jüdisch$", "Nisan"},
                                 {"$Jahr.jüdisch$", "5760"},
                                 {"$JahrAm1Januar.jüdisch$", "5760"},
                                 {"$ZyklenVorher.jüdisch$", "303"},
                                 {"$JahrImZyklus.jüdisch$", "3"},
                                 {"$MonateVorher.jüdisch$", "71229"},
                                 {"$MoledTischriCirca.JulianischerTag$", "2451432"},
                                 {"$MoledTischriCirca.Wochentag$", "Freitag"},
                                 {"$MoledTischri.JulianischerTag$", "2451432"},
                                 {"$MoledTischri.Wochentag$", "Freitag"},
                                 {"$Charakter.Tage$", "6"},
                                 {"$Charakter.Stunden$", "21"},
                                 {"$Charakter.Chalukot$", "801"},
                                 {"$RoschHaschanah.JulianischerTag$", "2451433"},
                                 {"$Dechija$", "Dechija Adu"},
                                 {"$JahreslängeAm1Januar.jüdisch$", "385"},
                                 {"$JahrestypAm1Januar.jüdisch$", "ein überzähliges Schaltjahr"},
                                 {"$Jahreslänge.jüdisch$", "385"},
                                 {"$Jahrestyp.jüdisch$", "ein überzähliges Schaltjahr"},
                                 {"$Tag.islamisch$", "18"},
                                 {"$Monat.islamisch$", "Muharram"},
                                 {"$Jahr.islamisch$", "1421"},
                                 {"$Tageszahl.islamisch$", "18"},
                                 {"$Jahrestyp.islamisch$", "kein Schaltjahr"},
                                 {"$JahrImZyklus.islamisch$", "11"},
                                 {"$Tag.koptisch$", "15"},
                                 {"$Monat.koptisch$", "Barmuda"},
                                 {"$Jahr.koptisch$", "1716"},
                                 {"$Tageszahl.koptisch$", "225"},
                                 {"$Jahrestyp.koptisch$", "kein Schaltjahr"},
                             });
}

// The same Saturday has two names, depending on the calendar asked. Week 52 is still the last week
// of 1999, since 1 January 2000 falls before the first Monday of the year. In the Julian reckoning
// the day also lies in the previous year, so day, month and year must all change together.
TEST(Variablen, NeujahrAmSabbat) {
    pruefeWerte(kNeujahr2000, {
                                  {"$Wochentag$", "Samstag"},
                                  {"$Wochentag.jüdisch$", "Sabbat"},
                                  {"$Woche$", "52"},
                                  {"$Zweiwochenzyklus$", "1"},
                                  {"$Tag.jüdisch$", "23"},
                                  {"$Monat.jüdisch$", "Tebet"},
                                  {"$Tag.julianisch$", "19"},
                                  {"$Monat.julianisch$", "12"},
                                  {"$Jahr.julianisch$", "1999"},
                                  {"$Tag.römisch$", "Kalendis Ianuarii"},
                                  {"$Tag.römisch.julianisch$", "Ante diem XIV Kalendas Ianuarii"},
                              });
}

// The two cycle positions treat their last year differently: 1410 is divisible by 30 and shows 0,
// whereas 5757 = 303 * 19 shows 19. In 2011 the epact is still printed as 25, but the full moon
// follows 26 and falls on 17 April, a Sunday, so Easter is the 24th.
TEST(Variablen, SonderfaelleDerZyklen) {
    // 2011: epact 25 counts as 26; 1990: Islamic 1410 is the last year of its cycle; 1997: Jewish
    // 5757 is the last year of its cycle; 1582 is the reform year only in the Gregorian reckoning.
    pruefeWerte(2455676, {{"$GoldeneZahl$", "17"},
                          {"$Jahresepakte$", "25"},
                          {"$Epakte25$", "26"},
                          {"$Ostervollmond.Tag$", "17"},
                          {"$Ostern.Tag$", "24"}});
    pruefeWerte(2447992, {{"$JahrImZyklus.islamisch$", "0"},
                          {"$Tag.jüdisch$", "15"},
                          {"$Monat.jüdisch$", "Nisan"},
                          {"$Jahr.jüdisch$", "5750"}});
    pruefeWerte(2450450, {{"$JahrAm1Januar.jüdisch$", "5757"}, {"$JahrImZyklus.jüdisch$", "19"}});
    // The first day after the ten skipped ones: the 15th here is the 5th in the Julian reckoning.
    pruefeWerte(kReformtag, {{"$Jahrestyp$", "der Annus Correctionis"},
                             {"$Jahrestyp.julianisch$", "kein Schaltjahr"},
                             {"$Tag$", "15"},
                             {"$Tag.julianisch$", "5"},
                             {"$Erstepakte$", "0"}});
}

TEST(Variablen, UngueltigeTageVorDerKoptischenUndIslamischenAera) {
    // Late in the year 100, well before the Coptic count (284) and the Islamic one (622) begin.
    // Only the day variable carries the explanation; names and years become empty and the numeric
    // fields 0.
    const int32_t jahr100 = 1721424 + 36500;
    pruefeWerte(jahr100, {
                             {"$Tag.koptisch$", "vor Beginn der Zählung"},
                             {"$Jahr.koptisch$", ""},
                             {"$Tageszahl.koptisch$", "0"},
                             {"$Monat.koptisch$", ""},
                             {"$Jahrestyp.koptisch$", ""},
                             {"$Monat.islamisch$", ""},
                             {"$Jahrestyp.islamisch$", ""},
                             {"$JahrImZyklus.islamisch$", "0"},
                         });
    // The date line of the shipped templates reads as a sentence, not "0. 0. 0".
    EXPECT_EQ(rendere("$Tag.islamisch$. $Monat.islamisch$ $Jahr.islamisch$", jahr100), "vor Beginn der Zählung.  \r\n");
    Testquelle quelle;
    // The source does have an Islamic entry, yet it must not appear on a day without an Islamic
    // date. The list line vanishes with its line end.
    quelle.heute[kaIslamisch] = {"nie"};
    EXPECT_EQ(rendere("a\n$Gedenktag.heute.islamisch$$Beschreibung$\nb", jahr100, {}, &quelle), "a\nb\r\n");
}

// The greeting changes with the hour: 12:59 is still "Morgen", 13:00 is "Tag" and 18:45 "Abend",
// while shortly after midnight counts as "Morgen" again. Hours are printed without a leading zero,
// minutes with two digits.
TEST(Variablen, UhrzeitGrussUndZeitform) {
    struct Fall {
        Uhrzeit zeit;
        const char* erwartet;
    };
    const Fall faelle[] = {
        // The flag of the moment today was taken does not decide: 1 January is winter time.
        {{9, 5, true}, "9:05 Morgen Winterzeit"},    {{13, 0, false}, "13:00 Tag Winterzeit"},
        {{18, 45, false}, "18:45 Abend Winterzeit"}, {{12, 59, false}, "12:59 Morgen Winterzeit"},
        {{0, 7, false}, "0:07 Morgen Winterzeit"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(rendere("$Stunde$:$Minute$ $Gruß$ $Zeitform$", kNeujahr2000, f.zeit),
                  std::string(f.erwartet) + "\r\n");
}

// "$Zeitform$" follows the day and hour shown: 2000 had summer time from 26 March, hour 2, to
// 29 October before hour 3.
TEST(Variablen, ZeitformDesGezeigtenTages) {
    struct Fall {
        int32_t tageszahl;
        Uhrzeit zeit;
        const char* erwartet;
    };
    // The offsets count from 1 January: 85 is 26 March, 196 is 15 July and 302 is 29 October.
    // Several flags contradict the expected word on purpose, such as true at 3:00 on 29 October,
    // so a result copied from the flag would fail.
    const Fall faelle[] = {
        {kNeujahr2000 + 85, {1, 59, false}, "Winterzeit"},  {kNeujahr2000 + 85, {2, 0, false}, "Sommerzeit"},
        {kNeujahr2000 + 196, {12, 0, false}, "Sommerzeit"}, {kNeujahr2000 + 302, {2, 59, false}, "Sommerzeit"},
        {kNeujahr2000 + 302, {3, 0, true}, "Winterzeit"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(rendere("$Zeitform$", f.tageszahl, f.zeit), std::string(f.erwartet) + "\r\n") << f.tageszahl;
}

// Line ends inside the text stay as they are; one CR LF is added after the text, even after an
// empty one. That is why every expected result in these tests ends with it.
TEST(Text, OhneVariablenUnveraendertMitZeilenende) {
    EXPECT_EQ(rendere("Kein Dollar hier.\r\nZweite Zeile", kNeujahr2000), "Kein Dollar hier.\r\nZweite Zeile\r\n");
    EXPECT_EQ(rendere("", kNeujahr2000), "\r\n");
}

// A variable is matched with both dollar signs and in exact case. Anything unknown stays in the
// output literally, so a misspelt name remains visible to whoever wrote the template.
TEST(Text, NurGenaueNamenWerdenErsetzt) {
    EXPECT_EQ(rendere("$Tag $tag$ $TAG$ $Tga$ $ $$ $Tag.liturgisch.falsch$ $Wochentag.julianisch$", kNeujahr2000),
              "$Tag $tag$ $TAG$ $Tga$ $ $$ $Tag.liturgisch.falsch$ $Wochentag.julianisch$\r\n");
    // Names that contain another name's letters: each is found only as itself.
    EXPECT_EQ(rendere("$JahrAm1Januar.jüdisch$|$Jahr$|$Gedenktag.Tag$|$Tag$x$Tag$", kNeujahr2000),
              "5760|2000|$Gedenktag.Tag$|1x1\r\n");
    // Checks only that the variable was replaced, not which name the day received.
    EXPECT_EQ(rendere("$Tag.liturgisch$", kNeujahr2000).find('$'), std::string::npos);
}

TEST(Text, NurDieErsten16382ZeichenUndBisZumNullbyte) {
    // The limit falls right behind the first dollar sign of "$Tag$". The text is cut before
    // variables are replaced, so a lone "$" remains rather than the value 1.
    const std::string lang = std::string(kTextHoechstlaenge - 1, 'x') + "$Tag$" + std::string(3000, 'y');
    EXPECT_EQ(rendere(lang, kNeujahr2000), std::string(kTextHoechstlaenge - 1, 'x') + "$\r\n");
    // The explicit length 12 is needed: without it the string would end at the 0 byte and the
    // second variable would never reach the code.
    EXPECT_EQ(rendere(std::string("a$Tag$\0$Tag$", 12), kNeujahr2000), "a1\r\n");
}

// 1820 variables of 9 characters fill 16380 of the 16382 places. Each value has 11 characters, so
// the full result would need 20020; it must be cut at the limit, and the closing CR LF comes on
// top.
TEST(Text, WachsenderTextBleibtImBereich) {
    std::string voll;
    while (voll.size() + 9 <= kTextHoechstlaenge) voll += "$Dechija$";
    const std::string ergebnis = rendere(voll, kNeujahr2000);
    EXPECT_EQ(ergebnis.size(), kTextHoechstlaenge + 2);
    EXPECT_EQ(ergebnis.substr(0, 22), "Dechija AduDechija Adu");
}

// The pattern of a list runs from behind its variable to the line end, which belongs to it, or to
// the end of the text. An empty list removes all of that but keeps what stands before the
// variable, so "a: " and the following "b" end up on one line.
TEST(Listen, OhneQuelleVerschwindetDieZeileMitIhremEnde) {
    EXPECT_EQ(rendere("a\r\n$Gedenktag.heute$ $Beschreibung$\r\nb", kNeujahr2000), "a\r\nb\r\n");
    EXPECT_EQ(rendere("a\n$Gedenktag.bald.jüdisch$ x\nb", kNeujahr2000), "a\nb\r\n");
    EXPECT_EQ(rendere("a: $Gedenktag.bald.Überschrift$Bald:\nb", kNeujahr2000), "a: b\r\n");
    EXPECT_EQ(rendere("a\n$Gedenktag.heute$ ohne Zeilenende", kNeujahr2000), "a\n\r\n");
    // No memorial-day lists exist for the Coptic and Julian calendars.
    EXPECT_EQ(rendere("$Gedenktag.heute.koptisch$ x", kNeujahr2000), "$Gedenktag.heute.koptisch$ x\r\n");
}

// Only the text behind the variable is repeated per entry; "Heute: " in front of it appears once.
// Both list variables are served, not just the first.
TEST(Listen, MusterJeEintragUndAnJederStelle) {
    Testquelle quelle;
    quelle.heute[kaGregorianisch] = {"eins", "zwei"};
    EXPECT_EQ(rendere("Heute: $Gedenktag.heute$- $Beschreibung$\n--\n$Gedenktag.heute$* $Beschreibung$\n", kNeujahr2000,
                      {}, &quelle),
              "Heute: - eins\n- zwei\n--\n* eins\n* zwei\n\r\n");
}

// The heading has its own variable and pattern, so it disappears together with the empty list. The
// blank before "Fest" is the one between variable and "$Beschreibung$", as it is part of the
// pattern.
TEST(Listen, UeberschriftNurMitAngekuendigtenTagen) {
    Testquelle quelle;
    const std::string vorlage = "$Gedenktag.bald.Überschrift$Bald:\n$Gedenktag.bald$ $Beschreibung$\nEnde";
    EXPECT_EQ(rendere(vorlage, kNeujahr2000, {}, &quelle), "Ende\r\n");
    quelle.bald[kaGregorianisch] = {"Fest"};
    EXPECT_EQ(rendere(vorlage, kNeujahr2000, {}, &quelle), "Bald:\n Fest\nEnde\r\n");
}

// For each calendar the day is selected first, then the list is requested, then stelleEin is
// called. Day, month and year are those of the calendar in question: Nisan arrives as month 7 of
// 5760, Muharram as month 1 of 1421.
TEST(Listen, QuelleErfaehrtTagJahrUndKalender) {
    Testquelle quelle;
    rendere("$Gedenktag.heute$x\n$Gedenktag.heute.jüdisch$x\n$Gedenktag.heute.islamisch$x\n", kOstern2000, {}, &quelle);
    const std::vector<std::string> erwartet = {
        "waehle 23.4", "heute 0 2000", "stelleEin",    "waehle 18.7", "heute 1 5760",
        "stelleEin",   "waehle 18.1",  "heute 2 1421", "stelleEin",
    };
    EXPECT_EQ(quelle.protokoll, erwartet);
}

TEST(Listen, EingefuegteNamenFolgenDerFestenReihenfolge) {
    // A Gregorian list comes before the Easter step and after "$Tag$"; an Islamic list comes
    // after the Jewish steps and before the Coptic ones.
    Testquelle quelle;
    // "$Tag$" has already been replaced throughout when this text is inserted, so it stays
    // literal, while "$Ostern.Tag$" is still to come and becomes 23.
    quelle.heute[kaGregorianisch] = {"Ostern am $Ostern.Tag$., nicht $Tag$"};
    // Needs _cp because source texts bypass the conversion in rendere; otherwise the "ü" would not
    // match the variable name, and the text would stay unreplaced for the wrong reason.
    quelle.heute[kaIslamisch] = {"$Tag.koptisch$ / $Tag.jüdisch$"_cp};
    EXPECT_EQ(rendere("$Gedenktag.heute$$Beschreibung$\n$Gedenktag.heute.islamisch$$Beschreibung$\n", kOstern2000, {},
                      &quelle),
              "Ostern am 23., nicht $Tag$\n15 / $Tag.jüdisch$\n\r\n");
}

// The whole line is taken out of the template, but only the first kMusterHoechstlaenge characters
// are used as pattern. The line end is lost with the rest, so "Ende" follows directly. The pattern
// has no "$Beschreibung$", hence no "x".
TEST(Listen, UeberlangesMusterWirdGekuerzt) {
    Testquelle quelle;
    quelle.heute[kaGregorianisch] = {"x"};
    const std::string zeile = "$Gedenktag.heute$" + std::string(400, 'm') + "\n";
    const std::string ergebnis = rendere(zeile + "Ende", kNeujahr2000, {}, &quelle);
    EXPECT_EQ(ergebnis, std::string(kMusterHoechstlaenge, 'm') + "Ende\r\n");
}

class MusterdateiAusDatei : public ::testing::Test {
protected:
    // Must be declared before pfad_, which is built from it during construction. The file itself
    // is not created here, which the test for a missing file relies on.
    ty_Tempverzeichnis ort_{"tpl_muster"};
    const std::filesystem::path pfad_ = ort_ / "muster.zkr";
};

TEST_F(MusterdateiAusDatei, Utf8DateiWirdGerendert) {
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before it is read. The dash has no character in code page 437 and comes out as "?".
    std::ofstream(pfad_, std::ios::binary) << "$Tag.jüdisch$. $Monat.jüdisch$ – Grüße\n";
    ty_Datumsgruppe gruppe(kNeujahr2000);
    ty_Musterdatei muster;
    std::ostringstream aus;
    muster.verarbeite(pfad_.string(), aus, gruppe, nullptr);
    EXPECT_EQ(cp437ZuUtf8(aus.str()), "23. Tebet ? Grüße\n\r\n");
}

TEST_F(MusterdateiAusDatei, FehlendeDateiIstLaufzeitfehlerOhneAusgabe) {
    ty_Datumsgruppe gruppe(kNeujahr2000);
    ty_Musterdatei muster;
    std::ostringstream aus;
    try {
        muster.verarbeite(pfad_.string(), aus, gruppe, nullptr);
        // Reached only if no exception was thrown; without it a silent return would pass
        // unnoticed.
        ADD_FAILURE() << "kein Laufzeitfehler";
    } catch (const ty_Laufzeitfehler& f) {
        EXPECT_EQ(f.nummer(), rfDateiNichtGefunden);
    }
    // Not even the closing CR LF may be written, although an empty template would produce it:
    // reading has to succeed before output starts.
    EXPECT_TRUE(aus.str().empty());
}

}  // namespace
