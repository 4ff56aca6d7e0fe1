// The agenda of the tool: the memorial days of the next days and those whose notice has begun,
// with the days remaining; usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datenordner.h"
#include "gedenksaetze.h"
#include "im_prozess.h"
#include "text/werkzeug.h"

namespace {

// Thursday 18 March 2027 (10 Adar II 5787) on a fixed clock.
class Termine : public ty_Datenordnertest {
protected:
    Termine() : ty_Datenordnertest({2027, 3, 18, 5}, "termine") {}
};

}  // namespace

TEST_F(Termine, GedenktageDerNaechstenTageUndAngekuendigte) {
    const std::string basis = satz({
        {21, 3, "Anna Müller"},
        {18, 3, "Tag der Bücher", 0, brAllgemein, bdGedenktag},
        // Eleven days ahead: only because its notice of 14 days has begun.
        {29, 3, "Bernd", 14},
        // Also eleven days ahead, with a notice of 10 days that begins tomorrow.
        {29, 3, "Clara", 10},
        // 14 Adar II 5787 = 23 March 2027, an entry of the Jewish calendar.
        {14, 13, "Purim", 0, brJuedisch, bdFest},
        // Shown only up to 2026.
        {20, 3, "Vergangen", 0, brAllgemein, bdGeburtstag, 3, 2026},
        // Seven days ahead is just outside the default of seven days from today.
        {25, 3, "Dora"},
    });
    const Ergebnis e = fuehreAus({"termine", "--daten", basis});
    EXPECT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_EQ(e.aus,
              "2027-03-18\tGedenktag: Tag der Bücher\theute\n"
              "2027-03-21\tGeburtstag von Anna Müller\tin 3 Tagen\n"
              "2027-03-23\tFest: Purim (jüd.)\tin 5 Tagen\n"
              "2027-03-29\tGeburtstag von Bernd\tin 11 Tagen\n");

    // Another first day and more days; tomorrow is "morgen".
    const Ergebnis weiter = fuehreAus({"termine", "--tage", "8", "--daten", basis, "2027-03-20"});
    EXPECT_EQ(weiter.status, kErfolg) << weiter.fehler;
    EXPECT_EQ(weiter.aus,
              "2027-03-21\tGeburtstag von Anna Müller\tmorgen\n"
              "2027-03-23\tFest: Purim (jüd.)\tin 3 Tagen\n"
              "2027-03-25\tGeburtstag von Dora\tin 5 Tagen\n"
              "2027-03-29\tGeburtstag von Bernd\tin 9 Tagen\n"
              "2027-03-29\tGeburtstag von Clara\tin 9 Tagen\n");
}

// With the feasts of the settings: first the feasts of a day, then its memorial days.
TEST_F(Termine, FesteUndGedenktage) {
    einstellungen("Feste:Land=BE Juedisch=diaspora Islamisch=ja Koptisch=nein");
    const std::string basis = satz({{26, 3, "Bernd"}});
    const Ergebnis e = fuehreAus({"termine", "--tage", "10", "--daten", basis, "2027-03-20"});
    EXPECT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_EQ(e.aus,
              "2027-03-22\tJüdisches Fest: Taanit Ester\tin 2 Tagen\n"
              "2027-03-23\tJüdisches Fest: Purim\tin 3 Tagen\n"
              "2027-03-24\tJüdisches Fest: Schuschan Purim\tin 4 Tagen\n"
              "2027-03-26\tFeiertag: Karfreitag\tin 6 Tagen\n"
              "2027-03-26\tGeburtstag von Bernd\tin 6 Tagen\n"
              "2027-03-29\tFeiertag: Ostermontag\tin 9 Tagen\n");
}

// The agenda finds a memorial day where the templates list it: "14 Adar" of a common year is kept
// in Adar II in the leap year 5787 (23 March 2027), and only by --jahrestage genau in Adar I.
TEST_F(Termine, FolgtDerJahrestagsregel) {
    const std::string basis = satz({{14, 6, "Esther", 0, brJuedisch, bdGeburtstag}});
    const Ergebnis feiern = fuehreAus({"termine", "--tage", "40", "--daten", basis, "2027-02-15"});
    EXPECT_EQ(feiern.status, kErfolg) << feiern.fehler;
    EXPECT_EQ(feiern.aus, "2027-03-23\tGeburtstag von Esther (jüd.)\tin 36 Tagen\n");
    const Ergebnis genau =
        fuehreAus({"termine", "--tage", "40", "--daten", basis, "--jahrestage", "genau", "2027-02-15"});
    EXPECT_EQ(genau.status, kErfolg) << genau.fehler;
    EXPECT_EQ(genau.aus, "2027-02-21\tGeburtstag von Esther (jüd.)\tin 6 Tagen\n");
}

TEST_F(Termine, NichtsFaelligOhneAusgabe) {
    const std::string basis = satz({{1, 8, "Sommer"}});
    const Ergebnis e = fuehreAus({"termine", "--daten", basis, "1.1.2027"});
    EXPECT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler, "");
}

TEST_F(Termine, FalscheAngaben) {
    struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } const faelle[] = {
        {{"termine", "--tage", "0"}, "Die Zahl der Tage bei --tage muss zwischen 1 und 9999 liegen."},
        {{"termine", "--tage", "zehn"}, "Die Zahl der Tage bei --tage muss zwischen 1 und 9999 liegen."},
        {{"termine", "31.2.2027"}, "So viele Tage hat dieser Monat nicht."},
        {{"termine", "morgen"}, "Ungültiges Datum \"morgen\"."},
        {{"termine", "1.1.2027", "2.1.2027"}, "Zu viele Angaben: \"2.1.2027\"."},
        {{"termine", "--bis", "3"}, "--bis"},
        {{"termine", "--jahrestage", "immer"}, "Unbekannte Regel \"immer\" bei --jahrestage"},
    };
    for (const auto& f : faelle) {
        const Ergebnis e = fuehreAus(f.argumente);
        EXPECT_EQ(e.status, kFalscherAufruf) << f.argumente.back();
        EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
        EXPECT_EQ(e.aus, "");
    }
}
