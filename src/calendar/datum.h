#pragma once
// One day in one calendar with the data of its year. Day, month and year live in a
// ty_Tagesangabe record; the day count between all calendars is the Julian Day Number.
#include <cstdint>
#include <memory>
#include <string>

#include "calendar/kalender.h"
#include "calendar/kirchenjahr.h"
#include "calendar/tagesangabe.h"

// Index of a calendar within a date group and of the template-variable suffixes.
enum ty_Kalenderart : int16_t {
    kaGregorianisch = 0,
    kaJuedisch = 1,
    kaIslamisch = 2,
    kaKoptisch = 3,
    kaJulianisch = 4,
};
inline constexpr int anzahlKalenderarten = 5;

// The Christian reckoning of a calendar: the Julian one for the Julian calendar, the Gregorian
// one (Julian up to the reform) for every other.
inline const ty_Kalender& gibChristlicheRechnung(ty_Kalenderart art) {
    return art == kaJulianisch ? static_cast<const ty_Kalender&>(kalJulianisch) : kalGregorianisch;
}

class ty_Datum {
public:
    virtual ~ty_Datum();
    ty_Datum(const ty_Datum&) = delete;
    ty_Datum& operator=(const ty_Datum&) = delete;

    virtual void verbindeKalender() = 0;
    // Detaches the record; a record owned by this object is destroyed.
    virtual void loeseEintrag();
    // One day back; `jahr` is the record's year (0: recurring date). False when the day did not
    // leave its month, otherwise True exactly for a month end that exists only in some years.
    virtual bool geheTagZurueck(int16_t& jahr);
    virtual bool setzeMonatsende(int16_t jahr) = 0;
    virtual void berechneTageszahl() = 0;
    virtual void berechneJahresdaten() = 0;
    virtual void berechneDatum() = 0;

    void setzeDatum(int16_t tag, int16_t monat, int16_t jahr);
    void setzeTageszahl(int32_t tageszahl);
    // The next day: within the year of the last computed day only day, month and the values of
    // the day are carried on; at a change of year everything is computed anew, so the result is
    // always that of setzeTageszahl(julianischerTag + 1).
    void geheTagVor();
    bool istGueltig() const;

    int16_t tag() const { return static_cast<int16_t>(eintrag->tag); }
    int16_t monat() const { return static_cast<int16_t>(eintrag->monat); }
    int16_t jahr() const { return static_cast<int16_t>(eintrag->jahr); }

    ty_Tagesangabe* eintrag = nullptr;
    int16_t tagImJahr = 0;
    int32_t julianischerTag = 0;

protected:
    ty_Datum() = default;
    // The two initialisations; called by the constructors of the concrete calendars.
    void initialisiere(int32_t tageszahl);
    void initialisiereMitEintrag(ty_Tagesangabe& fremderEintrag);
    // Replaces the record by a fresh one owned by this object.
    void uebernimmEintrag(int16_t tag, int16_t monat, int16_t jahr, int16_t bereich);
    // Set by berechneDatum: the first day count of the next year (or of anything else that ends
    // the stepping within the year); 0 when every step must compute anew.
    void setzeSchrittgrenze(int32_t grenze);
    // One day on within the year: julianischerTag and tagImJahr are already counted on; day,
    // month and the values of the day are to follow.
    virtual void schreiteFort() = 0;

private:
    std::unique_ptr<ty_Tagesangabe> eigenerEintrag_;
    int32_t schrittgrenze_ = 0;
    // The day count for which schrittgrenze_ was set; any other change of the date ends it.
    int32_t schrittVon_ = 0;
};

class ty_DatumJulianisch : public ty_Datum {
public:
    explicit ty_DatumJulianisch(int32_t tageszahl);
    explicit ty_DatumJulianisch(ty_Tagesangabe& eintrag);

    void verbindeKalender() override;
    bool setzeMonatsende(int16_t jahr) override;
    void berechneTageszahl() override;
    void berechneJahresdaten() override;
    void berechneDatum() override;
    void schreiteFort() override;

    // The day of a feast-relative rule in the year the object holds.
    void setzeSonntag(int16_t regel, int16_t x);
    void setzeRoemisch(int16_t n, int16_t code, int16_t jahr);

    const ty_Kalender* kalender = &kalJulianisch;
    uint8_t jahrestyp = 0;
    int16_t ostergrenze = 0;
    int16_t ostern = 0;
    int16_t kirchenjahrWoche = 0;
    int16_t wochentag = 0;
    char sonntagsbuchstabe = 'A';

protected:
    ty_DatumJulianisch() = default;

private:
    // The computus data depend only on the reckoning and the year; they are kept for the year
    // last computed, since a date mostly moves within its year.
    struct ty_Jahresdaten {
        const ty_Kalender* kalender = nullptr;
        int16_t jahr = 0;
        char sonntagsbuchstabe = 'A';
        int16_t ostergrenze = 0;
        int16_t ostern = 0;
        ty_Kirchenjahr kirchenjahr;
    };
    ty_Jahresdaten jahresdaten_;
    // The season of the church year the day lies in, from the day it was found to the day it
    // may end: a day carried on within it keeps it.
    int16_t kirchenzeit_ = 0;
    int16_t kirchenzeitVon_ = 0;
    int16_t kirchenzeitBis_ = 0;
    void setzeKirchenjahrWoche();
};

class ty_DatumGregorianisch : public ty_DatumJulianisch {
public:
    explicit ty_DatumGregorianisch(int32_t tageszahl);
    explicit ty_DatumGregorianisch(ty_Tagesangabe& eintrag);
    // Today and the time of day from the clock in use, with `sommerzeit` for that moment; the
    // clock is only read.
    static std::unique_ptr<ty_DatumGregorianisch> InitHeute();

    void verbindeKalender() override;
    bool geheTagZurueck(int16_t& jahr) override;

    // The same for this object.
    void setzeHeute();
    // The day count of today's system date from the clock in use, without the summer-time check.
    static int32_t gibHeutigeTageszahl();
    // "Morgen", "Tag" or "Abend" by `stunde`; `s` is unchanged for an hour outside 0..24.
    void gibGruss(std::string& s) const;

    int16_t stunde = 0;
    int16_t minute = 0;
    int16_t sekunde = 0;
    bool sommerzeit = false;
};
