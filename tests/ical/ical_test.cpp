// The tool between memorial-day sets and iCalendar files: the exported days are those the
// templates list, the file is valid for libical, UIDs stay, a round trip keeps the days, and
// damaged or hostile files give a message or the counts without touching the set.
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

#include "dos/uhr.h"
#include "gedenksaetze.h"
#include "im_prozess.h"
#include "testverzeichnis.h"
#include "text/werkzeug.h"

namespace fs = std::filesystem;

namespace {

// A day as "2027-3-1" and the text shown on it.
using Termine = std::multiset<std::pair<std::string, std::string>>;

std::string alsTag(const icaltimetype& t) {
    return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day);
}

// Every day of every event of the calendar up to the end of bisJahr, yearly rules expanded by
// libical itself.
Termine gibTermine(const std::string& text, int bisJahr) {
    Termine termine;
    icalcomponent* kalender = icalparser_parse_string(text.c_str());
    if (!kalender) return termine;
    for (icalcomponent* e = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(e);
        const std::string titel = icalcomponent_get_summary(e);
        icalproperty* regel = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
        if (!regel) {
            termine.emplace(alsTag(start), titel);
            continue;
        }
        icalrecur_iterator* lauf = icalrecur_iterator_new(icalproperty_get_rrule(regel), start);
        for (icaltimetype t = icalrecur_iterator_next(lauf); !icaltime_is_null_time(t) && t.year <= bisJahr;
             t = icalrecur_iterator_next(lauf))
            termine.emplace(alsTag(t), titel);
        icalrecur_iterator_free(lauf);
    }
    icalcomponent_free(kalender);
    return termine;
}

// The template that lists each day's own memorial days of the three calendars.
constexpr const char* kHeutevorlage =
    "=$Jahr$-$Monat$-$Tag$\n"
    "$Gedenktag.heute$+$Beschreibung$\n"
    "$Gedenktag.heute.jüdisch$+$Beschreibung$\n"
    "$Gedenktag.heute.islamisch$+$Beschreibung$\n";

Termine gibListung(const std::string& ausgabe) {
    Termine termine;
    std::istringstream zeilen(ausgabe);
    std::string tag;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (zeile.starts_with("=")) tag = zeile.substr(1);
        else if (zeile.starts_with("+")) termine.emplace(tag, zeile.substr(1));
    }
    return termine;
}

// The calendar without the time stamps of its export.
std::string ohneStempel(const std::string& text) {
    std::string ohne;
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);)
        if (!zeile.starts_with("DTSTAMP:")) ohne += zeile + "\n";
    return ohne;
}

std::vector<std::string> gibUids(const std::string& text) {
    std::vector<std::string> uids;
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);)
        if (zeile.starts_with("UID:")) uids.push_back(zeile);
    return uids;
}

// Entries of the three calendars with the days that only some years have.
const std::vector<Eintrag> kGemischt = {
    {24, 12, "Anna", 3},
    {29, 2, "Schalttag", 0, brAllgemein, bdPersoenlich},
    {1, 3, "Konzil", 0, brKatholisch, bdHistorisch, 3, 2027},
    {30, 2, "Dreißig Marcheschwan", 0, brJuedisch, bdGedenktag},
    {12, 6, "Zwölf Adar", 2, brJuedisch, bdGedenktag},
    {14, 13, "Purim im WeAdar", 0, brJuedisch, bdFest},
    {30, 3, "Dreißig Kislev", 0, brJuedisch, bdFest},
    {15, 7, "Pessach", 7, brJuedisch, bdHochfest},
    {30, 12, "Dreißig Du'l-hiddscha", 0, brIslamisch, bdGedenktag},
    {1, 9, "Ramadan", 1, brIslamisch, bdGedenktag},
};

// Monday 1 June 2026 on a fixed clock, in a directory of its own that is the current one.
class Ical : public ::testing::Test {
protected:
    Ical() : uhr_({2026, 6, 1, 1}, {10, 0, 0, 0}), einsatz_(uhr_) {}

    void schreibe(const std::string& name, const std::string& inhalt) {
        std::ofstream(verzeichnis_ / name, std::ios::binary) << inhalt;
    }
    std::string lies(const std::string& name) {
        std::ifstream ein(verzeichnis_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }
    Termine exportiere(const std::string& basis, const std::string& datei) {
        const Ergebnis e = fuehreAus({"ical", "--daten", basis, "--von", "2026", "--bis", "2030", "--ausgabe", datei});
        EXPECT_EQ(e.status, kErfolg) << e.fehler;
        return gibTermine(lies(datei), 2030);
    }

    ty_Testuhr uhr_;
    ty_UhrEinsatz einsatz_;
    ty_Arbeitsverzeichnis arbeitsort_{"tagmerk_ical"};
    const fs::path verzeichnis_ = arbeitsort_.pfad();
};

TEST_F(Ical, TermineAnDenTagenDerVorlageUndZurueck) {
    baueSatz(verzeichnis_, "S", kGemischt);
    const Termine exportiert = exportiere("S", "S.ics");
    schreibe("heute.zkr", kHeutevorlage);
    const Ergebnis vorlage = fuehreAus({"vorlage", "heute.zkr", "--daten", "S", "1.1.2026", "--bis", "31.12.2030"});
    ASSERT_EQ(vorlage.status, kErfolg) << vorlage.fehler;
    const Termine gelistet = gibListung(vorlage.aus);
    EXPECT_EQ(exportiert, gelistet);
    // Days only some years have are kept every year: 29 February on 28 February in common
    // years, 30 Marcheschwan on 1 Kislev in years without it.
    EXPECT_EQ(exportiert.count({"2028-2-29", "Schalttag"}), 1u);
    EXPECT_EQ(gelistet.count({"2028-2-29", "Schalttag"}), 1u);
    EXPECT_EQ(exportiert.count({"2027-2-28", "Schalttag"}), 1u);
    std::size_t marcheschwan = 0;
    for (const auto& [tag, titel] : gelistet) marcheschwan += titel == "Dreißig Marcheschwan";
    EXPECT_EQ(marcheschwan, 5u);

    // Read back into a new set, every entry comes back as the one entry it was: the same set
    // (a yearly Jewish entry stays one yearly Jewish entry), the same events with the same UIDs.
    const Ergebnis ein = fuehreAus({"ical-einlesen", "S.ics", "--daten", "R"});
    ASSERT_EQ(ein.status, kErfolg) << ein.fehler;
    EXPECT_EQ(ein.aus, std::to_string(kGemischt.size()) + " Gedenktage eingelesen, 0 Einträge übersprungen.\n");
    const Ergebnis satzS = fuehreAus({"uebersicht", "--daten", "S", "--optionen", "15"});
    const Ergebnis satzR = fuehreAus({"uebersicht", "--daten", "R", "--optionen", "15"});
    EXPECT_EQ(satzR.aus, satzS.aus);
    EXPECT_NE(satzR.aus.find(" Pessach\n  Hochfest (jüdisch)\n  Anzeigen von    3 bis 9999, nicht löschen, "
                             "7 Tage vorher ankündigen."),
              std::string::npos)
        << satzR.aus;
    EXPECT_EQ(exportiere("R", "R.ics"), exportiert);
    EXPECT_EQ(ohneStempel(lies("R.ics")), ohneStempel(lies("S.ics")));

    // Read into the set it came from, every entry is recognised and can be left out; the set and
    // its export stay as they were.
    const Ergebnis nochmal = fuehreAus({"ical-einlesen", "S.ics", "--daten", "S", "--ohne-doppelte"});
    EXPECT_EQ(nochmal.aus, "0 Gedenktage eingelesen, 0 Einträge übersprungen.\n" + std::to_string(kGemischt.size()) +
                               " Einträge waren schon im Satz und wurden nicht noch einmal eingelesen.\n");
    EXPECT_EQ(fuehreAus({"uebersicht", "--daten", "S", "--optionen", "15"}).aus, satzS.aus);
    exportiere("S", "S2.ics");
    EXPECT_EQ(ohneStempel(lies("S2.ics")), ohneStempel(lies("S.ics")));

    // A calendar program that dropped the X-TAGMERK- properties: its events are still known by
    // their UIDs.
    std::string fremd;
    std::istringstream zeilen(lies("S.ics"));
    bool imFeld = false;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        imFeld = zeile.starts_with("X-TAGMERK-") || (imFeld && zeile.starts_with(" "));
        if (!imFeld) fremd += zeile + "\n";
    }
    schreibe("fremd.ics", fremd);
    const Ergebnis ohneFelder = fuehreAus({"ical-einlesen", "fremd.ics", "--daten", "S", "--ohne-doppelte"});
    EXPECT_TRUE(ohneFelder.aus.starts_with("0 Gedenktage eingelesen")) << ohneFelder.aus;
    EXPECT_EQ(fuehreAus({"uebersicht", "--daten", "S", "--optionen", "15"}).aus, satzS.aus);
}

TEST_F(Ical, GueltigFuerLibicalMitFesterUidUndBeschreibung) {
    baueSatz(verzeichnis_, "S", kGemischt);
    exportiere("S", "a.ics");
    uhr_.stelle({2026, 6, 2, 2}, {11, 0, 0, 0});
    exportiere("S", "b.ics");
    const std::string text = lies("a.ics");

    icalcomponent* kalender = icalparser_parse_string(text.c_str());
    ASSERT_NE(kalender, nullptr);
    icalrestriction_check(kalender);
    EXPECT_EQ(icalcomponent_count_errors(kalender), 0);
    icalcomponent_free(kalender);
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = text.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2) {
        EXPECT_LE(ende - anfang, 75u) << text.substr(anfang, ende - anfang);
        EXPECT_EQ(text.substr(anfang, ende - anfang).find('\n'), std::string::npos);
    }
    EXPECT_EQ(anfang, text.size());

    const std::vector<std::string> uids = gibUids(text);
    EXPECT_EQ(gibUids(lies("b.ics")), uids);
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), uids.size());

    // A Jewish entry: its day in its own calendar, kind and area, the advance notice as alarm.
    EXPECT_NE(text.find("DESCRIPTION:15. Nisan 5787\\nHochfest (jüdisch)\r\n"), std::string::npos);
    const std::size_t pessach = text.find("SUMMARY:Pessach\r\n");
    ASSERT_NE(pessach, std::string::npos);
    const std::string ereignis = text.substr(pessach, text.find("END:VEVENT", pessach) - pessach);
    EXPECT_NE(ereignis.find("CATEGORIES:Hochfest\r\n"), std::string::npos);
    EXPECT_NE(ereignis.find("ACTION:DISPLAY\r\nTRIGGER:-P7D\r\n"), std::string::npos);
    // A Gregorian entry is one yearly rule up to its last display year.
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20260301\r\nDTEND;VALUE=DATE:20260302\r\n"
                        "RRULE:FREQ=YEARLY;UNTIL=20270301\r\nSUMMARY:Konzil\r\n"),
              std::string::npos);
}

// The export writes event after event from the same properties: every event must carry its own
// entry's lines, whatever the event before it had (an alarm, a yearly rule, another day).
TEST_F(Ical, JedesEreignisTraegtNurSeineEigenenZeilen) {
    baueSatz(verzeichnis_, "S", kGemischt);
    exportiere("S", "a.ics");
    icalcomponent* kalender = icalparser_parse_string(lies("a.ics").c_str());
    ASSERT_NE(kalender, nullptr);
    const auto xwert = [](icalcomponent* e, std::string_view name) {
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_X_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_X_PROPERTY))
            if (name == icalproperty_get_x_name(p)) return std::string(icalproperty_get_x(p));
        return std::string();
    };
    int ereignisse = 0, wechsel = 0;
    bool vorherMitAlarm = false;
    for (icalcomponent* e = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT), ++ereignisse) {
        const std::string titel = icalcomponent_get_summary(e);
        const std::string uid = icalcomponent_get_uid(e);
        SCOPED_TRACE(uid + " " + titel);
        EXPECT_EQ(xwert(e, "X-TAGMERK-BESCHREIBUNG"), titel);
        EXPECT_EQ(icaltime_as_timet(icalcomponent_get_dtend(e)) - icaltime_as_timet(icalcomponent_get_dtstart(e)),
                  24 * 60 * 60);
        EXPECT_EQ(icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY) != nullptr,
                  uid.find("-jaehrlich@") != std::string::npos);
        const std::string felder = xwert(e, "X-TAGMERK-EINTRAG");
        const std::size_t vorausFeld = felder.find(";VORAUS=");
        ASSERT_NE(vorausFeld, std::string::npos) << felder;
        const int voraus = std::stoi(felder.substr(vorausFeld + 8));
        const bool mitAlarm = voraus > 0;
        wechsel += mitAlarm != vorherMitAlarm;
        vorherMitAlarm = mitAlarm;
        ASSERT_EQ(icalcomponent_count_components(e, ICAL_VALARM_COMPONENT), mitAlarm ? 1 : 0);
        if (!mitAlarm) continue;
        icalcomponent* alarm = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT);
        const icaltriggertype ausloeser =
            icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
        EXPECT_EQ(ausloeser.duration.days, unsigned(voraus));
        EXPECT_EQ(ausloeser.duration.is_neg, 1);
        EXPECT_EQ(std::string(icalcomponent_get_description(alarm)), titel);
    }
    icalcomponent_free(kalender);
    EXPECT_GT(ereignisse, int(kGemischt.size()));
    EXPECT_GE(wechsel, 4);  // the alarm comes and goes between neighbouring events
}

TEST_F(Ical, JahreOhneAngabeUndFalscherAufruf) {
    baueSatz(verzeichnis_, "S", {{24, 12, "Anna"}, {29, 2, "Schalttag"}});
    const Ergebnis e = fuehreAus({"ical", "--daten", "S"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    const Termine termine = gibTermine(e.aus, 9999);
    ASSERT_FALSE(termine.empty());
    EXPECT_EQ(termine.begin()->first, "2026-12-24");
    EXPECT_EQ(termine.count({"2036-12-24", "Anna"}), 1u);
    EXPECT_EQ(termine.count({"2037-12-24", "Anna"}), 0u);
    EXPECT_EQ(termine.count({"2036-2-29", "Schalttag"}), 1u);

    struct Fall {
        std::vector<std::string> argumente;
        int status;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {{"ical", "--daten", "S", "--von", "2030", "--bis", "2026"}, kFalscherAufruf, "liegt nach"},
        {{"ical", "--daten", "S", "--von", "20x6"}, kFalscherAufruf, "Ungültiges Jahr"},
        {{"ical", "--daten", "S", "--ausgabe", "fehlt/x.ics"}, kDateifehler, "x.ics"},
        {{"ical-einlesen", "--daten", "S"}, kFalscherAufruf, "Die Datei zum Einlesen fehlt."},
        {{"ical-einlesen", "x.ics", "--daten", "LERNEN"}, kFalscherAufruf, "ist nur für das Lernprogramm."},
    };
    for (const Fall& f : faelle) {
        const Ergebnis r = fuehreAus(f.argumente);
        EXPECT_EQ(r.status, f.status) << f.argumente.back();
        EXPECT_NE(r.fehler.find(f.meldung), std::string::npos) << r.fehler;
    }
}

// A description with control characters, "%" and the separators of iCalendar comes back byte for
// byte, as do the advance notice, the years and the deletion mark; so does an empty description,
// whose property libical reads as none.
TEST_F(Ical, EintragKommtGenauSoZurueck) {
    baueSatz(verzeichnis_, "S",
             {{3, 3, "50% Rabatt, \x07Glocke; C:\\Pfad\\%41", 5, brRegional, bdNamenstag, 2020, 2040, 1},
              {30, 12, "Dreißig Du'l-hiddscha", 0, brIslamisch, bdGedenktag},
              {7, 7, "", 2, brKatholisch, bdFest}});
    exportiere("S", "S.ics");
    ASSERT_EQ(fuehreAus({"ical-einlesen", "S.ics", "--daten", "R"}).status, kErfolg);
    const Ergebnis s = fuehreAus({"uebersicht", "--daten", "S", "--optionen", "15"});
    EXPECT_EQ(fuehreAus({"uebersicht", "--daten", "R", "--optionen", "15"}).aus, s.aus);
    EXPECT_NE(s.aus.find("Rabatt"), std::string::npos);
    EXPECT_NE(s.aus.find("danach löschen, 5 Tage"), std::string::npos) << s.aus;
}

// The data directory of the tool for one test.
class ty_Datenverzeichnis {
public:
    explicit ty_Datenverzeichnis(const fs::path& ort) {
        if (const char* alt = std::getenv("TAGMERK_DATEN")) vorher_ = alt;
        fs::create_directory(ort);
        ::setenv("TAGMERK_DATEN", ort.c_str(), 1);
    }
    ~ty_Datenverzeichnis() {
        if (vorher_) ::setenv("TAGMERK_DATEN", vorher_->c_str(), 1);
        else ::unsetenv("TAGMERK_DATEN");
    }

private:
    std::optional<std::string> vorher_;
};

// Without --daten every command takes the set TAGMERK of the current directory, else the one of
// the data directory; a name without a folder is looked up the same way.
TEST_F(Ical, OhneDatenDerSatzDesAktuellenVerzeichnissesSonstDesDatenverzeichnisses) {
    const ty_Datenverzeichnis daten(verzeichnis_ / "daten");
    baueSatz(verzeichnis_ / "daten", "TAGMERK", {{24, 12, "Anna"}});
    baueSatz(verzeichnis_ / "daten", "FAMILIE", {{3, 5, "Bert"}});
    schreibe("x.ics",
             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\nBEGIN:VEVENT\r\n"
             "DTSTART;VALUE=DATE:20270301\r\nSUMMARY:Clara\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    auto titel = [](const std::vector<std::string>& argumente) {
        const Ergebnis e = fuehreAus(argumente);
        EXPECT_EQ(e.status, kErfolg) << e.fehler;
        std::multiset<std::string> titel;
        for (const auto& [tag, text] : gibTermine(e.aus, 2036)) titel.insert(text);
        return std::set<std::string>(titel.begin(), titel.end());
    };
    EXPECT_EQ(titel({"ical"}), (std::set<std::string>{"Anna"}));
    EXPECT_EQ(titel({"ical", "--daten", "FAMILIE"}), (std::set<std::string>{"Bert"}));
    ASSERT_EQ(fuehreAus({"ical-einlesen", "x.ics"}).status, kErfolg);
    ASSERT_EQ(fuehreAus({"ical-einlesen", "x.ics", "--daten", "FAMILIE"}).status, kErfolg);
    EXPECT_EQ(titel({"ical"}), (std::set<std::string>{"Anna", "Clara"}));
    EXPECT_EQ(titel({"ical", "--daten", "FAMILIE"}), (std::set<std::string>{"Bert", "Clara"}));
    EXPECT_EQ(fuehreAus({"uebersicht"}).aus, " 1. 3.2027 Clara\n24.12. Anna\n");
    EXPECT_FALSE(fs::exists(verzeichnis_ / "TAGMERK.IDX"));
    EXPECT_FALSE(fs::exists(verzeichnis_ / "FAMILIE.IDX"));

    // A set of the current directory comes first.
    baueSatz(verzeichnis_, "TAGMERK", {{1, 1, "Hier"}});
    EXPECT_EQ(titel({"ical"}), (std::set<std::string>{"Hier"}));
    // A name found in neither place is the current directory's, for reading and for changing.
    EXPECT_NE(fuehreAus({"ical", "--daten", "NEU"}).fehler.find("Den Satz NEU gibt es nicht"), std::string::npos);
    ASSERT_EQ(fuehreAus({"ical-einlesen", "x.ics", "--daten", "NEU"}).status, kErfolg);
    EXPECT_TRUE(fs::exists(verzeichnis_ / "NEU.IDX"));
}

// The rule of the set or of --jahrestage decides the days of the export; each day of an entry
// kept in both Adars has a UID of its own.
TEST_F(Ical, TermineNachDerJahrestagsregel) {
    baueSatz(verzeichnis_, "S", {{14, 6, "Purim", 0, brJuedisch, bdFest}});
    const auto termine = [&](const std::vector<std::string>& zusatz) {
        std::vector<std::string> argumente = {"ical", "--daten", "S", "--von", "2026", "--bis", "2028"};
        argumente.insert(argumente.end(), zusatz.begin(), zusatz.end());
        const Ergebnis e = fuehreAus(argumente);
        EXPECT_EQ(e.status, kErfolg) << e.fehler;
        return std::make_pair(gibTermine(e.aus, 2028), e.aus);
    };
    const Termine gefeiert = {{"2026-3-3", "Purim"}, {"2027-3-23", "Purim"}, {"2028-3-12", "Purim"}};
    EXPECT_EQ(termine({}).first, gefeiert);
    EXPECT_EQ(termine({"--jahrestage", "feiern"}).first, gefeiert);
    EXPECT_EQ(termine({"--jahrestage", "jahrzeit"}).first,
              (Termine{{"2026-3-3", "Purim"}, {"2027-2-21", "Purim"}, {"2028-3-12", "Purim"}}));
    EXPECT_EQ(termine({"--jahrestage", "genau"}).first,
              (Termine{{"2026-3-3", "Purim"}, {"2027-2-21", "Purim"}, {"2028-3-12", "Purim"}}));
    const auto [beide, text] = termine({"--jahrestage", "jahrzeit-beide"});
    EXPECT_EQ(beide,
              (Termine{{"2026-3-3", "Purim"}, {"2027-2-21", "Purim"}, {"2027-3-23", "Purim"}, {"2028-3-12", "Purim"}}));
    std::set<std::string> uids;
    for (std::size_t stelle = text.find("UID:"); stelle != std::string::npos; stelle = text.find("UID:", stelle + 1))
        uids.insert(text.substr(stelle, text.find('\n', stelle) - stelle));
    EXPECT_EQ(uids.size(), 4u);
    // The days of the leap year 5787 are named as that year names its months.
    EXPECT_NE(text.find("DESCRIPTION:14. Adar II 5787"), std::string::npos);
    EXPECT_NE(text.find("DESCRIPTION:14. Adar I 5787"), std::string::npos);
    EXPECT_EQ(text.find("WeAdar"), std::string::npos);

    const Ergebnis falsch = fuehreAus({"ical", "--daten", "S", "--jahrestage", "purim"});
    EXPECT_EQ(falsch.status, kFalscherAufruf);
    EXPECT_NE(falsch.fehler.find("Unbekannte Regel \"purim\" bei --jahrestage"), std::string::npos) << falsch.fehler;
    for (const std::string befehl : {"monat", "vorlage"}) {
        const Ergebnis r = befehl == "monat" ? fuehreAus({"monat", "--jahrestage", "x"})
                                             : fuehreAus({"vorlage", "heute.zkr", "--jahrestage", "x"});
        EXPECT_EQ(r.status, kFalscherAufruf) << befehl;
        EXPECT_NE(r.fehler.find("Unbekannte Regel"), std::string::npos) << befehl << r.fehler;
    }
}

std::string kalender(const std::string& inhalt) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\n" + inhalt + "END:VCALENDAR\r\n";
}
std::string ereignis(const std::string& inhalt) { return "BEGIN:VEVENT\r\n" + inhalt + "END:VEVENT\r\n"; }

// Many events, one in fifty of them an all-day one.
std::string vieleEreignisse(int anzahl) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        const std::string tag = std::to_string(20270100 + i % 28 + 1);
        text += ereignis("UID:" + std::to_string(i) + "@x\r\nSUMMARY:E" + std::to_string(i) + "\r\n" +
                         (i % 50 == 0 ? "DTSTART;VALUE=DATE:" + tag + "\r\n" : "DTSTART:" + tag + "T100000Z\r\n"));
    }
    return kalender(text);
}

TEST_F(Ical, BeschaedigteUndFeindlicheDateien) {
    struct Fall {
        std::string name;
        std::string inhalt;
        int status;
        std::string meldung;  // the report (status 0) or part of the message (status 1)
    };
    const std::string langerTitel(20 << 20, 'x');
    std::string tief;
    for (int i = 0; i < 1000; ++i) tief += "BEGIN:X\r\n";
    std::string binaer = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < 4096; ++i) binaer += char(i * 37 % 256);
    const std::vector<Fall> faelle = {
        {"kein Kalender", "Hallo Welt\n", 1, "ist keine iCalendar-Datei"},
        {"leer", "", 1, "ist keine iCalendar-Datei"},
        {"vCard", "BEGIN:VCARD\r\nFN:Anna\r\nEND:VCARD\r\n", 1, "ist keine iCalendar-Datei"},
        {"nicht abgeschlossen", "BEGIN:VCALENDAR\r\n" + std::string("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270301\r\n"),
         1, "ist unvollständig: END:VEVENT fehlt."},
        {"falsches Ende", kalender("BEGIN:VEVENT\r\nBEGIN:VALARM\r\nEND:VEVENT\r\nEND:VEVENT\r\n"), 1,
         "END:VEVENT in Zeile 6 schließt nicht BEGIN:VALARM."},
        {"zu tief", kalender(tief), 1, "zu tief geschachtelt"},
        {"binär", binaer, 1, "Die Datei"},
        {"riesige Zeile", kalender(ereignis("DTSTART;VALUE=DATE:20270301\r\nSUMMARY:" + langerTitel + "\r\n")), 0,
         "1 Gedenktag eingelesen (1 Beschreibung gekürzt), 0 Einträge übersprungen."},
        {"falsche Daten",
         kalender(ereignis("DTSTART;VALUE=DATE:20270230\r\n") + ereignis("DTSTART;VALUE=DATE:2027xx30\r\n") +
                  ereignis("DTSTART;VALUE=DATE:00010101\r\n") + ereignis("SUMMARY:ohne Anfang\r\n") +
                  ereignis("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=YEARLY;UNTIL=20200101\r\n") +
                  ereignis("DTSTART;VALUE=DATE:20270301\r\nRRULE:Unsinn\r\n")),
         0, "0 Gedenktage eingelesen, 6 Einträge übersprungen (6 fehlerhaft)."},
        {"was kein Gedenktag ist",
         kalender(ereignis("DTSTART:20270301T100000\r\n") +
                  ereignis("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=WEEKLY\r\n") +
                  ereignis("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=YEARLY;BYDAY=1SU\r\n") +
                  ereignis("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=YEARLY;INTERVAL=2\r\n") +
                  ereignis("DTSTART;VALUE=DATE:20270301\r\nRECURRENCE-ID;VALUE=DATE:20270301\r\n") +
                  ereignis("DTSTART;VALUE=DATE:20270301\r\nDTEND;VALUE=DATE:20270305\r\n") +
                  "BEGIN:VTODO\r\nSUMMARY:Aufgabe\r\nEND:VTODO\r\n" +
                  ereignis("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=YEARLY;BYMONTH=3;COUNT=3\r\n"
                           "SUMMARY:Serie\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15H\r\nEND:VALARM\r\n")),
         0,
         "1 Gedenktag eingelesen, 7 Einträge übersprungen (1 mit Uhrzeit, 4 mit anderer Regel, 1 mehrtägig, "
         "1 keine Termine)."},
        {"Felder eines Exports",
         kalender(ereignis("DTSTART;VALUE=DATE:20270301\r\nX-TAGMERK-EINTRAG:KALENDER=gregorianisch;TAG=31;MONAT=4;"
                           "BEDEUTUNG=0;BEREICH=0;JAHRE=3-9999;VORAUS=0;LOESCHEN=0\r\nX-TAGMERK-BESCHREIBUNG:Nie\r\n") +
                  ereignis("DTSTART;VALUE=DATE:20270301\r\nX-TAGMERK-EINTRAG:TAG=drei\r\n") +
                  ereignis("DTSTART;VALUE=DATE:20270301\r\nX-TAGMERK-EINTRAG:KALENDER=islamisch;TAG=3;MONAT=4;"
                           "BEDEUTUNG=0;BEREICH=2;JAHRE=3-9999;VORAUS=0;LOESCHEN=0\r\n"
                           "X-TAGMERK-BESCHREIBUNG:Falscher Kalender\r\n")),
         0,
         "0 Gedenktage eingelesen, 2 Einträge übersprungen (2 fehlerhaft).\n"
         "1 Eintrag übersprungen: 1 mit einem Tag, den der Monat in keinem Jahr hat."},
        {"100000 Ereignisse", vieleEreignisse(100000), 0,
         "2000 Gedenktage eingelesen, 98000 Einträge übersprungen (98000 mit Uhrzeit)."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& datei : fs::directory_iterator(verzeichnis_)) fs::remove_all(datei.path());
        baueSatz(verzeichnis_, "S", {{24, 12, "Anna"}});
        schreibe("x.ics", f.inhalt);
        const Verzeichnisstand vorher = gibStand(verzeichnis_);
        const Ergebnis e = fuehreAus({"ical-einlesen", "x.ics", "--daten", "S"});
        EXPECT_EQ(e.status, f.status) << e.fehler;
        if (f.status == kErfolg) {
            EXPECT_EQ(e.aus, f.meldung + "\n");
            continue;
        }
        EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
        EXPECT_EQ(e.aus, "");
        EXPECT_TRUE(gibStand(verzeichnis_) == vorher);
    }

    // No file, and a pipe in the file's place, which is not waited for.
    fs::remove(verzeichnis_ / "x.ics");
    const Verzeichnisstand ohne = gibStand(verzeichnis_);
    EXPECT_EQ(fuehreAus({"ical-einlesen", "x.ics", "--daten", "S"}).fehler,
              "tagmerk-text: Die Datei x.ics existiert nicht.\n");
    ASSERT_EQ(::mkfifo((verzeichnis_ / "x.ics").c_str(), 0600), 0);
    const Ergebnis rohr = fuehreAus({"ical-einlesen", "x.ics", "--daten", "S"});
    EXPECT_EQ(rohr.status, kDateifehler);
    EXPECT_EQ(rohr.fehler, "tagmerk-text: Die Datei x.ics kann nicht gelesen werden.\n");
    fs::remove(verzeichnis_ / "x.ics");
    EXPECT_TRUE(gibStand(verzeichnis_) == ohne);
}

}  // namespace

namespace {

// The export's target, planted or special: written in place, through the link, or replaced,
// and the file that another name shares stays as it was.
TEST_F(Ical, AusgabeInBesondereZiele) {
    baueSatz(verzeichnis_, "S", kGemischt);
    const Ergebnis gewoehnlich = fuehreAus({"ical", "--daten", "S", "--von", "2026", "--bis", "2030"});
    ASSERT_EQ(gewoehnlich.status, kErfolg) << gewoehnlich.fehler;
    // The exports are compared without their time stamps, which a second boundary may change.
    const std::string kalender = ohneStempel(gewoehnlich.aus);
    auto exportiereNach = [&](const std::string& ziel) {
        return fuehreAus({"ical", "--daten", "S", "--von", "2026", "--bis", "2030", "--ausgabe", ziel});
    };
    EXPECT_EQ(ohneStempel(exportiereNach("-").aus), kalender);

    schreibe("opfer", "unberuehrt");
    fs::create_hard_link("opfer", "hart.ics");
    EXPECT_EQ(exportiereNach("hart.ics").status, kErfolg);
    EXPECT_EQ(ohneStempel(lies("hart.ics")), kalender);
    EXPECT_EQ(lies("opfer"), "unberuehrt");

    fs::create_directory("woanders");
    schreibe("woanders/ziel.ics", "alt");
    fs::create_symlink("woanders/ziel.ics", "verweis.ics");
    EXPECT_EQ(exportiereNach("verweis.ics").status, kErfolg);
    EXPECT_TRUE(fs::is_symlink("verweis.ics"));
    EXPECT_EQ(ohneStempel(lies("woanders/ziel.ics")), kalender);

    fs::create_symlink("fehlt.ics", "tot.ics");
    const Ergebnis tot = exportiereNach("tot.ics");
    EXPECT_EQ(tot.status, kDateifehler);
    EXPECT_NE(tot.fehler.find("tot.ics"), std::string::npos) << tot.fehler;
    EXPECT_FALSE(fs::exists("fehlt.ics"));

    // A folder that does not exist: the message names the file asked for, not its temporary name.
    const Ergebnis ohneOrdner = exportiereNach("fehlender_ordner/x.ics");
    EXPECT_EQ(ohneOrdner.status, kDateifehler);
    EXPECT_NE(ohneOrdner.fehler.find("fehlender_ordner/x.ics:"), std::string::npos) << ohneOrdner.fehler;
    EXPECT_EQ(ohneOrdner.fehler.find(".neu"), std::string::npos) << ohneOrdner.fehler;

    EXPECT_EQ(exportiereNach("/dev/null").status, kErfolg);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    ASSERT_EQ(::mkfifo("rohr.ics", 0600), 0);
    std::string gelesen;
    std::thread leser([&] {
        std::ifstream ein(verzeichnis_ / "rohr.ics", std::ios::binary);
        gelesen.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    });
    EXPECT_EQ(exportiereNach("rohr.ics").status, kErfolg);
    leser.join();
    EXPECT_EQ(ohneStempel(gelesen), kalender);
    EXPECT_TRUE(fs::is_fifo("rohr.ics"));
}

}  // namespace
