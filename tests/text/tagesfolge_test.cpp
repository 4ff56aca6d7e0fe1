// A range of days rendered by the tool's fast path (compiled template, stepped date group, the
// memorial days read once) against the interpreter on a fresh date group with the open set for
// every single day: the same bytes, across year changes of every calendar.
#include "text/tagesfolge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "calendar/kalendertexte.h"
#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "gedenksaetze.h"
#include "templates/gedenkdateiquelle.h"
#include "templates/musterdatei.h"
#include "templates/vorlagendatei.h"
#include "templates/vorlagenprogramm.h"
#include "testverzeichnis.h"

namespace fs = std::filesystem;

namespace {

// Both ends are day numbers and both belong to the span: einzeln() runs up to and including bis,
// and alsFolge() passes bis on as the last day.
struct ty_Spanne {
    int32_t von, bis;
};

// 1 January 3 on; the reform of 1582 with the change to 1583; mid-2018 to the end of 2024 (the
// end of an Islamic cycle in 1440, Jewish leap, deficient and complete years, the Coptic leap
// day of 1739); the last days of 9999.
constexpr ty_Spanne spannen[] = {{ersterTagDesBereichs, ersterTagDesBereichs + 46},
                                 {2299146, 2299259},
                                 {2458271, 2460676},
                                 {letzterTagDesBereichs - 60, letzterTagDesBereichs}};

std::string alleVariablen() {
    std::string text;
    for (const ty_Variable& v : variablenTabelle()) {
        if (v.liste) continue;
        text += v.name.substr(1, v.name.size() - 2) + ": " + v.name + "\r\n";
    }
    for (int art = 0; art < 3; ++art) {
        const std::string& s = kalenderSuffixe()[std::size_t(art)];
        text += "$Gedenktag.bald.\232berschrift" + s + "Bald (" + std::to_string(art) + "):\r\n";
        text += "$Gedenktag.heute" + s + "  $Bedeutung$$Beschreibung$ $Bereich$ am $Tag" + s + "\r\n";
        text += "$Gedenktag.bald" + s + "  $Gedenktag.Tag$.$Gedenktag.Monat$ $Bedeutung$$Beschreibung$ $Bereich$\r\n";
    }
    return text;
}

class Tagesfolge : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<Eintrag> eintraege = {
            {1, 1, "Neujahr", 3, brAllgemein, bdFest},
            {1, 1, "Zweiter am Neujahr", 0, brKatholisch, bdPersoenlich},
            {31, 12, "Silvester", 14, brEvangelisch},
            {29, 2, "Schalttag", 7},
            {15, 10, "Reform", 20, brKatholisch, bdHistorisch},
            {1, 7, "Pessach", 10, brJuedisch, bdFest},
            {14, 6, "Purim im Adar", 5, brJuedisch},
            {14, 13, "Purim im WeAdar", 5, brJuedisch},
            {30, 2, "Cheschwan 30", 2, brJuedisch},
            {1, 9, "Ramadan", 6, brIslamisch, bdFest},
            {30, 12, "Ende Dhu l-Hiddscha", 4, brIslamisch},
            {10, 3, "Nur bis 2019", 9, brAllgemein, bdGeburtstag, 3, 2019},
            {11, 3, "Erst ab 2021", 9, brAllgemein, bdGeburtstag, 2021, 9999},
            {5, 5, "Ostern ist am $Ostern.Tag$.$Ostern.Monat$.", 2},
            {6, 5, std::string(200, 'x'), 1},
            {25, 12, "Weihnachten", 99, brChristlich, bdFest},
        };
        for (int i = 0; i < 40; ++i) eintraege.push_back({20, 8, "Viele Nr. " + std::to_string(i), i % 5});
        baueSatz(verzeichnis_, "S", eintraege);
        ty_FesteAntwort nein{false};
        datei_ = ty_Gedenkdatei::oeffne((verzeichnis_ / "S.IDX").string(), (verzeichnis_ / "S.INH").string(),
                                        (verzeichnis_ / "S.VRS").string(), true, nein);
        ASSERT_TRUE(datei_);
        bestand_ = std::make_unique<ty_Gedenkbestand>(*datei_);
    }
    void TearDown() override {
        bestand_.reset();
        datei_.reset();
    }

    // Both paths must get the same time and summer time flag, otherwise time variables would
    // differ for reasons that have nothing to do with the rendering.
    static void setzeZeit(ty_Datumsgruppe& g) {
        g.gregorianisch().stunde = 14;
        g.gregorianisch().minute = 5;
        g.gregorianisch().sommerzeit = true;
    }

    // Day by day: a fresh group, the interpreter reading the open set.
    std::string einzeln(const std::string& vorlage, ty_Spanne s, ty_Steuerzeichen art) {
        ty_Musterdatei muster;
        ty_Gedenkdateiquelle quelle(*datei_);
        std::string text;
        for (int32_t j = s.von; j <= s.bis; ++j) {
            // A new group for each day carries nothing over from the day before, which makes this
            // the reference for the stepped group.
            ty_Datumsgruppe g(j);
            setzeZeit(g);
            std::ostringstream tag;
            muster.verarbeiteText(vorlage, tag, g, &quelle);
            haengeUtf8An(text, tag.view(), art);
        }
        return text;
    }

    std::string alsFolge(const std::string& vorlage, ty_Spanne s, ty_Steuerzeichen art) {
        ty_Datumsgruppe g(s.von);
        setzeZeit(g);
        std::ostringstream aus;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(schreibeTagesfolge(g, s.bis, vorlage, bestand_.get(), art, aus));
        return aus.str();
    }

    void vergleiche(const std::string& name, const std::string& vorlage) {
        for (const ty_Spanne& s : spannen) {
            for (const auto art : {ty_Steuerzeichen::alsSymbole, ty_Steuerzeichen::roh}) {
                const std::string erwartet = einzeln(vorlage, s, art);
                const std::string folge = alsFolge(vorlage, s, art);
                if (folge == erwartet) continue;
                std::size_t p = 0;
                while (p < folge.size() && p < erwartet.size() && folge[p] == erwartet[p]) ++p;
                const std::size_t ab = p < 80 ? 0 : p - 80;
                ADD_FAILURE() << name << ", Tage " << s.von << " bis " << s.bis << ", ab Byte " << p << ":\n"
                              << folge.substr(ab, 200) << "\nstatt\n"
                              << erwartet.substr(ab, 200);
                return;
            }
        }
    }

    ty_Tempverzeichnis verzeichnisOrt_{"tpl_tagesfolge"};
    const std::filesystem::path verzeichnis_ = verzeichnisOrt_.pfad();
    std::unique_ptr<ty_Gedenkdatei> datei_;
    std::unique_ptr<ty_Gedenkbestand> bestand_;
};

// Templates the fast path compiles.
TEST_F(Tagesfolge, UebersetzteVorlagenWieDerInterpreter) {
    struct ty_Fall {
        std::string name, text;
    };
    std::vector<ty_Fall> faelle = {
        {"jüdisch", utf8ZuCp437("$Monat$/$Tag$/$Jahr$ $Tag.jüdisch$. $Monat.jüdisch$ $Jahr.jüdisch$")},
        {"alle Variablen", alleVariablen()},
        {"Liste am Ende ohne Zeilenende",
         "$Tag$.$Monat$.\n$Gedenktag.bald$ $Gedenktag.Tag$.$Gedenktag.Monat$ $Beschreibung$"},
        {"Listen mit Text davor",
         "A $Gedenktag.heute$$Beschreibung$\nB $Gedenktag.heute.j\201disch$[$Beschreibung$]\n"},
        {"Wert mit Zeilenende im Muster",
         "$Gedenktag.heute.j\201disch$ $Beschreibung$ ($Tag.liturgisch$)\n$Tag.liturgisch$\n"},
        {"Dollar zwischen Leerzeichen", "Preis $ 5, $Tag$.$Monat$ $ \n"},
        {"Steuerzeichen", "\x1B]0;Titel\x07 $Tag$\t$Monat$\x7F\x01\r\n"},
    };
    for (const char* datei : {"heute.zkr", "details.zkr", "anderer.zkr"})
        faelle.push_back({datei, liesVorlage((fs::path(TAGMERK_DATENQUELLE) / datei).string(), true)});
    for (const auto& f : faelle) {
        EXPECT_TRUE(ty_Vorlagenprogramm::uebersetze(f.text)) << f.name;
        vergleiche(f.name, f.text);
    }
}

// Each variable alone, so that the range path carries on only the calendars of that variable:
// what it reads must be among them. Short spans over changes of month and year suffice, as a
// calendar left behind shows on the first day after the start.
TEST_F(Tagesfolge, JedeVariableAlleinWieDerInterpreter) {
    const ty_Spanne kurz[] = {{2299146, 2299190}, {2458470, 2458520}};
    for (const ty_Variable& v : variablenTabelle()) {
        const std::string vorlage = v.liste ? v.name + " $Beschreibung$\n" : "[" + v.name + "]\n";
        for (const ty_Spanne& s : kurz) {
            const std::string erwartet = einzeln(vorlage, s, ty_Steuerzeichen::roh);
            ty_Datumsgruppe g(s.von);
            setzeZeit(g);
            std::ostringstream aus;
            ASSERT_TRUE(schreibeTagesfolge(g, s.bis, vorlage, bestand_.get(), ty_Steuerzeichen::roh, aus));
            ASSERT_EQ(aus.str(), erwartet) << cp437ZuUtf8(v.name) << ", Tage " << s.von << " bis " << s.bis;
            // The group is whole again afterwards: every calendar on the last day.
            for (int art = 0; art < anzahlKalenderarten; ++art)
                ASSERT_EQ(g.datum(ty_Kalenderart(art)).julianischerTag, s.bis) << cp437ZuUtf8(v.name);
        }
    }
}

// Templates where a value could join the text around it into a name, or lists that only the
// interpreter expands: they are rendered by the interpreter, with the same result.
TEST_F(Tagesfolge, NichtUebersetzbareVorlagenWieDerInterpreter) {
    const std::string faelle[] = {
        "$Jahr$Tag$ und $Tag$Jahr$\n",
        "$Ostern.$Gedenktag.heute$ x $Beschreibung$\nTag$ und $Ostern.Monat$\n",
        "$Gedenktag.heute$ $Gedenktag.Tag$ $Beschreibung$\n",
        "$Gedenktag.heute$ $Wochentag$ $Beschreibung$ $Gedenktag.bald$ $Beschreibung$\n",
        "$Gedenktag.bald.\232berschrift$ $Beschreibung$\n",
        "$Tag.$Monat$.j\201disch$ $Gru\xE1$$\n",
        "Preis $5 am $Tag$\n",
    };
    for (const auto& f : faelle) {
        EXPECT_FALSE(ty_Vorlagenprogramm::uebersetze(f)) << cp437ZuUtf8(f);
        vergleiche(cp437ZuUtf8(f), f);
    }
}

// Counts what is offered and takes nothing.
class Volle : public std::streambuf {
public:
    // Bytes offered, not bytes written: it shows how much was still rendered after the sink had
    // refused.
    std::size_t angeboten = 0;

protected:
    int overflow(int) override {
        ++angeboten;
        return traits_type::eof();
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        angeboten += std::size_t(n);
        // Taking fewer characters than offered makes the stream set its error state, which the
        // code under test has to notice.
        return 0;
    }
};

TEST_F(Tagesfolge, BeimErstenMisslungenenSchreibenIstSchluss) {
    Volle voll;
    std::ostream aus(&voll);
    ty_Datumsgruppe g(2451545);
    // A thousand years would be about ten million bytes.
    EXPECT_FALSE(schreibeTagesfolge(g, 2451545 + 365243, utf8ZuCp437("$Tag$.$Monat$.$Jahr$ $Tag.jüdisch$"), nullptr,
                                    ty_Steuerzeichen::roh, aus));
    EXPECT_GT(voll.angeboten, 0u);
    EXPECT_LT(voll.angeboten, 2u << 20);
}

}  // namespace
