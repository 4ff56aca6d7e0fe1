/*
 * Builds one libical event per feast and streams it out as text, and recognises such events again
 * when a calendar is read in. The writer takes the years in turn and frees each component and its
 * text before the next, so memory stays small. Writer and recogniser agree only through the marker
 * name: if it changes, feasts in files exported earlier are read in as ordinary events.
 */
#include "ical/icalfeste.h"

#include <libical/ical.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "calendar/kalender.h"
#include "dos/codepage.h"
#include "ical/icaldatum.h"
#include "ical/icalfreigabe.h"
#include "ical/kennung.h"

namespace {

constexpr std::string_view kFestmarke = "X-TAGMERK-FEST";

// The key of the name, so that two feasts of one kind on one day have their own UIDs.
uint64_t gibNamenskennung(std::string_view name) {
    ty_Fnv1a h;
    h.nimm(name);
    return h.wert();
}

std::string gibUid(const ty_Fest& f) {
    const ty_Icaldatum d = gibIcaldatum(f.tageszahl);
    std::array<char, 64> text{};
    // The key is taken from the name in code page 437, not from the UTF-8 title; hashing the title
    // would change the UID of names with umlauts.
    std::snprintf(text.data(), text.size(), "%04d%02d%02d-%016llx", d.jahr, d.monat, d.tag,
                  static_cast<unsigned long long>(gibNamenskennung(f.name)));
    return "fest-" + std::string(gibFestartName(f.art)) + "-" + text.data() + std::string(uidDomaene);
}

ty_Komponente baueEreignis(const ty_Fest& f, const icaltimetype& stempel) {
    ty_Komponente ereignis(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    icalcomponent* k = ereignis.get();
    const std::string titel = cp437ZuUtf8(f.name);
    const std::string art(gibFestartName(f.art));
    // The component takes over each property added, so none is freed here.
    icalcomponent_add_property(k, icalproperty_new_uid(gibUid(f).c_str()));
    icalcomponent_add_property(k, icalproperty_new_dtstamp(stempel));
    icalcomponent_add_property(k, icalproperty_new_dtstart(alsIcalTag(f.tageszahl)));
    // DTEND is exclusive: a feast on 3 October ends on 4 October.
    icalcomponent_add_property(k, icalproperty_new_dtend(alsIcalTag(f.tageszahl + 1)));
    icalcomponent_add_property(k, icalproperty_new_summary(titel.c_str()));
    icalcomponent_add_property(k, icalproperty_new_categories(art.c_str()));
    icalcomponent_add_property(k, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    icalproperty* marke = icalproperty_new_x(art.c_str());
    // libical expects a terminated string; the view covers a whole literal, so data() is one.
    icalproperty_set_x_name(marke, kFestmarke.data());
    icalcomponent_add_property(k, marke);
    return ereignis;
}

}  // namespace

int32_t schreibeFestereignisse(std::ostream& aus, const ty_Festauswahl& auswahl, int16_t vonJahr, int16_t bisJahr,
                               std::time_t zeit) {
    const icaltimetype stempel = icaltime_from_timet_with_zone(zeit, 0, icaltimezone_get_utc_timezone());
    int32_t anzahl = 0;
    // A year at a time: the feasts of centuries are never held at once.
    for (int16_t jahr = vonJahr; jahr <= bisJahr; ++jahr) {
        const int32_t von = kalGregorianisch.gibTageszahl(1, jahr);
        // The day before the next 1 January, so leap years need no special case.
        const int32_t bis = kalGregorianisch.gibTageszahl(1, static_cast<int16_t>(jahr + 1)) - 1;
        for (const ty_Fest& f : gibFeste(von, bis, auswahl)) {
            const ty_Komponente ereignis = baueEreignis(f, stempel);
            char* text = icalcomponent_as_ical_string_r(ereignis.get());
            aus << text;
            // The _r variant hands the buffer to the caller.
            icalmemory_free_buffer(text);
            ++anzahl;
        }
    }
    return anzahl;
}

bool istFestereignis(icalcomponent* ereignis) {
    for (icalproperty* p = icalcomponent_get_first_property(ereignis, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(ereignis, ICAL_X_PROPERTY)) {
        const char* name = icalproperty_get_x_name(p);
        // The name alone decides; the kind held as value is not looked at.
        if (name && std::string_view(name) == kFestmarke) return true;
    }
    return false;
}
