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
#include "ical/eintragsfelder.h"
#include "ical/icaldatum.h"
#include "ical/icalfeste.h"
#include "ical/icalfreigabe.h"
#include "ical/icaltext.h"
#include "ical/icalzeile.h"
#include "ical/kennung.h"
#include "ical/vorkommen.h"
#include "memorial/eintrag.h"

namespace {

constexpr std::string_view kProdid = "-//TAGMERK//Gedenktage//DE";

// A text of the set as UTF-8; control characters, which iCalendar texts must not hold, become
// blanks.
std::string alsText(std::string_view cp437) {
    std::string ohneSteuerzeichen(cp437);
    ersetzeSteuerzeichen(ohneSteuerzeichen);
    return cp437ZuUtf8(ohneSteuerzeichen);
}

// "15. Nisan 5787" (without the year for a yearly rule), then the kind and the area.
std::string gibBeschreibung(const ty_Gedenktag& e, const ty_Vorkommen& v, bool serie) {
    // A day of one year names its month as that year does (Adar I and Adar II in a leap year).
    const auto kalender = ty_Kalenderart(gibMonatsnamenZeile(e.bereich));
    const std::string& monat = serie ? gibMonatsname(kalender, v.monat) : gibMonatsname(kalender, v.monat, v.jahr);
    std::string tag = std::to_string(v.tag) + ". " + monat;
    if (!serie) tag += " " + std::to_string(v.jahr);
    return alsText(tag) + "\n" + alsText(gibBedeutungsName(e.bedeutung) + " (" + gibBereichsName(e.bereich) + ")");
}

// The lines that every event of an entry shares: its title, and from its categories to the end of
// its reminder.
struct ty_Eintragszeilen {
    std::string titel;
    std::string schluss;
};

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
    // For an entry of several events: made with the first and dropped after the last.
    ty_Eintragszeilen zeilen;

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

// A property set from a number (a day, a count of days), whose line is made again only for
// another number.
class ty_Zahlfeld {
public:
    using ty_Setzen = void (*)(icalproperty*, int32_t);
    // `p` holds the value of `anfang`.
    ty_Zahlfeld(icalproperty* p, ty_Setzen setzen, int32_t anfang) : zeile_(p), setzen_(setzen), wert_(anfang) {}

    void setze(int32_t wert) {
        if (wert == wert_) return;
        setzen_(zeile_.get(), wert);
        zeile_.veraltet();
        wert_ = wert;
    }
    void haengeAn(std::string& text) { zeile_.haengeAn(text); }

private:
    ty_Icalzeile zeile_;
    ty_Setzen setzen_;
    int32_t wert_;
};

icaltriggertype gibAusloeser(int32_t tage) {
    icaltriggertype ausloeser{};
    ausloeser.time = icaltime_null_time();
    ausloeser.duration = icaldurationtype_null_duration();
    ausloeser.duration.is_neg = 1;
    ausloeser.duration.days = unsigned(tage);
    return ausloeser;
}

icalrecurrencetype gibJaehrlich(const icaltimetype& bis) {
    icalrecurrencetype regel;
    icalrecurrencetype_clear(&regel);
    regel.freq = ICAL_YEARLY_RECURRENCE;
    regel.until = bis;
    return regel;
}

icalproperty* fuegeHinzu(icalcomponent* k, icalproperty* p) {
    icalcomponent_add_property(k, p);
    return p;
}

// The properties of every event, set anew for each one and written line by line as libical
// writes them, each line made again only when its value changed: the same text as a fresh
// component for every event, without building, freeing and writing some sixty blocks each time.
// The components own the properties; they are not written as a whole.
class ty_Ereignisschreiber {
public:
    explicit ty_Ereignisschreiber(const icaltimetype& stempel)
        : ereignis_(icalcomponent_new(ICAL_VEVENT_COMPONENT)),
          alarm_(icalcomponent_new(ICAL_VALARM_COMPONENT)),
          uid_(fuegeHinzu(ereignis_.get(), icalproperty_new_uid(""))),
          stempel_(fuegeHinzu(ereignis_.get(), icalproperty_new_dtstamp(stempel))),
          beginn_(
              fuegeHinzu(ereignis_.get(), icalproperty_new_dtstart(icaltime_null_date())),
              [](icalproperty* p, int32_t tag) { icalproperty_set_dtstart(p, alsIcalTag(tag)); }, -1),
          ende_(
              fuegeHinzu(ereignis_.get(), icalproperty_new_dtend(icaltime_null_date())),
              [](icalproperty* p, int32_t tag) { icalproperty_set_dtend(p, alsIcalTag(tag)); }, -1),
          regel_(
              fuegeHinzu(ereignis_.get(), icalproperty_new_rrule(gibJaehrlich(icaltime_null_date()))),
              [](icalproperty* p, int32_t bis) { icalproperty_set_rrule(p, gibJaehrlich(alsIcalTag(bis))); }, -1),
          titel_(fuegeHinzu(ereignis_.get(), icalproperty_new_summary("")), icalproperty_set_summary),
          beschreibung_(fuegeHinzu(ereignis_.get(), icalproperty_new_description("")), icalproperty_set_description),
          kategorie_(fuegeHinzu(ereignis_.get(), icalproperty_new_categories("")), icalproperty_set_categories),
          frei_(fuegeHinzu(ereignis_.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT))),
          felder_(ereignis_.get()),
          aktion_(fuegeHinzu(alarm_.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY))),
          ausloeser_(
              fuegeHinzu(alarm_.get(), icalproperty_new_trigger(gibAusloeser(0))),
              [](icalproperty* p, int32_t tage) { icalproperty_set_trigger(p, gibAusloeser(tage)); }, 0),
          alarmtext_(fuegeHinzu(alarm_.get(), icalproperty_new_description("")), icalproperty_set_description) {}

    // The event of entry e on the day v; a yearly rule up to the day `letztes`. `geteilt` keeps the
    // lines of an entry of several events, made here when they are empty.
    void schreibe(std::ostream& aus, const ty_Gedenktag& e, const ty_Vorkommen& v, const std::string& uid,
                  const ty_Vorkommen* letztes, ty_Eintragszeilen* geteilt) {
        ty_Eintragszeilen& zeilen = geteilt ? *geteilt : einmalig_;
        if (!geteilt || zeilen.titel.empty()) macheEintragszeilen(e, zeilen);
        icalproperty_set_uid(uid_.get(), uid.c_str());
        uid_.veraltet();
        beginn_.setze(v.tageszahl);
        ende_.setze(v.tageszahl + 1);
        if (letztes) regel_.setze(letztes->tageszahl);
        beschreibung_.setze(gibBeschreibung(e, v, letztes != nullptr));

        text_ = "BEGIN:VEVENT\r\n";
        for (ty_Icalzeile* zeile : {&uid_, &stempel_}) zeile->haengeAn(text_);
        beginn_.haengeAn(text_);
        ende_.haengeAn(text_);
        if (letztes) regel_.haengeAn(text_);
        text_ += zeilen.titel;
        beschreibung_.haengeAn(text_);
        text_ += zeilen.schluss;
        text_ += "END:VEVENT\r\n";
        aus << text_;
    }

private:
    void macheEintragszeilen(const ty_Gedenktag& e, ty_Eintragszeilen& zeilen) {
        const std::string titel = alsText(e.beschreibung.empty() ? gibBedeutungsName(e.bedeutung) : e.beschreibung);
        const int32_t voraus = int32_t(uint16_t(e.vorausTage));
        titel_.setze(titel);
        kategorie_.setze(alsText(gibBedeutungsName(e.bedeutung)));
        felder_.setze(e);
        zeilen.titel.clear();
        titel_.haengeAn(zeilen.titel);
        zeilen.schluss.clear();
        kategorie_.haengeAn(zeilen.schluss);
        frei_.haengeAn(zeilen.schluss);
        felder_.haengeAn(zeilen.schluss);
        if (voraus <= 0) return;
        ausloeser_.setze(voraus);
        alarmtext_.setze(titel);
        zeilen.schluss += "BEGIN:VALARM\r\n";
        aktion_.haengeAn(zeilen.schluss);
        ausloeser_.haengeAn(zeilen.schluss);
        alarmtext_.haengeAn(zeilen.schluss);
        zeilen.schluss += "END:VALARM\r\n";
    }

    ty_Komponente ereignis_;
    ty_Komponente alarm_;
    ty_Icalzeile uid_;
    ty_Icalzeile stempel_;
    ty_Zahlfeld beginn_;
    ty_Zahlfeld ende_;
    ty_Zahlfeld regel_;  // up to its last day, written for a yearly rule only
    ty_Textfeld titel_;
    ty_Textfeld beschreibung_;
    ty_Textfeld kategorie_;
    ty_Icalzeile frei_;
    ty_Eintragsfelder felder_;
    ty_Icalzeile aktion_;
    ty_Zahlfeld ausloeser_;  // days ahead
    ty_Textfeld alarmtext_;
    ty_Eintragszeilen einmalig_;  // of an entry of one event
    std::string text_;
};

}  // namespace

ty_Icalexport schreibeIcal(std::ostream& aus, ty_Gedenkdatei* datei, int16_t vonJahr, int16_t bisJahr, std::time_t zeit,
                           const ty_Festauswahl* feste) {
    icalerror_set_errors_are_fatal(0);
    const ty_Gedenkvorkommen gesammelt = datei ? sammleVorkommen(*datei, vonJahr, bisJahr) : ty_Gedenkvorkommen{};

    // Each entry's days, and its key.
    std::vector<ty_Eintragstage> tage(gesammelt.eintraege.size());
    for (const ty_Vorkommen& v : gesammelt.vorkommen) tage[std::size_t(v.satz)].nimm(v);
    const std::vector<std::optional<uint64_t>> kennungen = datei ? gibKennungen(*datei)
                                                                 : std::vector<std::optional<uint64_t>>{};

    ty_Komponente kalender(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_prodid(kProdid.data()),
                                               icalproperty_new_version("2.0"), icalproperty_new_calscale("GREGORIAN"),
                                               nullptr));
    char* huelle = icalcomponent_as_ical_string_r(kalender.get());
    const std::string_view text(huelle);
    const std::size_t ende = text.rfind("END:VCALENDAR");
    aus << text.substr(0, ende);

    const icaltimetype stempel = icaltime_from_timet_with_zone(zeit, 0, icaltimezone_get_utc_timezone());
    ty_Icalexport zahlen;
    ty_Ereignisschreiber schreiber(stempel);
    // An anniversary kept on two days (in both Adars) gets a second key for its second day.
    for (const ty_Vorkommen& v : gesammelt.vorkommen) {
        const ty_Gedenktag& e = *gesammelt.eintraege[std::size_t(v.satz)];
        ty_Eintragstage& t = tage[std::size_t(v.satz)];
        const bool serie = t.istSerie(e);
        if (serie && t.erstes != &v) continue;
        const int32_t zweiter = t.zaehleGedenkjahr(v.gedenkjahr);
        const std::string jahr = std::to_string(v.gedenkjahr) + (zweiter > 0 ? "-" + std::to_string(zweiter + 1) : "");
        const std::string uid = gibUid(kennungen.at(std::size_t(v.satz)).value(), serie ? "jaehrlich" : jahr);
        const bool mehrere = !serie && t.anzahl > 1;
        schreiber.schreibe(aus, e, v, uid, serie ? t.letztes : nullptr, mehrere ? &t.zeilen : nullptr);
        if (mehrere && t.letztes == &v) t.zeilen = {};
        ++zahlen.ereignisse;
        if (serie) ++zahlen.serien;
    }
    if (feste) zahlen.ereignisse += schreibeFestereignisse(aus, *feste, vonJahr, bisJahr, zeit);
    aus << text.substr(ende);
    icalmemory_free_buffer(huelle);
    return zahlen;
}
