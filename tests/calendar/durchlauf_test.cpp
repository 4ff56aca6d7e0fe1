// Every day of the whole range in every calendar: conversions round-trip, days follow each other
// without gap or repetition, days of the year and month lengths add up to the year lengths, the
// weekday advances by one, and every date passes the input checks of its calendar. The range is
// walked in chunks on several threads; each chunk starts one day early to carry the expected
// next day over the chunk boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "calendar/eingabe.h"
#include "calendar/islamisch.h"
#include "calendar/juedisch.h"
#include "calendar/koptisch.h"
#include "calendar/roemisch.h"
#include "calendar/tagesbereich.h"
#include "calendar/tagesfunktionen.h"
#include "calendar/zykluskalender.h"

namespace {

constexpr int32_t letzterTag = letzterTagDesBereichs;
// The day count of 1 January of the year 3, where the Christian walks start.
constexpr int32_t erstesJahrDrei = ersterTagDesBereichs;

struct ty_Tag {
    int16_t tag, monat, jahr;
    bool operator==(const ty_Tag&) const = default;
};

// Lies in the same namespace as ty_Tag, so that googletest finds it by argument-dependent lookup
// and prints readable dates.
std::ostream& operator<<(std::ostream& os, const ty_Tag& t) { return os << t.tag << '.' << t.monat << '.' << t.jahr; }

ty_Tag tagVon(const ty_Datum& d) { return {d.tag(), d.monat(), d.jahr()}; }

// Does not look at the end of the month; callers compare the day with the month length first. The
// casts are needed because the sum is an int, which braces would not narrow.
ty_Tag plusEins(const ty_Tag& t) { return {static_cast<int16_t>(t.tag + 1), t.monat, t.jahr}; }
ty_Tag ersterImMonat(int monat, const ty_Tag& t) { return {1, static_cast<int16_t>(monat), t.jahr}; }
ty_Tag neujahr(const ty_Tag& t) { return {1, 1, static_cast<int16_t>(t.jahr + 1)}; }

// The order matters: the month is checked only in an accepted year, and the day only in an
// accepted month.
bool bestehtEingabe(int16_t art, const ty_Tag& t) {
    return pruefeJahr(art, t.jahr).gueltig && pruefeMonat(art, t.monat, t.jahr, gibListenlaenge(art)).gueltig &&
           pruefeTag(art, t.tag, t.monat, t.jahr).gueltig;
}

// One calendar as the walk sees it. The expected next day is found by counting through the
// month lengths, independently of the conversion from the day count.
class ty_Spur {
public:
    ty_Spur(const char* name, int32_t anfang, ty_Tag ersterTag) : name(name), anfang(anfang), ersterTag(ersterTag) {}
    // Needed because the walks are deleted through pointers to this base.
    virtual ~ty_Spur() = default;
    // Returns the walk's own date object, which the next call may overwrite, so callers copy what
    // they want to keep. rundreise and eingabe may read that object and therefore have to follow a
    // setze for the same day.
    virtual const ty_Datum& setze(int32_t tageszahl) = 0;
    virtual ty_Tag naechster(const ty_Tag& t) const = 0;
    virtual int16_t jahreslaenge(int16_t jahr) const = 0;
    // The date converted back by the calendar's own functions gives the day count again.
    virtual bool rundreise(int32_t tageszahl, const ty_Tag& t) const = 0;
    virtual bool eingabe(const ty_Tag& t) const = 0;

    const char* name;
    // anfang and ersterTag name the same day, once as day count and once as date; a mismatch would
    // make the walk fail on its first day.
    int32_t anfang;
    ty_Tag ersterTag;
};

template <typename D>
class ty_SpurMit : public ty_Spur {
public:
    using ty_Spur::ty_Spur;
    const ty_Datum& setze(int32_t tageszahl) override {
        // Only the first day goes through the constructor. Later days reuse the object, so values
        // left over from the day before would show up as errors.
        if (!datum_) {
            datum_ = std::make_unique<D>(tageszahl);
        } else {
            datum_->setzeTageszahl(tageszahl);
        }
        return *datum_;
    }
    // Valid only after the first setze; before that there is no object.
    const D& datum() const { return *datum_; }

private:
    std::unique_ptr<D> datum_;
};

// Serves both Christian calendars. For the Gregorian one the date lives in greg_ and the object of
// the base class is never created, so the methods here read the date through objekt().
class ty_SpurChristlich : public ty_SpurMit<ty_DatumJulianisch> {
public:
    ty_SpurChristlich(const char* name, const ty_Kalender& kal, int16_t art, bool gregorianisch)
        : ty_SpurMit(name, erstesJahrDrei, {1, 1, 3}), kal_(kal), art_(art), gregorianisch_(gregorianisch) {}
    const ty_Datum& setze(int32_t tageszahl) override {
        if (!gregorianisch_) return ty_SpurMit::setze(tageszahl);
        if (!greg_) {
            greg_ = std::make_unique<ty_DatumGregorianisch>(tageszahl);
        } else {
            greg_->setzeTageszahl(tageszahl);
        }
        return *greg_;
    }
    ty_Tag naechster(const ty_Tag& t) const override {
        uint8_t jt = kal_.gibJahrestyp(t.jahr);
        // In the reform year 4 October is followed by 15 October.
        if (jt == jtReformjahr && t.monat == 10 && t.tag == 4) return {15, 10, t.jahr};
        // The length of October 1582 counts its 21 existing days, but its last day still bears the
        // number 31, so the length cannot serve as the limit there.
        int16_t letzter = (jt == jtReformjahr && t.monat == 10) ? 31 : gibMonatslaenge(t.monat, jt);
        if (t.tag < letzter) return plusEins(t);
        return t.monat < 12 ? ersterImMonat(t.monat + 1, t) : neujahr(t);
    }
    int16_t jahreslaenge(int16_t jahr) const override { return kal_.gibJahreslaenge(jahr); }
    bool rundreise(int32_t j, const ty_Tag& t) const override {
        const ty_DatumJulianisch& d = objekt();
        // Derived from the day count alone, with 1 for Sunday. For 2451545, 1 January 2000:
        // (2451545 + 1) % 7 + 1 = 7, a Saturday.
        int16_t wochentag = static_cast<int16_t>((j + 1) % 7 + 1);
        return d.julianischerTag == j && d.wochentag == wochentag &&
               kal_.gibTageszahl(gibTagImJahrVon(t.tag, t.monat, d.jahrestyp), t.jahr) == j;
    }
    bool eingabe(const ty_Tag& t) const override {
        if (!bestehtEingabe(art_, t)) return false;
        if (!gregorianisch_) return true;
        // The Roman form of the day and back.
        uint8_t jt = objekt().jahrestyp;
        int16_t zahl = gibRoemZahl(t.tag, t.monat, jt);
        // Each month owns three consecutive codes, starting at 3 * month - 2: January at 1,
        // February at 4. The extra leap day has a form of its own and uses the same constant as
        // number and as code.
        int16_t code = zahl == roemBisSextum
                           ? roemBisSextum
                           : static_cast<int16_t>(3 * gibRoemMonat(t.tag, t.monat) - 2 + gibRoemBezug(t.tag, t.monat));
        // Days after the Ides are counted towards the Kalends of the next month, so the month in
        // the code can differ from t.monat; the way back must return the real one.
        bool zurueck = gibRoemTagAusCode(zahl, code, jt) == t.tag && gibRoemMonatAusCode(zahl, code) == t.monat;
        // In the reform year only the conversion there and back is required, not the check of the
        // Roman input.
        return zurueck && (jt == jtReformjahr || bestehtEingabe(eaRoemisch, {zahl, code, t.jahr}));
    }

private:
    const ty_DatumJulianisch& objekt() const {
        return gregorianisch_ ? static_cast<const ty_DatumJulianisch&>(*greg_) : datum();
    }
    // Only a reference: the calendar has to outlive the walk, as the global calendars passed in
    // alleSpuren do.
    const ty_Kalender& kal_;
    int16_t art_;
    bool gregorianisch_;
    std::unique_ptr<ty_DatumGregorianisch> greg_;
};

class ty_SpurJuedisch : public ty_SpurMit<ty_DatumJuedisch> {
public:
    // Starts at the new year of 3763, in the autumn before 1 January 3, so that the walk begins
    // with a complete Jewish year.
    ty_SpurJuedisch() : ty_SpurMit("Jewish", gibRoschHaschanah(3763), {1, 1, 3763}) {}
    ty_Tag naechster(const ty_Tag& t) const override {
        // No month is shorter than 29 days, so the length is looked up only for the last days of a
        // month.
        if (t.tag < 29 || t.tag < gibJuedMonatslaenge(t.monat, t.jahr)) return plusEins(t);
        // Month 13 is inserted between 6 and 7 in leap years, and the year ends with month 12.
        // Numeric order therefore does not give the order of the months.
        switch (t.monat) {
            case 6: return ersterImMonat(istJuedSchaltjahr(t.jahr) ? 13 : 7, t);
            case 13: return ersterImMonat(7, t);
            case 12: return neujahr(t);
            default: return ersterImMonat(t.monat + 1, t);
        }
    }
    int16_t jahreslaenge(int16_t jahr) const override { return gibJuedJahreslaenge(jahr); }
    bool rundreise(int32_t j, const ty_Tag& t) const override {
        return gibJuedTageszahl(gibJuedTagImJahr(t.tag, t.monat, t.jahr), t.jahr) == j;
    }
    // The input admits every day from 1 January 3 on, up to 13760, and refuses the days of
    // 3763 before it.
    bool eingabe(const ty_Tag& t) const override {
        const bool imBereich = gibJuedTageszahl(gibJuedTagImJahr(t.tag, t.monat, t.jahr), t.jahr) >= erstesJahrDrei;
        // Comparing with imBereich makes a wrongly accepted day fail just like a wrongly refused
        // one.
        return bestehtEingabe(eaJuedisch, t) == imBereich;
    }
};

class ty_SpurIslamisch : public ty_SpurMit<ty_DatumIslamisch> {
public:
    ty_SpurIslamisch() : ty_SpurMit("Islamic", zyklusIslamisch.epoche, {1, 1, 1}) {}
    ty_Tag naechster(const ty_Tag& t) const override {
        // Odd months have 30 days and even ones 29, together 354. A leap year lengthens month 12
        // to 30 and reaches 355.
        int16_t laenge = t.monat % 2 == 1 ? 30 : 29;
        if (t.monat == 12 && zyklusIslamisch.istSchaltjahr(t.jahr)) laenge = 30;
        if (t.tag < laenge) return plusEins(t);
        return t.monat < 12 ? ersterImMonat(t.monat + 1, t) : neujahr(t);
    }
    int16_t jahreslaenge(int16_t jahr) const override { return zyklusIslamisch.istSchaltjahr(jahr) ? 355 : 354; }
    bool rundreise(int32_t j, const ty_Tag& t) const override {
        // The day of the year needs no year here, because the leap day is the last day of its
        // year. The Coptic calendar below works the same way.
        return zyklusIslamisch.gibTageszahl(gibIslamTagImJahr(t.tag, t.monat), t.jahr) == j;
    }
    bool eingabe(const ty_Tag& t) const override { return bestehtEingabe(eaIslamisch, t); }
};

class ty_SpurKoptisch : public ty_SpurMit<ty_DatumKoptisch> {
public:
    ty_SpurKoptisch() : ty_SpurMit("Coptic", zyklusKoptisch.epoche, {1, 1, 1}) {}
    ty_Tag naechster(const ty_Tag& t) const override {
        // Twelve months of 30 days leave 5 days for month 13, or 6 in a leap year.
        int16_t laenge = t.monat <= 12 ? 30 : (zyklusKoptisch.istSchaltjahr(t.jahr) ? 6 : 5);
        if (t.tag < laenge) return plusEins(t);
        return t.monat < 13 ? ersterImMonat(t.monat + 1, t) : neujahr(t);
    }
    int16_t jahreslaenge(int16_t jahr) const override { return zyklusKoptisch.istSchaltjahr(jahr) ? 366 : 365; }
    bool rundreise(int32_t j, const ty_Tag& t) const override {
        return zyklusKoptisch.gibTageszahl(gibKoptTagImJahr(t.tag, t.monat), t.jahr) == j;
    }
    bool eingabe(const ty_Tag& t) const override { return bestehtEingabe(eaKoptisch, t); }
};

std::vector<std::unique_ptr<ty_Spur>> alleSpuren() {
    // Each call builds new walks, so threads never share a date object.
    std::vector<std::unique_ptr<ty_Spur>> spuren;
    spuren.push_back(std::make_unique<ty_SpurChristlich>("Gregorian", kalGregorianisch, eaGregorianisch, true));
    spuren.push_back(std::make_unique<ty_SpurChristlich>("Julian", kalJulianisch, eaJulianisch, false));
    spuren.push_back(std::make_unique<ty_SpurJuedisch>());
    spuren.push_back(std::make_unique<ty_SpurIslamisch>());
    spuren.push_back(std::make_unique<ty_SpurKoptisch>());
    return spuren;
}

// Walks one calendar over the days von..bis; a few failures end the chunk.
void laufe(ty_Spur& spur, int32_t von, int32_t bis) {
    int fehler = 0;
    auto pruefe = [&](bool gut, const char* was, int32_t j, const ty_Tag& t) {
        if (gut) return;
        ++fehler;
        ADD_FAILURE() << spur.name << ": " << was << " at JDN " << j << " (" << t << ")";
    };
    // Holds for a walk that begins on the calendar's first day. vorigerTagImJahr = 0 then means
    // that there is no day before, and the day-of-the-year check is skipped once.
    ty_Tag erwartet = spur.ersterTag;
    int16_t vorigerTagImJahr = 0;
    if (von > spur.anfang) {
        const ty_Datum& vortag = spur.setze(von - 1);
        erwartet = spur.naechster(tagVon(vortag));
        vorigerTagImJahr = vortag.tagImJahr;
    } else {
        // A chunk that begins before the calendar does is shortened to the calendar's first day.
        von = spur.anfang;
    }
    for (int32_t j = von; j <= bis && fehler < 10; ++j) {
        const ty_Datum& d = spur.setze(j);
        ty_Tag t = tagVon(d);
        pruefe(t == erwartet, "date", j, t);
        pruefe(spur.rundreise(j, t), "round trip", j, t);
        if (vorigerTagImJahr != 0) {
            // On day 1 the day before must have been the last of its year: 1 January 2001 has to
            // follow day 366.
            bool folgt = d.tagImJahr == 1 ? vorigerTagImJahr == spur.jahreslaenge(t.jahr - 1)
                                          : d.tagImJahr == vorigerTagImJahr + 1;
            pruefe(folgt, "day of the year", j, t);
        }
        vorigerTagImJahr = d.tagImJahr;
        pruefe(spur.eingabe(t), "input check", j, t);
        // Continues from the date actually found, not from the expected one, so a single wrong
        // date is not reported again for all later days.
        erwartet = spur.naechster(t);
    }
}

}  // namespace

TEST(Durchlauf, JederTagInAllenKalendern) {
    // The Jewish walk begins before 1 January 3, so the smaller of the two starts is needed for
    // the chunks to cover it.
    const int32_t anfang = std::min(erstesJahrDrei, gibRoschHaschanah(3763));
    // hardware_concurrency may return 0 when the number is unknown; the lower bound keeps the
    // division below valid.
    const int abschnitte = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 12u));
    // Rounded up so that the chunks reach the last day. Ten days in 3 chunks give 9 / 3 + 1 = 4,
    // hence chunks of 4, 4 and 2 days, the last one cut by the min below.
    const int32_t laenge = (letzterTag - anfang) / abschnitte + 1;
    std::vector<std::thread> arbeiter;
    for (int a = 0; a < abschnitte; ++a) {
        int32_t von = anfang + a * laenge;
        int32_t bis = std::min(letzterTag, von + laenge - 1);
        // von and bis are captured by value, because these loop variables may be gone before the
        // thread reads them.
        arbeiter.emplace_back([von, bis] {
            for (auto& spur : alleSpuren()) {
                // Skips calendars that begin only after this chunk.
                if (bis >= spur->anfang) laufe(*spur, von, bis);
            }
        });
    }
    // Destroying a thread that has not been joined would terminate the program.
    for (auto& t : arbeiter) t.join();
}

TEST(Durchlauf, EndetAm31Dezember9999) {
    ty_DatumGregorianisch greg(letzterTag);
    EXPECT_EQ(tagVon(greg), (ty_Tag{31, 12, 9999}));
    EXPECT_EQ(greg.tagImJahr, 365);
    EXPECT_EQ(greg.wochentag, 6);  // a Friday
    // The date object itself must also count on correctly past the end of the range, into a
    // five-digit year.
    ty_DatumGregorianisch danach(letzterTag + 1);
    EXPECT_EQ(tagVon(danach), (ty_Tag{1, 1, 10000}));
}

// Month lengths add up to the year length in every year of every calendar.
TEST(Durchlauf, MonatslaengenErgebenJahreslaenge) {
    for (int16_t y = 1; y <= letztesJahrDesBereichs; ++y) {
        for (const ty_Kalender* kal :
             {static_cast<const ty_Kalender*>(&kalGregorianisch), static_cast<const ty_Kalender*>(&kalJulianisch)}) {
            uint8_t t = kal->gibJahrestyp(y);
            int summe = 0;
            for (int16_t m = 1; m <= 12; ++m) {
                // Compared before the month is added: the days before month m are the sum of
                // months 1 to m - 1.
                ASSERT_EQ(gibTageVorMonat(m, t), summe) << y << "/" << m;
                summe += gibMonatslaenge(m, t);
            }
            ASSERT_EQ(summe, jahreslaenge[t]) << y;
            ASSERT_EQ(gibTageVorMonat(13, t), summe) << y;
            // Checks the lengths against the distance between two New Year's days, so the
            // conversion to day counts has to agree with the tables. The last pass also asks for
            // the year after the range.
            ASSERT_EQ(kal->gibTageszahl(1, y + 1) - kal->gibTageszahl(1, y), summe) << y;
        }
        // The Jewish year running on 1 January of y: for 2024 it is 5784.
        int16_t jy = y + 3760;
        int16_t laenge = gibJuedJahreslaenge(jy);
        int summe = 0;
        // Month 13 exists only in leap years and counts as 0 days otherwise.
        for (int16_t m = 1; m <= 13; ++m) summe += (m == 13 && !istJuedSchaltjahr(jy)) ? 0 : gibJuedMonatslaenge(m, jy);
        ASSERT_EQ(summe, laenge) << jy;
        // Common years have 353 to 355 days and leap years 383 to 385, so 383 separates the two
        // kinds.
        ASSERT_EQ(laenge >= 383, istJuedSchaltjahr(jy)) << jy;
    }
}
