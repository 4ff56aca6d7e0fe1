// Memorial days on the day their set's rule keeps them: the lists of the day and the
// announcements (notice counted to the day kept, across month ends), the same from the open set
// and from the set read into memory, and the rule kept with the set.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <stdlib.h>

#include "calendar/datumsgruppe.h"
#include "dos/codepage.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"
#include "templates/gedenkbestand.h"
#include "templates/gedenkdateiquelle.h"
#include "templates/musterdatei.h"
#include "testverzeichnis.h"

namespace fs = std::filesystem;

namespace {

using R = ty_Jahrestagsregel;

const std::string kVorlage =
    "$Gedenktag.heute$g $Beschreibung$\n"
    "$Gedenktag.bald$g bald $Gedenktag.Tag$.$Gedenktag.Monat$. $Beschreibung$\n"
    "$Gedenktag.heute.jüdisch$j $Beschreibung$\n"
    "$Gedenktag.bald.jüdisch$j bald $Gedenktag.Tag$. $Gedenktag.Monat$ $Beschreibung$\n"
    "$Gedenktag.heute.islamisch$i $Beschreibung$\n"
    "$Gedenktag.bald.islamisch$i bald $Gedenktag.Tag$. $Gedenktag.Monat$ $Beschreibung$\n";

int32_t tageszahl(ty_Kalenderart art, int16_t tag, int16_t monat, int16_t jahr) {
    ty_Datumsgruppe gruppe;
    gruppe.setzeDatum(art, tag, monat, jahr);
    return gruppe.gregorianisch().julianischerTag;
}

class Jahrestage : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        fs::current_path(verzeichnis_);
        oeffne();
        fuegeEin(14, 6, "Purim", 3, brJuedisch);
        fuegeEin(5, 13, "Zweiter Adar", 0, brJuedisch);
        fuegeEin(30, 2, "Marcheschwan", 3, brJuedisch);
        fuegeEin(2, 3, "Kislev", 3, brJuedisch);
        fuegeEin(29, 2, "Schalttag", 3, brAllgemein);
        fuegeEin(30, 12, "Hiddscha", 3, brIslamisch);
    }
    void TearDown() override {
        datei_.reset();
        fs::current_path(vorher_);
    }
    void oeffne() {
        datei_ = ty_Gedenkdatei::oeffne("T.IDX", "T.INH", "T.VRS", false, antwort_);
        ASSERT_NE(datei_, nullptr);
    }

    void fuegeEin(int32_t tag, int32_t monat, const std::string& text, int32_t voraus, int16_t bereich) {
        ty_Gedenktag e(tag, monat, 0);
        e.beschreibung = utf8ZuCp437(text);
        e.vorausTage = voraus;
        e.vonJahr = 3;
        e.bisJahr = 9999;
        e.bereich = bereich;
        auto satz = gibInhaltssatz(e);
        datei_->fuegeEin(satz);
    }

    std::string rendere(ty_Gedenkquelle& quelle, int32_t tag, const std::string& vorlage = kVorlage) {
        ty_Datumsgruppe gruppe(tag);
        std::ostringstream aus;
        muster_.verarbeiteText(utf8ZuCp437(vorlage), aus, gruppe, &quelle);
        std::string text = cp437ZuUtf8(aus.str());
        return text.substr(0, text.size() - 2);  // without the closing line end
    }
    // The lists of the day from the open set; from the set read into memory they are the same.
    std::string listen(int32_t tag, const std::string& vorlage = kVorlage) {
        ty_Gedenkdateiquelle offen(*datei_);
        std::string text = rendere(offen, tag, vorlage);
        ty_Gedenkbestand bestand(*datei_);
        EXPECT_EQ(rendere(bestand, tag, vorlage), text) << "im Speicher";
        return text;
    }

    ty_Tempverzeichnis verzeichnisOrt_{"tagmerk_jahrestage"};
    const std::filesystem::path verzeichnis_ = verzeichnisOrt_.pfad();
    fs::path vorher_;
    ty_FesteAntwort antwort_{false};
    std::unique_ptr<ty_Gedenkdatei> datei_;
    ty_Musterdatei muster_;
};

struct Fall {
    R regel;
    int32_t tag;
    const char* liste;
};

// Jewish 5786: common, 29 days in Marcheschwan (1 Kislev = 21.11.2025); 5787: leap (14 Adar I
// = 21.2.2027, 14 Adar II = 23.3.2027). 2027 is a common year, 2028 a leap year.
TEST_F(Jahrestage, ListenUndAnkuendigungenJeRegel) {
    const int32_t m1449 = tageszahl(kaIslamisch, 1, 1, 1449);
    const Fall faelle[] = {
        // Adar of a common year in a leap year: in Adar II as celebrated, in Adar I as Jahrzeit.
        {R::feiern, tageszahl(kaGregorianisch, 23, 3, 2027), "j Purim\n"},
        {R::feiern, tageszahl(kaGregorianisch, 21, 2, 2027), ""},
        {R::feiern, tageszahl(kaGregorianisch, 20, 3, 2027), "j bald 14. Adar II Purim\n"},
        {R::feiern, tageszahl(kaGregorianisch, 18, 2, 2027), ""},
        {R::jahrzeit, tageszahl(kaGregorianisch, 21, 2, 2027), "j Purim\n"},
        {R::jahrzeit, tageszahl(kaGregorianisch, 23, 3, 2027), ""},
        {R::jahrzeit, tageszahl(kaGregorianisch, 18, 2, 2027), "j bald 14. Adar I Purim\n"},
        {R::jahrzeit, tageszahl(kaGregorianisch, 20, 3, 2027), ""},
        {R::jahrzeitBeide, tageszahl(kaGregorianisch, 21, 2, 2027), "j Purim\n"},
        {R::jahrzeitBeide, tageszahl(kaGregorianisch, 23, 3, 2027), "j Purim\n"},
        {R::jahrzeitBeide, tageszahl(kaGregorianisch, 20, 3, 2027), "j bald 14. Adar II Purim\n"},
        {R::genau, tageszahl(kaGregorianisch, 23, 3, 2027), ""},
        {R::genau, tageszahl(kaGregorianisch, 21, 2, 2027), "j Purim\n"},
        // Adar II in a common year.
        {R::feiern, tageszahl(kaJuedisch, 5, 6, 5786), "j Zweiter Adar\n"},
        {R::genau, tageszahl(kaJuedisch, 5, 6, 5786), ""},
        // 30 Marcheschwan on 1 Kislev; across the month end the notice counts to the day kept,
        // so 2 Kislev with 3 days is announced from 29 Marcheschwan on, not from the 28th.
        {R::feiern, tageszahl(kaGregorianisch, 21, 11, 2025), "j Marcheschwan\nj bald 2. Kislev Kislev\n"},
        {R::feiern, tageszahl(kaGregorianisch, 18, 11, 2025), "j bald 1. Kislev Marcheschwan\n"},
        {R::feiern, tageszahl(kaGregorianisch, 19, 11, 2025),
         "j bald 1. Kislev Marcheschwan\nj bald 2. Kislev Kislev\n"},
        {R::feiern, tageszahl(kaGregorianisch, 17, 11, 2025), ""},
        {R::genau, tageszahl(kaGregorianisch, 21, 11, 2025), "j bald 2. Kislev Kislev\n"},
        {R::genau, tageszahl(kaGregorianisch, 18, 11, 2025), ""},
        // In 5787 Marcheschwan has its 30th: 2 Kislev is announced from 30 Marcheschwan back.
        {R::feiern, tageszahl(kaJuedisch, 29, 2, 5787),
         "j bald 30. Marcheschwan Marcheschwan\nj bald 2. Kislev Kislev\n"},
        {R::feiern, tageszahl(kaJuedisch, 28, 2, 5787), "j bald 30. Marcheschwan Marcheschwan\n"},
        // 29 February: on 28 February in a common year, announced three days before the day kept.
        {R::feiern, tageszahl(kaGregorianisch, 28, 2, 2027), "g Schalttag\n"},
        {R::feiern, tageszahl(kaGregorianisch, 25, 2, 2027), "g bald 28.2. Schalttag\n"},
        {R::feiern, tageszahl(kaGregorianisch, 24, 2, 2027), ""},
        {R::feiern, tageszahl(kaGregorianisch, 26, 2, 2028), "g bald 29.2. Schalttag\n"},
        {R::feiern, tageszahl(kaGregorianisch, 25, 2, 2028), ""},
        {R::feiern, tageszahl(kaGregorianisch, 29, 2, 2028), "g Schalttag\n"},
        {R::genau, tageszahl(kaGregorianisch, 28, 2, 2027), ""},
        // 30 Du'l-hiddscha of a year of 354 days on 1 Muharram of the next, across the new year.
        {R::feiern, m1449, "i Hiddscha\n"},
        {R::feiern, m1449 - 3, "i bald 1. Muharram Hiddscha\n"},
        {R::feiern, m1449 - 4, ""},
        {R::genau, m1449, ""},
    };
    for (const Fall& f : faelle) {
        datei_->uebersteuereJahrestagsregel(f.regel);
        EXPECT_EQ(listen(f.tag), f.liste) << jahrestagsregelNamen()[std::size_t(f.regel)] << " am Tag " << f.tag;
    }
}

TEST_F(Jahrestage, RegelBleibtBeimSatzUndFehltAlterSatzGiltFeiern) {
    EXPECT_EQ(datei_->jahrestagsregel(), R::feiern);
    datei_->schliesse();
    EXPECT_EQ(fs::file_size("T.IDX"), 3236u + 28u);  // the default keeps the short state
    oeffne();
    datei_->setzeJahrestagsregel(R::jahrzeitBeide);
    datei_->schliesse();
    EXPECT_EQ(fs::file_size("T.IDX"), 3236u + 32u);
    oeffne();
    EXPECT_EQ(datei_->jahrestagsregel(), R::jahrzeitBeide);
    EXPECT_EQ(listen(tageszahl(kaGregorianisch, 21, 2, 2027)), "j Purim\n");
    // A rule given for one run only (the tool's --jahrestage) is not stored.
    datei_->uebersteuereJahrestagsregel(R::genau);
    datei_->schliesse();
    oeffne();
    EXPECT_EQ(datei_->jahrestagsregel(), R::jahrzeitBeide);
    // A reader opening the set directly sees the rule as well.
    ty_FesteAntwort antwort{false};
    EXPECT_EQ(ty_Gedenkdatei::oeffne("T.IDX", "T.INH", "T.VRS", true, antwort)->jahrestagsregel(), R::jahrzeitBeide);
    datei_->setzeJahrestagsregel(R::feiern);
    datei_->schliesse();
    EXPECT_EQ(fs::file_size("T.IDX"), 3236u + 28u);
    // An index without a state (a set of an older program) keeps its days as celebrated.
    fs::resize_file("T.IDX", 3236);
    oeffne();
    EXPECT_EQ(datei_->jahrestagsregel(), R::feiern);
}

}  // namespace

// Entries of one day with notices of different lengths: an announcement passes over those whose
// notice does not reach and keeps the others in chain order; the heading stands exactly above a
// list that has entries, also where the only entry is found 99 days ahead.
TEST_F(Jahrestage, AnkuendigungenNachVorlaufUndUeberschrift) {
    fuegeEin(10, 8, "Lang", 5, brAllgemein);
    fuegeEin(10, 8, "Kurz", 1, brAllgemein);
    fuegeEin(10, 8, "Auch lang", 5, brAllgemein);
    fuegeEin(20, 12, "Weit", 99, brAllgemein);
    const std::string vorlage = "$Gedenktag.bald.Überschrift$Demnächst:\n$Gedenktag.bald$- $Beschreibung$\n";
    const struct {
        int16_t tag, monat;
        const char* liste;
    } faelle[] = {
        {9, 8, "Demnächst:\n- Lang\n- Kurz\n- Auch lang\n"},
        {7, 8, "Demnächst:\n- Lang\n- Auch lang\n"},
        {4, 8, ""},
        {12, 9, "Demnächst:\n- Weit\n"},
        {11, 9, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(listen(tageszahl(kaGregorianisch, f.tag, f.monat, 2026), vorlage), f.liste)
            << f.tag << "." << f.monat;
}
