/*
 * Checks the texts that schreibeGedenkliste builds from a small set of entries, most of them on
 * day 3 of month 5. The fixture creates the set anew for each test, and its helper turns a day
 * number into a date group and returns the filled pattern. The tests vary day, year, calendar and
 * list variable, then look at length limits and at the position in the set, which the list calls
 * share with the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "calendar/datumsgruppe.h"
#include "calendar/kalendertexte.h"
#include "dos/codepage.h"
#include "gedenkhilfe.h"
#include "memorial/gedenkliste.h"
#include "testhilfe.h"

namespace {

// The lists of these tests stay short; only the test of a full list sets a capacity.
constexpr std::size_t unbegrenzt = std::string::npos;

// Gives the Julian day number of a Gregorian date. The year is counted from March, so a leap day
// falls at its end and January and February belong to the year before. For 3 May 2026, a = 0, y =
// 6826 and m = 2, which gives 2461164.
int32_t jdn(int tag, int monat, int jahr) {
    const int a = (14 - monat) / 12, y = jahr + 4800 - a, m = monat + 12 * a - 3;
    return tag + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

const std::string zeile = "$Bedeutung$$Beschreibung$ $Bereich$\r\n";
const std::string datumszeile = "$Gedenktag.Tag$.$Gedenktag.Monat$. $Beschreibung$\r\n";

// The entries differ in one respect each: notice of 2, 1 or 0 days, first or last year, meaning
// and calendar. A wrong filter therefore shows up as a particular name in the list.
class GedenklisteTest : public ::testing::Test {
protected:
    void SetUp() override {
        datei = ty_Gedenkdatei::oeffne("T.IDX", "T.INH", "T.VRS", false, antwort);
        fuegeEin(*datei, 3, 5, "Anna", 2);
        auto florian = satzFuer(3, 5, "Florian", 0, brKatholisch, 3, 9999, bdGedenktag);
        datei->fuegeEin(florian);
        fuegeEin(*datei, 3, 5, "erst ab 2027", 1, brAllgemein, 2027, 9999);
        fuegeEin(*datei, 3, 5, "bis 2026", 0, brAllgemein, 3, 2026);
        fuegeEin(*datei, 3, 5, "juedisch", 2, brJuedisch);
    }
    // The text starts with old content, so each comparison also proves that the list replaces it,
    // even when nothing is listed.
    std::string liste(int32_t tageszahl, int16_t art, ty_Listenvariable variable, const std::string& muster) {
        ty_Datumsgruppe gruppe(tageszahl);
        std::string text = "alter Inhalt";
        schreibeGedenkliste(text, muster, *datei, gruppe, art, variable, unbegrenzt);
        return text;
    }
    // Members are destroyed in reverse order: the set goes first, while its directory and the
    // answer object still exist.
    ty_Testverzeichnis verzeichnis;
    ty_Testantwort antwort;
    std::unique_ptr<ty_Gedenkdatei> datei;
};

TEST_F(GedenklisteTest, HeuteListetDieEintraegeDesTagesImJahrUndKalender) {
    // Both year limits are inclusive: "bis 2026" still appears in 2026, and "erst ab 2027" already
    // in 2027. An empty $Bereich$ leaves the blank before the line end.
    EXPECT_EQ(liste(jdn(3, 5, 2026), 0, ty_Listenvariable::heute, zeile),
              "Geburtstag von Anna \r\n"
              "Gedenktag: Florian (kath.) \r\n"
              "Geburtstag von bis 2026 \r\n");
    EXPECT_EQ(liste(jdn(3, 5, 2027), 0, ty_Listenvariable::heute, zeile),
              "Geburtstag von Anna \r\n"
              "Gedenktag: Florian (kath.) \r\n"
              "Geburtstag von erst ab 2027 \r\n");
    // The date names are not filled on the day itself.
    EXPECT_EQ(liste(jdn(3, 5, 2027), 0, ty_Listenvariable::heute, "$Gedenktag.Tag$ $Beschreibung$|"),
              "$Gedenktag.Tag$ Anna|$Gedenktag.Tag$ Florian|$Gedenktag.Tag$ erst ab 2027|");
    EXPECT_EQ(liste(jdn(4, 5, 2026), 0, ty_Listenvariable::heute, zeile), "");
}

TEST_F(GedenklisteTest, BaldKuendigtMitDatumAnUndUeberschriftNurWennEtwasKommt) {
    // Anna's notice of 2 days reaches back from 3 May to 1 May; the 1 day of "erst ab 2027"
    // reaches only 2 May.
    EXPECT_EQ(liste(jdn(1, 5, 2026), 0, ty_Listenvariable::bald, datumszeile), "3.5. Anna\r\n");
    EXPECT_EQ(liste(jdn(1, 5, 2026), 0, ty_Listenvariable::ueberschriftBald, "Bald:\r\n"), "Bald:\r\n");
    EXPECT_EQ(liste(jdn(2, 5, 2026), 0, ty_Listenvariable::bald, datumszeile), "3.5. Anna\r\n");
    // The only announcement of 2 May 2026 besides Anna's is outside its years.
    EXPECT_EQ(liste(jdn(2, 5, 2026), 0, ty_Listenvariable::ueberschriftBald, "Bald:\r\n"), "Bald:\r\n");
    // Deleting acts on the current entry, so the position must be on the first one, Anna.
    datei->geheZumAnfang();
    datei->loescheAktuellen();  // Anna
    EXPECT_EQ(liste(jdn(2, 5, 2026), 0, ty_Listenvariable::bald, datumszeile), "");
    // An announcement for this day remains, but its years begin in 2027, so the heading must
    // follow the filtered list.
    EXPECT_EQ(liste(jdn(2, 5, 2026), 0, ty_Listenvariable::ueberschriftBald, "Bald:\r\n"), "");
    EXPECT_EQ(liste(jdn(2, 5, 2027), 0, ty_Listenvariable::bald, datumszeile), "3.5. erst ab 2027\r\n");
}

TEST_F(GedenklisteTest, JuedischeEintraegeNurInDerJuedischenListeMitMonatsnamen) {
    ty_Datumsgruppe gruppe(jdn(1, 5, 2026));
    gruppe.setzeDatum(kaJuedisch, 1, 5, 5786);  // 1 Schebat: two days before 3 Schebat
    std::string text;
    // Art 1 takes the group's Jewish date, set by hand above, so the result does not depend on
    // converting 1 May 2026.
    schreibeGedenkliste(text, datumszeile, *datei, gruppe, 1, ty_Listenvariable::bald, unbegrenzt);
    EXPECT_EQ(text, "3." + gibMonatsname(1, 5) + ". juedisch\r\n");
    gruppe.setzeDatum(kaJuedisch, 3, 5, 5786);
    schreibeGedenkliste(text, zeile, *datei, gruppe, 1, ty_Listenvariable::heute, unbegrenzt);
    EXPECT_EQ(text, "Geburtstag von juedisch (jüd.) \r\n"_cp);
    schreibeGedenkliste(text, zeile, *datei, gruppe, 0, ty_Listenvariable::heute, unbegrenzt);
    EXPECT_EQ(text.find("juedisch"), std::string::npos);
}

TEST_F(GedenklisteTest, LangeBeschreibungenUndVolleListenWerdenGekuerzt) {
    fuegeEin(*datei, 9, 9, std::string(200, 'x'));
    EXPECT_EQ(liste(jdn(9, 9, 2026), 0, ty_Listenvariable::heute, "$Beschreibung$"), std::string(120, 'x'));
    ty_Datumsgruppe gruppe(jdn(9, 9, 2026));
    for (int i = 0; i < 10; ++i) fuegeEin(*datei, 9, 9, std::string(100, 'y'));
    std::string text;
    // The first entry gives 2 * 120 + 2 = 242 characters and each of the ten others 202, together
    // 2262. The capacity of 1000 is reached inside the fifth entry, after 242 + 3 * 202 = 848, so
    // the text is cut in mid-entry.
    schreibeGedenkliste(text, "$Beschreibung$$Beschreibung$\r\n", *datei, gruppe, 0, ty_Listenvariable::heute, 1000);
    EXPECT_EQ(text.size(), 1000u);
    EXPECT_EQ(text.substr(0, 120), std::string(120, 'x'));
}

TEST_F(GedenklisteTest, DerSatzBleibtAufSeinemAktuellenEintrag) {
    int32_t n = 0;
    datei->geheZumAnfang(&n);
    datei->naechster(&n);
    ASSERT_EQ(datei->aktuell().beschreibung, "Florian");
    // The results do not matter here: both calls search the same set object and must put its
    // position back, or the next step would not lead from the second entry to the third.
    liste(jdn(1, 5, 2026), 0, ty_Listenvariable::bald, datumszeile);
    liste(jdn(3, 5, 2026), 0, ty_Listenvariable::heute, zeile);
    datei->naechster(&n);
    EXPECT_EQ(datei->aktuell().beschreibung, "erst ab 2027");
    EXPECT_EQ(n, 3);
}

}  // namespace
