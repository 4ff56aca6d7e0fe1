#include "ical/icalexport.h"

#include <libical/ical.h>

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

void fuegeAlarmHinzu(icalcomponent* ereignis, int32_t tage, const std::string& text) {
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype ausloeser{};
    ausloeser.time = icaltime_null_time();
    ausloeser.duration = icaldurationtype_null_duration();
    ausloeser.duration.is_neg = 1;
    ausloeser.duration.days = unsigned(tage);
    icalcomponent_add_property(alarm, icalproperty_new_trigger(ausloeser));
    icalcomponent_add_property(alarm, icalproperty_new_description(text.c_str()));
    icalcomponent_add_component(ereignis, alarm);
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

ty_Komponente baueEreignis(const ty_Gedenktag& e, const ty_Vorkommen& v, const std::string& uid,
                           const icaltimetype& stempel, const ty_Vorkommen* letztes) {
    ty_Komponente ereignis(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    icalcomponent* k = ereignis.get();
    const std::string titel = alsText(e.beschreibung.empty() ? gibBedeutungsName(e.bedeutung) : e.beschreibung);
    icalcomponent_add_property(k, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(k, icalproperty_new_dtstamp(stempel));
    icalcomponent_add_property(k, icalproperty_new_dtstart(alsIcalTag(v.tageszahl)));
    icalcomponent_add_property(k, icalproperty_new_dtend(alsIcalTag(v.tageszahl + 1)));
    if (letztes) {
        icalrecurrencetype regel;
        icalrecurrencetype_clear(&regel);
        regel.freq = ICAL_YEARLY_RECURRENCE;
        regel.until = alsIcalTag(letztes->tageszahl);
        icalcomponent_add_property(k, icalproperty_new_rrule(regel));
    }
    icalcomponent_add_property(k, icalproperty_new_summary(titel.c_str()));
    icalcomponent_add_property(k, icalproperty_new_description(gibBeschreibung(e, v, letztes != nullptr).c_str()));
    icalcomponent_add_property(k, icalproperty_new_categories(alsText(gibBedeutungsName(e.bedeutung)).c_str()));
    icalcomponent_add_property(k, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    fuegeEintragsfelderHinzu(k, e);
    const int32_t voraus = int32_t(uint16_t(e.vorausTage));
    if (voraus > 0) fuegeAlarmHinzu(k, voraus, titel);
    return ereignis;
}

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
    // An anniversary kept on two days (in both Adars) gets a second key for its second day.
    for (const ty_Vorkommen& v : gesammelt.vorkommen) {
        const ty_Gedenktag& e = *gesammelt.eintraege[std::size_t(v.satz)];
        ty_Eintragstage& t = tage[std::size_t(v.satz)];
        const bool serie = t.istSerie(e);
        if (serie && t.erstes != &v) continue;
        const int32_t zweiter = t.zaehleGedenkjahr(v.gedenkjahr);
        const std::string jahr = std::to_string(v.gedenkjahr) + (zweiter > 0 ? "-" + std::to_string(zweiter + 1) : "");
        const std::string uid = gibUid(kennungen.at(std::size_t(v.satz)).value(), serie ? "jaehrlich" : jahr);
        const ty_Komponente ereignis = baueEreignis(e, v, uid, stempel, serie ? t.letztes : nullptr);
        schreibeKomponente(aus, ereignis.get());
        ++zahlen.ereignisse;
        if (serie) ++zahlen.serien;
    }
    if (feste) zahlen.ereignisse += schreibeFestereignisse(aus, *feste, vonJahr, bisJahr, zeit);
    aus << text.substr(ende);
    icalmemory_free_buffer(huelle);
    return zahlen;
}
