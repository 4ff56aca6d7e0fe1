#include "ical/icalexport.h"

#include <libical/ical.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/kalendertexte.h"
#include "dos/codepage.h"
#include "ical/icaldatum.h"
#include "ical/eintragsfelder.h"
#include "ical/icalfeste.h"
#include "ical/icaltext.h"
#include "ical/kennung.h"
#include "ical/vorkommen.h"
#include "memorial/eintrag.h"

namespace {

struct ty_Freigabe {
    void operator()(icalcomponent* k) const { icalcomponent_free(k); }
};
using ty_Komponente = std::unique_ptr<icalcomponent, ty_Freigabe>;

constexpr std::string_view kProdid = "-//TAGMERK//Gedenktage//DE";

// Writes what libical made of a component and releases its text.
void schreibeKomponente(std::ostream& aus, icalcomponent* k) {
    char* text = icalcomponent_as_ical_string_r(k);
    aus << text;
    icalmemory_free_buffer(text);
}

// A text of the set as UTF-8; control characters, which iCalendar texts must not hold, become
// blanks.
std::string alsText(std::string_view cp437) {
    std::string ohneSteuerzeichen(cp437);
    ersetzeSteuerzeichen(ohneSteuerzeichen);
    return cp437ZuUtf8(ohneSteuerzeichen);
}

icaltimetype alsIcalTag(int32_t tageszahl) {
    const ty_Icaldatum d = gibIcaldatum(tageszahl);
    icaltimetype t = icaltime_null_date();
    t.year = d.jahr;
    t.month = d.monat;
    t.day = d.tag;
    return t;
}

// "15. Nisan 5787" (without the year for a yearly rule), then the kind and the area.
std::string gibBeschreibung(const ty_Gedenktag& e, const ty_Vorkommen& v, bool serie) {
    std::string tag = std::to_string(v.tag) + ". " + gibMonatsname(gibMonatsnamenZeile(e.bereich), v.monat);
    if (!serie) tag += " " + std::to_string(v.jahr);
    return alsText(tag) + "\n" + alsText(gibBedeutungsName(e.bedeutung) + " (" + gibBereichsName(e.bereich) + ")");
}

// What the export needs of each listed entry, gathered in one pass over its days in day order:
// its first and last day, whether its days make one yearly rule, and the count of the days of
// its current anniversary.
struct ty_Eintragstage {
    const ty_Vorkommen* erstes = nullptr;
    const ty_Vorkommen* letztes = nullptr;
    int32_t anzahl = 0;
    ty_Icaldatum ersterTag;
    bool jaehrlich = true;
    // The anniversary of the last event written and how many events it had.
    int16_t gedenkjahr = 0;
    int32_t tageImGedenkjahr = 0;

    // A Gregorian entry whose days, in the calendar of the file, share day and month and follow
    // year after year becomes one yearly rule.
    void nimm(const ty_Vorkommen& v) {
        const ty_Icaldatum d = gibIcaldatum(v.tageszahl);
        if (!erstes) {
            erstes = &v;
            ersterTag = d;
        } else if (d.monat != ersterTag.monat || d.tag != ersterTag.tag || d.jahr != ersterTag.jahr + anzahl) {
            jaehrlich = false;
        }
        letztes = &v;
        ++anzahl;
    }
    bool istSerie(const ty_Gedenktag& e) const {
        return jaehrlich && anzahl >= 2 && e.bereich != brJuedisch && e.bereich != brIslamisch;
    }
    // How many events of the same anniversary came before this one. An entry's anniversaries
    // never go back from one day to a later one, so its days of one anniversary follow each other.
    int32_t zaehleGedenkjahr(int16_t jahr) {
        if (tageImGedenkjahr == 0 || jahr != gedenkjahr) {
            gedenkjahr = jahr;
            tageImGedenkjahr = 0;
        }
        return tageImGedenkjahr++;
    }
};

// A text property and the value last given to it: a value as it stands is not set again, which
// spares libical a new value for every event.
class ty_Textfeld {
public:
    using ty_Setzen = void (*)(icalproperty*, const char*);
    ty_Textfeld(icalproperty* p, ty_Setzen setzen) : p_(p), setzen_(setzen) { setzen_(p_, ""); }

    icalproperty* get() const { return p_; }
    void setze(const std::string& wert) {
        if (wert == wert_) return;
        setzen_(p_, wert.c_str());
        wert_ = wert;
    }

private:
    icalproperty* p_;
    ty_Setzen setzen_;
    std::string wert_;
};

// The reminder of an event: shown `tage` days before.
class ty_Alarm {
public:
    ty_Alarm() : alarm_(icalcomponent_new(ICAL_VALARM_COMPONENT)) {
        icalcomponent_add_property(alarm_.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY));
        ausloeser_ = icalproperty_new_trigger(gibAusloeser(0));
        icalcomponent_add_property(alarm_.get(), ausloeser_);
        icalcomponent_add_property(alarm_.get(), text_.get());
    }

    // Attaches the reminder to the event or takes it off again.
    void setze(icalcomponent* ereignis, int32_t tage, const std::string& text) {
        if (tage <= 0) {
            if (!alarm_) alarm_.reset(angehaengt_);
            if (angehaengt_) icalcomponent_remove_component(ereignis, angehaengt_);
            angehaengt_ = nullptr;
            return;
        }
        icalproperty_set_trigger(ausloeser_, gibAusloeser(tage));
        text_.setze(text);
        if (!angehaengt_) {
            angehaengt_ = alarm_.release();
            icalcomponent_add_component(ereignis, angehaengt_);
        }
    }

private:
    static icaltriggertype gibAusloeser(int32_t tage) {
        icaltriggertype ausloeser{};
        ausloeser.time = icaltime_null_time();
        ausloeser.duration = icaldurationtype_null_duration();
        ausloeser.duration.is_neg = 1;
        ausloeser.duration.days = unsigned(tage);
        return ausloeser;
    }

    ty_Komponente alarm_;                  // while it is not attached
    icalcomponent* angehaengt_ = nullptr;  // owned by the event while attached
    icalproperty* ausloeser_ = nullptr;
    ty_Textfeld text_{icalproperty_new_description(""), icalproperty_set_description};
};

// One VEVENT component, of a yearly rule or of a single day, whose properties are set anew for
// each event it writes: the same text as a fresh component, without building and freeing its
// some sixty blocks for every event.
class ty_Ereignisvorlage {
public:
    ty_Ereignisvorlage(const icaltimetype& stempel, bool serie)
        : ereignis_(icalcomponent_new(ICAL_VEVENT_COMPONENT)),
          uid_(fuegeHinzu(icalproperty_new_uid(""))),
          stempel_(fuegeHinzu(icalproperty_new_dtstamp(stempel))),
          beginn_(fuegeHinzu(icalproperty_new_dtstart(icaltime_null_date()))),
          ende_(fuegeHinzu(icalproperty_new_dtend(icaltime_null_date()))),
          regel_(serie ? fuegeHinzu(icalproperty_new_rrule(gibJaehrlich(icaltime_null_date()))) : nullptr),
          titel_(fuegeHinzu(icalproperty_new_summary("")), icalproperty_set_summary),
          beschreibung_(fuegeHinzu(icalproperty_new_description("")), icalproperty_set_description),
          kategorie_(fuegeHinzu(icalproperty_new_categories("")), icalproperty_set_categories),
          frei_(fuegeHinzu(icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT))),
          felder_(ereignis_.get()) {}

    // The event of entry e on the day v; a yearly rule up to the day `letztes`.
    void schreibe(std::ostream& aus, const ty_Gedenktag& e, const ty_Vorkommen& v, const std::string& uid,
                  const ty_Vorkommen* letztes) {
        const std::string titel = alsText(e.beschreibung.empty() ? gibBedeutungsName(e.bedeutung) : e.beschreibung);
        icalproperty_set_uid(uid_, uid.c_str());
        icalproperty_set_dtstart(beginn_, alsIcalTag(v.tageszahl));
        icalproperty_set_dtend(ende_, alsIcalTag(v.tageszahl + 1));
        if (regel_ && letztes) icalproperty_set_rrule(regel_, gibJaehrlich(alsIcalTag(letztes->tageszahl)));
        titel_.setze(titel);
        beschreibung_.setze(gibBeschreibung(e, v, regel_ != nullptr));
        kategorie_.setze(alsText(gibBedeutungsName(e.bedeutung)));
        felder_.setze(e);
        alarm_.setze(ereignis_.get(), int32_t(uint16_t(e.vorausTage)), titel);
        schreibeKomponente(aus, ereignis_.get());
    }

private:
    icalproperty* fuegeHinzu(icalproperty* p) {
        icalcomponent_add_property(ereignis_.get(), p);
        return p;
    }
    static icalrecurrencetype gibJaehrlich(const icaltimetype& bis) {
        icalrecurrencetype regel;
        icalrecurrencetype_clear(&regel);
        regel.freq = ICAL_YEARLY_RECURRENCE;
        regel.until = bis;
        return regel;
    }

    ty_Komponente ereignis_;
    icalproperty* uid_;
    icalproperty* stempel_;
    icalproperty* beginn_;
    icalproperty* ende_;
    icalproperty* regel_;  // only in the component of yearly rules
    ty_Textfeld titel_;
    ty_Textfeld beschreibung_;
    ty_Textfeld kategorie_;
    icalproperty* frei_;
    ty_Eintragsfelder felder_;
    ty_Alarm alarm_;  // last: attached to the event after its properties
};

}  // namespace

ty_Icalexport schreibeIcal(std::ostream& aus, ty_Gedenkdatei* datei, int16_t vonJahr, int16_t bisJahr,
                           std::time_t zeit, const ty_Festauswahl* feste) {
    icalerror_set_errors_are_fatal(0);
    const ty_Gedenkvorkommen gesammelt = datei ? sammleVorkommen(*datei, vonJahr, bisJahr) : ty_Gedenkvorkommen{};

    // Each entry's days, and its key.
    std::vector<ty_Eintragstage> tage(gesammelt.eintraege.size());
    for (const ty_Vorkommen& v : gesammelt.vorkommen) tage[std::size_t(v.satz)].nimm(v);
    const std::vector<std::optional<uint64_t>> kennungen = datei ? gibKennungen(*datei) : std::vector<std::optional<uint64_t>>{};

    ty_Komponente kalender(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_prodid(kProdid.data()),
                                               icalproperty_new_version("2.0"),
                                               icalproperty_new_calscale("GREGORIAN"), nullptr));
    char* huelle = icalcomponent_as_ical_string_r(kalender.get());
    const std::string_view text(huelle);
    const std::size_t ende = text.rfind("END:VCALENDAR");
    aus << text.substr(0, ende);

    const icaltimetype stempel = icaltime_from_timet_with_zone(zeit, 0, icaltimezone_get_utc_timezone());
    ty_Icalexport zahlen;
    std::array<ty_Ereignisvorlage, 2> vorlagen = {ty_Ereignisvorlage(stempel, false), ty_Ereignisvorlage(stempel, true)};
    // An anniversary kept on two days (in both Adars) gets a second key for its second day.
    for (const ty_Vorkommen& v : gesammelt.vorkommen) {
        const ty_Gedenktag& e = *gesammelt.eintraege[std::size_t(v.satz)];
        ty_Eintragstage& t = tage[std::size_t(v.satz)];
        const bool serie = t.istSerie(e);
        if (serie && t.erstes != &v) continue;
        const int32_t zweiter = t.zaehleGedenkjahr(v.gedenkjahr);
        const std::string jahr = std::to_string(v.gedenkjahr) + (zweiter > 0 ? "-" + std::to_string(zweiter + 1) : "");
        const std::string uid = gibUid(kennungen.at(std::size_t(v.satz)).value(), serie ? "jaehrlich" : jahr);
        vorlagen[serie ? 1 : 0].schreibe(aus, e, v, uid, serie ? t.letztes : nullptr);
        ++zahlen.ereignisse;
        if (serie) ++zahlen.serien;
    }
    if (feste) zahlen.ereignisse += schreibeFestereignisse(aus, *feste, vonJahr, bisJahr, zeit);
    aus << text.substr(ende);
    icalmemory_free_buffer(huelle);
    return zahlen;
}
