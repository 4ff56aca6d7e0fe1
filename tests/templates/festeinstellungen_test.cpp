// The settings of the feasts in TAGMERK.INI and the template variables that follow them.
#include "templates/festeinstellungen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "calendar/datumsgruppe.h"
#include "dos/codepage.h"
#include "templates/musterdatei.h"
#include "templates/vorlagenprogramm.h"
#include "testverzeichnis.h"

namespace fs = std::filesystem;

namespace {

// The line written for default settings. An empty Land is written as "keins".
constexpr std::string_view kVorgabezeile =
    "Feste:Land=keins Juedisch=diaspora RoschChodesch=nein Islamisch=ja Koptisch=ja Perikopen=nein";

// Builds settings for comparison. The last two parameters default to false, as in the default
// settings, so a test names them only when it switches them on.
ty_Festeinstellungen mit(std::string land, ty_JuedischeFeste juedisch, bool islamisch, bool koptisch,
                         bool perikopen = false, bool roschChodesch = false) {
    ty_Festeinstellungen e;
    e.auswahl.land = std::move(land);
    e.auswahl.juedisch = juedisch;
    e.auswahl.roschChodesch = roschChodesch;
    e.auswahl.islamisch = islamisch;
    e.auswahl.koptisch = koptisch;
    e.perikopen = perikopen;
    return e;
}

// Gives the day number of a Gregorian date, the form in which the renderers and the feast calendar
// take a day.
int32_t tageszahl(int16_t tag, int16_t monat, int16_t jahr) {
    ty_Datumsgruppe g;
    g.gregorianisch().setzeDatum(tag, monat, jahr);
    return g.gregorianisch().julianischerTag;
}

// The template text rendered by the interpreter and by the compiled form, which must agree.
std::string rendere(std::string_view vorlageUtf8, int32_t tag, const ty_Festeinstellungen& e) {
    const std::string vorlage = utf8ZuCp437(vorlageUtf8);
    const ty_Datumsgruppe gruppe(tag);
    ty_Musterdatei muster;
    muster.setzeFesteinstellungen(e);
    std::ostringstream aus;
    muster.verarbeiteText(vorlage, aus, gruppe, nullptr);
    auto programm = ty_Vorlagenprogramm::uebersetze(vorlage);
    EXPECT_TRUE(programm);
    // A failed EXPECT does not end the function, and ASSERT cannot be used in one that returns a
    // value, so this test keeps the null pointer from being used.
    if (programm) {
        programm->setzeFesteinstellungen(e);
        std::string uebersetzt;
        EXPECT_TRUE(programm->rendere(gruppe, nullptr, uebersetzt));
        EXPECT_EQ(uebersetzt, aus.str());
    }
    std::string text = cp437ZuUtf8(aus.str());
    // Drops the closing line end of two characters that verarbeiteText puts after the text.
    return text.substr(0, text.size() - 2);
}

}  // namespace

TEST(Festeinstellungen, ZeileLesenUndSchreiben) {
    EXPECT_EQ(gibFestzeile({}), kVorgabezeile);
    EXPECT_EQ(liesFestzeile(kVorgabezeile), ty_Festeinstellungen{});
    // Codes are matched with their case, so "by" is not Bavaria's "BY" and leaves the Land empty.
    // A line that does not start with "Feste:" gives the defaults as a whole.
    struct {
        std::string zeile;
        ty_Festeinstellungen erwartet;
    } const faelle[] = {
        {"Feste:Land=BY Juedisch=israel RoschChodesch=ja Islamisch=nein Koptisch=nein Perikopen=ja",
         mit("BY", ty_JuedischeFeste::israel, false, false, true, true)},
        {"Feste:Juedisch=aus", mit("", ty_JuedischeFeste::aus, true, true)},
        // Unknown Länder, values and keys keep the defaults; the line may be partial.
        {"Feste:Land=XY Juedisch=woanders Islamisch=vielleicht Farbe=rot Koptisch=nein",
         mit("", ty_JuedischeFeste::diaspora, true, false)},
        {"Feste:Land=by", mit("", ty_JuedischeFeste::diaspora, true, true)},
        {"Feste:Land=kein Koptisch=nein", mit("", ty_JuedischeFeste::diaspora, true, false)},
        {"Feste:", {}},
        {"Einstellungen:F+", {}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(liesFestzeile(f.zeile), f.erwartet) << f.zeile;
        // The round trip starts from the expected settings, not from the given line: a partial
        // line or one with unknown values would not be written back as it was.
        EXPECT_EQ(liesFestzeile(gibFestzeile(f.erwartet)), f.erwartet) << f.zeile;
    }
}

TEST(Festeinstellungen, ZeileHinterDerTabelle) {
    std::vector<std::string> zeilen{"Einstellungen:F+", "heute    ~H~eute       Heute       F2  Heute", "", ""};
    setzeFestzeile(zeilen, mit("HE", ty_JuedischeFeste::diaspora, true, true));
    // Settings, table row, one blank line and the feast line: of the two blank lines at the end
    // only one is kept in front of it.
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[2], "");
    EXPECT_EQ(liesFestzeile(zeilen[3]).auswahl.land, "HE");
    // A second change takes the line's place.
    setzeFestzeile(zeilen, mit("SN", ty_JuedischeFeste::aus, true, true));
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(liesFestzeile(zeilen[3]).auswahl.land, "SN");

    std::vector<std::string> nurEinstellungen{"Einstellungen:F+"};
    // With no blank line at the end, one is put in before the feast line.
    setzeFestzeile(nurEinstellungen, {});
    EXPECT_EQ(nurEinstellungen, (std::vector<std::string>{"Einstellungen:F+", "", std::string(kVorgabezeile)}));
}

TEST(Festeinstellungen, AusDerDatei) {
    const ty_Tempverzeichnis ort("tagmerk_feste");
    const fs::path datei = ort / "TAGMERK.INI";
    // The file does not exist yet, and that gives the defaults, not an error.
    EXPECT_EQ(liesFesteinstellungen(datei), ty_Festeinstellungen{});
    // Binary mode keeps the CR LF line ends as written here on every platform; the second version
    // below uses a bare LF.
    std::ofstream(datei, std::ios::binary)
        << "Einstellungen:F+\r\nheute    ~H~eute       Heute       F2  Der Tag\r\n\r\n"
           "Feste:Land=NW Perikopen=ja\r\n";
    EXPECT_EQ(liesFesteinstellungen(datei), mit("NW", ty_JuedischeFeste::diaspora, true, true, true));
    // Opening the file for output empties it, so the feast line written before is gone and the
    // defaults must return.
    std::ofstream(datei, std::ios::binary) << "Einstellungen:F+\n";
    EXPECT_EQ(liesFesteinstellungen(datei), ty_Festeinstellungen{});
}

TEST(Festeinstellungen, VariablenDerFesteNachDerWahl) {
    // The bars keep the five variables apart, so an empty one shows as two bars side by side.
    const std::string vorlage = "$Feste$|$Feste.gesetzlich$|$Feste.jüdisch$|$Feste.islamisch$|$Feste.koptisch$";
    // 3 October 2027 is the second day of Rosch Haschana 5788.
    const int32_t einheit = tageszahl(3, 10, 2027);
    // Without a Land there are no public holidays: the second field is empty, and 3 October
    // appears only with its Jewish feast.
    EXPECT_EQ(rendere(vorlage, einheit, {}), "Rosch Haschana (2. Tag)||Rosch Haschana (2. Tag)||");
    EXPECT_EQ(rendere(vorlage, einheit, mit("BY", ty_JuedischeFeste::diaspora, true, true)),
              "Tag der Deutschen Einheit; Rosch Haschana (2. Tag)|Tag der Deutschen Einheit|Rosch Haschana (2. Tag)||");
    EXPECT_EQ(rendere(vorlage, einheit, mit("BY", ty_JuedischeFeste::aus, true, true)),
              "Tag der Deutschen Einheit|Tag der Deutschen Einheit|||");
    // Good Friday: a public holiday, its Christian feast stays with the liturgical names.
    const int32_t karfreitag = tageszahl(26, 3, 2027);
    EXPECT_EQ(rendere("$Feste$", karfreitag, mit("BE", ty_JuedischeFeste::aus, false, false)), "Karfreitag");
    // With no Land chosen Good Friday is no public holiday, and as a church feast it is not part
    // of $Feste$, so nothing is left.
    EXPECT_EQ(rendere("$Feste$", karfreitag, {}), "");
    // Coptic Christmas, 29 Kiyahk: shown only when the Coptic feasts are chosen.
    const int32_t koptischeWeihnacht = tageszahl(7, 1, 2027);
    EXPECT_EQ(rendere("$Feste.koptisch$", koptischeWeihnacht, {}), "Weihnachten");
    EXPECT_EQ(rendere("$Feste.koptisch$", koptischeWeihnacht, mit("", ty_JuedischeFeste::diaspora, true, false)), "");
}

TEST(Festeinstellungen, EvangelischeNamenNachDerWahl) {
    // 19 March 2000 is Reminiscere, in the Julian reckoning (Easter on 30 April) Invocavit.
    const int32_t reminiszere = tageszahl(19, 3, 2000);
    // Only the two variables with "evangelisch" follow the Perikopen setting; the third field has
    // to read the same in both renderings.
    const std::string vorlage = "$Tag.liturgisch.evangelisch$|$Tag.liturgisch.evangelisch.julianisch$|$Tag.liturgisch$";
    EXPECT_EQ(rendere(vorlage, reminiszere, {}),
              "2. Sonntag in der Fastenzeit|1. Sonntag in der Fastenzeit|2. Sonntag in der Fastenzeit");
    EXPECT_EQ(rendere(vorlage, reminiszere, mit("", ty_JuedischeFeste::diaspora, true, true, true)),
              "Sonntag Reminiszere|Sonntag Invokavit|2. Sonntag in der Fastenzeit");
}

// Asked day after day, and once far back, the feasts computed a year at a time are the day's own.
TEST(Festeinstellungen, FesteJeTagWieVomFestkalender) {
    ty_Festumfeld umfeld(mit("BY", ty_JuedischeFeste::diaspora, true, true, false, true));
    ty_Festauswahl auswahl = umfeld.einstellungen().auswahl;
    // The feasts that umfeld returns leave out the church feasts, so the direct calculation must
    // do so too, or the two lists would differ in length.
    auswahl.kirchlich = false;
    // 800 days from 20 December 2026 cross three turns of the year, into 2027, 2028 and 2029,
    // where feasts kept for one year have to be replaced.
    const int32_t erster = tageszahl(20, 12, 2026);
    std::vector<int32_t> tage;
    for (int32_t t = erster; t < erster + 800; ++t) tage.push_back(t);
    // A jump back of more than 13 years and then forward to the second day asks for years out of
    // order, so feasts kept from the last question must not be used for the wrong year.
    tage.push_back(erster - 5000);
    tage.push_back(erster + 1);
    for (int32_t t : tage) {
        const auto erwartet = gibFeste(t, t, auswahl);
        const auto gefunden = umfeld.gibFeste(t);
        // This has to be an ASSERT, because the loop below indexes gefunden up to the size of
        // erwartet.
        ASSERT_EQ(gefunden.size(), erwartet.size()) << t;
        for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(gefunden[i].name, erwartet[i].name) << t;
    }
}
