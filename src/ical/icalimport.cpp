#include "ical/icalimport.h"

#include <libical/ical.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "calendar/datum.h"
#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "ical/eintragsfelder.h"
#include "ical/icaldatum.h"
#include "ical/icalfeste.h"
#include "ical/icalfreigabe.h"
#include "ical/icaltext.h"
#include "ical/kennung.h"
#include "memorial/gedenkdatei.h"

namespace {

// Components inside components (a calendar, an event, an alarm) go no deeper than this.
constexpr std::size_t kHoechsteTiefe = 8;
constexpr int32_t kHoechsteVorausTage = 99;
constexpr int32_t kSekundenJeTag = 86400;

// Hands libical's parser the text piece by piece, each piece ending at a line end where one lies
// within the requested size; no byte is looked at twice, so even a huge line is read in linear
// time.
struct ty_Zeilenquelle {
    const char* stelle;
    const char* ende;
};

char* liesStueck(char* puffer, std::size_t groesse, void* daten) {
    auto& quelle = *static_cast<ty_Zeilenquelle*>(daten);
    if (quelle.stelle >= quelle.ende || groesse < 2) return nullptr;
    std::size_t n = std::min<std::size_t>(groesse - 1, std::size_t(quelle.ende - quelle.stelle));
    if (const void* zeilenende = std::memchr(quelle.stelle, '\n', n))
        n = std::size_t(static_cast<const char*>(zeilenende) - quelle.stelle) + 1;
    std::memcpy(puffer, quelle.stelle, n);
    puffer[n] = '\0';
    quelle.stelle += n;
    return puffer;
}

char gross(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// The name behind "BEGIN:" or "END:" in upper case; empty for any other line.
std::string gibKomponentenname(std::string_view zeile, std::string_view kopf) {
    if (zeile.size() < kopf.size()) return {};
    for (std::size_t i = 0; i < kopf.size(); ++i)
        if (gross(zeile[i]) != kopf[i]) return {};
    std::string name;
    for (char c : zeile.substr(kopf.size()))
        if (c != ' ' && c != '\t' && c != '\r') name += gross(c);
    return name.empty() ? std::string("?") : name;
}

std::string dieDatei(std::string_view name) { return "Die Datei " + std::string(name); }

// --- one event

enum class ty_Ausgang : uint8_t { eintrag, mitUhrzeit, andereRegel, mehrtaegig, fehlerhaft, fest };

struct ty_Bewertung {
    ty_Ausgang ausgang = ty_Ausgang::fehlerhaft;
    ty_Gedenktag eintrag;
    bool gekuerzt = false;
    // The entry came whole from the X-TAGMERK- properties: its other events are the same entry.
    bool ausFeldern = false;
};

// libical drops a value it cannot read and leaves a note in its place; a note on the properties
// that decide the days means the event cannot be taken as it was meant.
bool hatLesefehler(icalcomponent* ereignis) {
    static constexpr std::array<const char*, 8> wichtige{"DTSTART", "DTEND",  "DURATION", "RRULE",
                                                         "RDATE",   "EXDATE", "EXRULE",   "RECURRENCE-ID"};
    for (icalproperty* p = icalcomponent_get_first_property(ereignis, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(ereignis, ICAL_XLICERROR_PROPERTY)) {
        const char* text = icalproperty_get_xlicerror(p);
        if (!text) return true;
        for (const char* name : wichtige)
            if (std::strstr(text, name)) return true;
    }
    return false;
}

bool hat(icalcomponent* ereignis, icalproperty_kind art) {
    return icalcomponent_get_first_property(ereignis, art) != nullptr;
}

int32_t anzahl(icalcomponent* ereignis, icalproperty_kind art) {
    int32_t n = 0;
    for (icalproperty* p = icalcomponent_get_first_property(ereignis, art); p;
         p = icalcomponent_get_next_property(ereignis, art))
        ++n;
    return n;
}

ty_Icaldatum alsDatum(const icaltimetype& t) { return {t.year, t.month, t.day}; }

// More than the one day of an all-day event, by its end or its duration.
bool istMehrtaegig(icalcomponent* ereignis, const ty_Icaldatum& start) {
    if (icalproperty* p = icalcomponent_get_first_property(ereignis, ICAL_DTEND_PROPERTY)) {
        const icaltimetype ende = icalproperty_get_dtend(p);
        int32_t tage = gibTageszahl(alsDatum(ende)) - gibTageszahl(start);
        if (!ende.is_date && (ende.hour || ende.minute || ende.second)) ++tage;
        if (tage > 1) return true;
    }
    if (icalproperty* p = icalcomponent_get_first_property(ereignis, ICAL_DURATION_PROPERTY))
        return icaldurationtype_as_int(icalproperty_get_duration(p)) > kSekundenJeTag;
    return false;
}

bool istLeer(const short* liste) { return liste[0] == ICAL_RECURRENCE_ARRAY_MAX; }
// Empty, or exactly the one given value.
bool istLeerOder(const short* liste, int32_t wert) {
    return istLeer(liste) || (liste[0] == wert && liste[1] == ICAL_RECURRENCE_ARRAY_MAX);
}

// Every year on the day and month of the start, nothing more.
bool istJaehrlicheRegel(const icalrecurrencetype& r, const ty_Icaldatum& start) {
    if (r.freq != ICAL_YEARLY_RECURRENCE || r.interval > 1) return false;
    if (r.rscale && std::strcmp(r.rscale, "GREGORIAN") != 0) return false;
    return istLeer(r.by_second) && istLeer(r.by_minute) && istLeer(r.by_hour) && istLeer(r.by_day) &&
           istLeer(r.by_year_day) && istLeer(r.by_week_no) && istLeer(r.by_set_pos) &&
           istLeerOder(r.by_month, start.monat) && istLeerOder(r.by_month_day, start.tag);
}

// The year of the rule's last day: up to UNTIL, or COUNT days (years without the day, such as
// those without 29 February, have none), or the last year of the range. 0 when the rule ends before its first day.
int32_t gibLetztesJahr(const icalrecurrencetype& r, const ty_Icaldatum& start) {
    if (!icaltime_is_null_time(r.until)) {
        int32_t jahr = r.until.year;
        if (start.monat > r.until.month || (start.monat == r.until.month && start.tag > r.until.day)) --jahr;
        return jahr < start.jahr ? 0 : std::min(jahr, letztesJahrDesBereichs);
    }
    if (r.count > 0) {
        int32_t tage = 0;
        for (int32_t jahr = start.jahr; jahr <= letztesJahrDesBereichs; ++jahr)
            if (istGueltig({jahr, start.monat, start.tag}) && ++tage == r.count) return jahr;
    }
    return letztesJahrDesBereichs;
}

// The longest of the alarms before the start, in whole days begun.
int32_t gibVorausTage(icalcomponent* ereignis, const ty_Icaldatum& start) {
    int64_t tage = 0;
    for (icalcomponent* alarm = icalcomponent_get_first_component(ereignis, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(ereignis, ICAL_VALARM_COMPONENT)) {
        icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!p) continue;
        const icaltriggertype ausloeser = icalproperty_get_trigger(p);
        int64_t vorher = 0;
        if (!icaltime_is_null_time(ausloeser.time)) {
            const icaltimetype& t = ausloeser.time;
            vorher = int64_t(gibTageszahl(start) - gibTageszahl(alsDatum(t))) * kSekundenJeTag -
                     (t.hour * 3600 + t.minute * 60 + t.second);
        } else {
            vorher = -int64_t(icaldurationtype_as_int(ausloeser.duration));
            icalparameter* bezug = icalproperty_get_first_parameter(p, ICAL_RELATED_PARAMETER);
            if (bezug && icalparameter_get_related(bezug) == ICAL_RELATED_END) vorher -= kSekundenJeTag;
        }
        if (vorher > 0) tage = std::max(tage, (vorher + kSekundenJeTag - 1) / kSekundenJeTag);
    }
    return int32_t(std::min<int64_t>(tage, kHoechsteVorausTage));
}

std::string_view ohneRand(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The kind named by the first of the comma-separated categories that names one, or -1.
int16_t suchBedeutung(std::string_view kategorien) {
    while (true) {
        const std::size_t komma = kategorien.find(',');
        const std::string_view kategorie = ohneRand(kategorien.substr(0, komma));
        for (int16_t b = 0; b < anzahlBedeutungen; ++b)
            if (kategorie == cp437ZuUtf8(gibBedeutungsName(b))) return b;
        if (komma == std::string_view::npos) return -1;
        kategorien.remove_prefix(komma + 1);
    }
}

// The kind whose name is one of the categories (as an export writes it), else a personal day.
int16_t gibBedeutung(icalcomponent* ereignis) {
    for (icalproperty* p = icalcomponent_get_first_property(ereignis, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(ereignis, ICAL_CATEGORIES_PROPERTY)) {
        const char* wert = icalproperty_get_categories(p);
        if (const int16_t b = suchBedeutung(wert ? wert : ""); b >= 0) return b;
    }
    return bdPersoenlich;
}

// The summary in code page 437 on one line, cut to the length of a description.
std::string gibTitel(icalcomponent* ereignis, bool& gekuerzt) {
    const char* summary = icalcomponent_get_summary(ereignis);
    std::string text = utf8ZuCp437(summary ? summary : "");
    ersetzeSteuerzeichen(text);
    text = std::string(ohneRand(text));
    gekuerzt = text.size() > beschreibungsLaenge;
    if (gekuerzt) text.resize(beschreibungsLaenge);
    return text;
}

ty_Bewertung bewerte(icalcomponent* ereignis) {
    ty_Bewertung b;
    if (istFestereignis(ereignis)) {
        b.ausgang = ty_Ausgang::fest;
        return b;
    }
    if (hat(ereignis, ICAL_RECURRENCEID_PROPERTY)) {
        b.ausgang = ty_Ausgang::andereRegel;
        return b;
    }
    icalproperty* anfang = icalcomponent_get_first_property(ereignis, ICAL_DTSTART_PROPERTY);
    if (hatLesefehler(ereignis) || !anfang) return b;
    const icaltimetype t = icalproperty_get_dtstart(anfang);
    if (!t.is_date) {
        b.ausgang = icaltime_is_null_time(t) ? ty_Ausgang::fehlerhaft : ty_Ausgang::mitUhrzeit;
        return b;
    }
    const ty_Icaldatum start = alsDatum(t);
    if (!istGueltig(start) || start.jahr < erstesJahrDesBereichs || start.jahr > letztesJahrDesBereichs) return b;
    // An event of an export is one day of the entry its properties carry.
    switch (liesEintragsfelder(ereignis, b.eintrag, b.gekuerzt)) {
        case ty_Feldstand::vollstaendig:
            b.ausgang = ty_Ausgang::eintrag;
            b.ausFeldern = true;
            return b;
        case ty_Feldstand::fehlerhaft: return b;
        case ty_Feldstand::keine: break;
    }
    if (istMehrtaegig(ereignis, start)) {
        b.ausgang = ty_Ausgang::mehrtaegig;
        return b;
    }
    if (hat(ereignis, ICAL_RDATE_PROPERTY) || hat(ereignis, ICAL_EXDATE_PROPERTY) ||
        hat(ereignis, ICAL_EXRULE_PROPERTY) || anzahl(ereignis, ICAL_RRULE_PROPERTY) > 1) {
        b.ausgang = ty_Ausgang::andereRegel;
        return b;
    }

    ty_Gedenktag& e = b.eintrag;
    if (icalproperty* p = icalcomponent_get_first_property(ereignis, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype regel = icalproperty_get_rrule(p);
        if (!istJaehrlicheRegel(regel, start)) {
            b.ausgang = ty_Ausgang::andereRegel;
            return b;
        }
        e.tag = start.tag;
        e.monat = start.monat;
        e.vonJahr = start.jahr;
        e.bisJahr = gibLetztesJahr(regel, start);
        if (e.bisJahr == 0) return b;
    } else {
        // A single day in the system's calendar, which is Julian before the reform.
        const ty_DatumGregorianisch tag(gibTageszahl(start));
        if (tag.jahr() < erstesJahrDesBereichs || tag.jahr() > letztesJahrDesBereichs) return b;
        e.tag = tag.tag();
        e.monat = tag.monat();
        e.vonJahr = e.bisJahr = tag.jahr();
    }
    e.beschreibung = gibTitel(ereignis, b.gekuerzt);
    e.vorausTage = gibVorausTage(ereignis, start);
    e.bedeutung = gibBedeutung(ereignis);
    e.bereich = brAllgemein;
    b.ausgang = ty_Ausgang::eintrag;
    return b;
}

std::optional<uint64_t> gibKennungDerUid(icalcomponent* ereignis) {
    const char* uid = icalcomponent_get_uid(ereignis);
    return uid ? liesKennung(uid) : std::nullopt;
}

// The entries taken so far that came whole from an export's properties, by key and record.
using ty_Gesehene = std::set<std::pair<std::optional<uint64_t>, ty_Eintragsdaten>>;

void nimmAuf(ty_Icalimport& ergebnis, ty_Gesehene& gesehen, icalcomponent* komponente) {
    const icalcomponent_kind art = icalcomponent_isa(komponente);
    if (art == ICAL_VTIMEZONE_COMPONENT) return;
    if (art != ICAL_VEVENT_COMPONENT) {
        ++ergebnis.andereArt;
        return;
    }
    const ty_Bewertung b = bewerte(komponente);
    switch (b.ausgang) {
        case ty_Ausgang::eintrag: {
            const std::optional<uint64_t> kennung = gibKennungDerUid(komponente);
            const ty_Eintragsdaten daten = gibDatensatz(b.eintrag);
            if (b.ausFeldern && !gesehen.emplace(kennung, daten).second) break;
            ergebnis.eintraege.push_back(daten);
            ergebnis.kennungen.push_back(kennung);
            if (b.gekuerzt) ++ergebnis.gekuerzt;
            break;
        }
        case ty_Ausgang::mitUhrzeit: ++ergebnis.mitUhrzeit; break;
        case ty_Ausgang::andereRegel: ++ergebnis.andereRegel; break;
        case ty_Ausgang::mehrtaegig: ++ergebnis.mehrtaegig; break;
        case ty_Ausgang::fehlerhaft: ++ergebnis.fehlerhaft; break;
        case ty_Ausgang::fest: ++ergebnis.feste; break;
    }
}

std::string mitZahl(int32_t n, std::string_view einzahl, std::string_view mehrzahl) {
    return std::to_string(n) + " " + std::string(n == 1 ? einzahl : mehrzahl);
}

}  // namespace

// The calendars of the text are walked line by line (libical joins folded lines); every
// component directly inside a calendar is parsed by libical on its own and released at once, so
// that memory stays small however many events the file holds.
std::optional<ty_Icalimport> liesIcal(std::string_view text, std::string_view name, std::string& meldung) {
    icalerror_set_errors_are_fatal(0);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Lines that end with CR alone (old Mac files) are read as if they ended with CR LF.
    std::string mitZeilenenden;
    if (text.find('\n') == std::string_view::npos && text.find('\r') != std::string_view::npos) {
        mitZeilenenden.reserve(text.size() * 2);
        for (const char c : text) {
            mitZeilenenden += c;
            if (c == '\r') mitZeilenenden += '\n';
        }
        text = mitZeilenenden;
    }
    ty_Zeilenquelle quelle{text.data(), text.data() + text.size()};
    std::unique_ptr<icalparser, ty_Icalfreigabe> parser(icalparser_new());
    icalparser_set_gen_data(parser.get(), &quelle);

    ty_Icalimport ergebnis;
    ty_Gesehene gesehen;
    std::vector<std::string> offen;
    bool kalenderGesehen = false;
    int32_t zeilennummer = 0;
    while (true) {
        const std::unique_ptr<char, ty_Icalfreigabe> roh(icalparser_get_line(parser.get(), liesStueck));
        if (!roh) break;
        char* zeile = roh.get();
        // The parser's first answer is an empty line of its own, before it has read anything.
        if (zeilennummer++ == 0 && *zeile == '\0') zeilennummer = 0;
        const std::string anfang = gibKomponentenname(zeile, "BEGIN:");
        const std::string ende = gibKomponentenname(zeile, "END:");
        const std::string_view inhalt = ohneRand(std::string_view(zeile));

        if (offen.empty()) {
            if (anfang == "VCALENDAR") {
                offen.push_back(anfang);
                kalenderGesehen = true;
            } else if (!kalenderGesehen && !inhalt.empty() && inhalt != "\r") {
                meldung = dieDatei(name) + " ist keine iCalendar-Datei: sie beginnt nicht mit BEGIN:VCALENDAR.";
                return std::nullopt;
            }
            continue;
        }
        if (!anfang.empty()) {
            if (offen.size() >= kHoechsteTiefe) {
                meldung = dieDatei(name) + " ist beschädigt: in Zeile "_cp + std::to_string(zeilennummer) +
                          " sind die Einträge zu tief geschachtelt."_cp;
                return std::nullopt;
            }
            offen.push_back(anfang);
        }
        if (!ende.empty() && ende != offen.back()) {
            meldung = dieDatei(name) + " ist beschädigt: END:"_cp + ende + " in Zeile " + std::to_string(zeilennummer) +
                      " schließt nicht BEGIN:"_cp + offen.back() + ".";
            return std::nullopt;
        }
        // Lines of the calendar itself (VERSION, PRODID, ...) are not needed.
        if (offen.size() >= 2) {
            ty_Komponente fertig(icalparser_add_line(parser.get(), zeile));
            if (!ende.empty() && offen.size() == 2) {
                if (fertig) nimmAuf(ergebnis, gesehen, fertig.get());
                else {
                    ++ergebnis.fehlerhaft;
                    ty_Komponente rest(icalparser_clean(parser.get()));
                }
            }
        }
        if (!ende.empty()) offen.pop_back();
    }
    if (!kalenderGesehen) {
        meldung = dieDatei(name) + " ist keine iCalendar-Datei: sie beginnt nicht mit BEGIN:VCALENDAR.";
        return std::nullopt;
    }
    if (!offen.empty()) {
        meldung = dieDatei(name) + " ist unvollständig: END:"_cp + offen.back() + " fehlt.";
        return std::nullopt;
    }
    return ergebnis;
}

std::optional<ty_Icalimport> liesIcalDatei(std::string_view name, std::string& meldung) {
    const std::filesystem::path pfad = loeseDateiname(name);
    std::error_code fehler;
    if (std::filesystem::is_regular_file(pfad, fehler) &&
        std::filesystem::file_size(pfad, fehler) > kIcalHoechstgroesse && !fehler) {
        meldung = dieDatei(name) + " ist zu groß für einen Kalender mit Gedenktagen (mehr als 64 MB)."_cp;
        return std::nullopt;
    }
    // A pipe or a device in the file's place is refused rather than waited for.
    uint16_t lesefehler = 0;
    const std::optional<std::string> text = liesGanzeDatei(pfad, kIcalHoechstgroesse, lesefehler);
    if (!text) {
        const bool fehlt = lesefehler == 2 || lesefehler == 3;
        meldung = dieDatei(name) + (fehlt ? " existiert nicht." : " kann nicht gelesen werden.");
        return std::nullopt;
    }
    return liesIcal(*text, name, meldung);
}

void fuegeIcalEin(ty_Gedenkdatei& datei, const ty_Icalimport& ergebnis, ty_Einlesebericht& bericht,
                  ty_Rueckfrage& rueckfrage) {
    std::unordered_set<uint64_t> imSatz;
    for (const std::optional<uint64_t>& kennung : gibKennungen(datei))
        if (kennung) imSatz.insert(*kennung);
    const auto bekannt = std::make_unique<bool[]>(ergebnis.eintraege.size());
    for (std::size_t i = 0; i < ergebnis.kennungen.size() && i < ergebnis.eintraege.size(); ++i)
        bekannt[i] = ergebnis.kennungen[i] && imSatz.count(*ergebnis.kennungen[i]);
    fuegeGeprueftEin(datei, ergebnis.eintraege, bericht, rueckfrage,
                     std::span(bekannt.get(), ergebnis.eintraege.size()));
}

std::string gibEinlesebericht(const ty_Icalimport& e, int32_t eingelesen) {
    std::string bericht = mitZahl(eingelesen, "Gedenktag", "Gedenktage") + " eingelesen";
    if (e.gekuerzt > 0) bericht += " (" + mitZahl(e.gekuerzt, "Beschreibung", "Beschreibungen") + " gekürzt)"_cp;
    bericht += ", " + mitZahl(e.uebersprungen(), "Eintrag", "Einträge"_cp) + " übersprungen"_cp;
    const std::array<std::pair<int32_t, std::string>, 6> gruende{{
        {e.mitUhrzeit, "mit Uhrzeit"},
        {e.andereRegel, "mit anderer Regel"},
        {e.mehrtaegig, "mehrtägig"_cp},
        {e.fehlerhaft, "fehlerhaft"},
        {e.andereArt, "keine Termine"},
        {e.feste, e.feste == 1 ? "Fest" : "Feste"},
    }};
    std::string liste;
    for (const auto& [n, grund] : gruende) {
        if (n == 0) continue;
        liste += (liste.empty() ? "" : ", ") + std::to_string(n) + " " + grund;
    }
    if (!liste.empty()) bericht += " (" + liste + ")";
    return bericht;
}
