/*
 * Carries an entry through two X- properties of a calendar event and back. For writing, the
 * constructor adds both properties to the event once; setze then fills them, and haengeAn appends
 * their lines, so setze has to come first for each entry. For reading, liesEintragsfelder collects
 * the raw texts by field, converts and checks them, and only then touches the entry. The
 * description travels apart from the other fields because it is free text, which is masked on the
 * way out and unmasked on the way in.
 */
#include "ical/eintragsfelder.h"

#include <libical/ical.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "dos/codepage.h"
#include "memorial/eintrag.h"

namespace {

// By the row of month names of the area: 0 Gregorian, 1 Jewish, 2 Islamic.
constexpr std::array<std::string_view, 3> kKalender = {"gregorianisch", "juedisch", "islamisch"};

// "%" is masked too, because a description that holds "%41" as plain text would otherwise come
// back as "A".
bool istMaskiert(uint8_t c) { return c < 0x20 || c == 0x7F || c == '%'; }

// The description as UTF-8, with the bytes an iCalendar text cannot hold as %XX of code page 437.
std::string maskiere(std::string_view cp437) {
    std::string text;
    std::size_t anfang = 0;
    // The loop runs one step past the end so that the last unmasked run is written as well. "50%
    // A" gives the run "50", then "%25", then " A" in that extra step.
    for (std::size_t i = 0; i <= cp437.size(); ++i) {
        if (i < cp437.size() && !istMaskiert(uint8_t(cp437[i]))) continue;
        text += cp437ZuUtf8(cp437.substr(anfang, i - anfang));
        if (i < cp437.size()) {
            std::array<char, 4> hex{};
            std::snprintf(hex.data(), hex.size(), "%%%02X", unsigned(uint8_t(cp437[i])));
            text += hex.data();
        }
        anfang = i + 1;
    }
    return text;
}

// The inverse of maskiere. In "a%0Ab" the mark at index 1 yields byte 10, `anfang` becomes 4, and
// the loop goes on at index 4. Searching bytes for "%" works in UTF-8, as the bytes of longer
// characters are all 0x80 or above.
std::string demaskiere(std::string_view utf8) {
    std::string text;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned wert = 0;
        if (utf8[i] != '%' || i + 3 > utf8.size()) continue;
        const auto [ende, fehler] = std::from_chars(utf8.data() + i + 1, utf8.data() + i + 3, wert, 16);
        // Both digits must be used up: "%4G" stops after the 4, so its "%" stays ordinary text.
        if (fehler != std::errc() || ende != utf8.data() + i + 3) continue;
        text += utf8ZuCp437(utf8.substr(anfang, i - anfang));
        text += char(wert);
        anfang = i + 3;
        i += 2;
    }
    return text + utf8ZuCp437(utf8.substr(anfang));
}

// The fields of X-TAGMERK-EINTRAG by name; the description has a property of its own.
enum ty_Feld : std::size_t { fKalender, fTag, fMonat, fBedeutung, fBereich, fJahre, fVoraus, fLoeschen, fBeschreibung };
// The order must match ty_Feld, whose values index this table and the list in setze. fBeschreibung
// is 8, the one extra place in ty_Feldwerte.
constexpr std::array<std::string_view, 8> kFeldnamen = {"KALENDER", "TAG",   "MONAT",  "BEDEUTUNG",
                                                        "BEREICH",  "JAHRE", "VORAUS", "LOESCHEN"};
constexpr std::string_view kEintrag = "X-TAGMERK-EINTRAG";
constexpr std::string_view kBeschreibung = "X-TAGMERK-BESCHREIBUNG";
using ty_Feldwerte = std::array<std::optional<std::string>, kFeldnamen.size() + 1>;

// "TAG=15;MONAT=7;...": each field from its first mention; unknown names are passed over.
void zerlegeEintrag(std::string_view wert, ty_Feldwerte& werte) {
    while (!wert.empty()) {
        const std::size_t trenner = wert.find(';');
        const std::string_view feld = wert.substr(0, trenner);
        // The last field needs its own case: npos + 1 is 0, so the same text would be cut again
        // without end.
        wert = trenner == std::string_view::npos ? std::string_view() : wert.substr(trenner + 1);
        const std::size_t gleich = feld.find('=');
        if (gleich == std::string_view::npos) continue;
        for (std::size_t i = 0; i < kFeldnamen.size(); ++i)
            if (feld.substr(0, gleich) == kFeldnamen[i] && !werte[i]) werte[i] = std::string(feld.substr(gleich + 1));
    }
}

// The values of the fields, in one pass over the event's properties; False when it has neither
// of the two properties (other X-TAGMERK- properties are not an entry's).
bool sammleFelder(icalcomponent* ereignis, ty_Feldwerte& werte) {
    bool gefunden = false;
    for (icalproperty* p = icalcomponent_get_first_property(ereignis, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(ereignis, ICAL_X_PROPERTY)) {
        const char* x = icalproperty_get_x_name(p);
        const std::string_view name = x ? x : "";
        if (name != kEintrag && name != kBeschreibung) continue;
        // Set before the value is looked at, so an event with only a description counts as
        // damaged, not as one without fields.
        gefunden = true;
        const char* roh = icalproperty_get_x(p);
        const std::string_view wert = roh ? roh : "";
        if (name == kEintrag) zerlegeEintrag(wert, werte);
        else if (!werte[fBeschreibung]) werte[fBeschreibung] = std::string(wert);
    }
    return gefunden;
}

// The whole text must be one number: "", "+7", "7 " and values beyond 32 bits all give nullopt.
std::optional<int32_t> alsZahl(std::string_view text) {
    int32_t zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return zahl;
}

std::optional<int32_t> alsZahl(const std::optional<std::string>& wert) {
    return wert ? alsZahl(std::string_view(*wert)) : std::nullopt;
}

// The component owns the property and the returned field goes on using it, so the component must
// outlive the field.
ty_Textfeld gibFeld(icalcomponent* ereignis, std::string_view name) {
    icalproperty* p = icalproperty_new_x("");
    icalproperty_set_x_name(p, std::string(name).c_str());
    icalcomponent_add_property(ereignis, p);
    return ty_Textfeld(p, icalproperty_set_x);
}

}  // namespace

ty_Eintragsfelder::ty_Eintragsfelder(icalcomponent* ereignis)
    : eintrag_(gibFeld(ereignis, kEintrag)), beschreibung_(gibFeld(ereignis, kBeschreibung)) {}

void ty_Eintragsfelder::setze(const ty_Gedenktag& e) {
    // One value for each name in kFeldnamen, in the same order; the loop below pairs them by
    // index.
    const std::array<std::string, kFeldnamen.size()> werte = {
        std::string(kKalender[std::size_t(gibMonatsnamenZeile(e.bereich))]),
        std::to_string(e.tag),
        std::to_string(e.monat),
        std::to_string(e.bedeutung),
        std::to_string(e.bereich),
        std::to_string(e.vonJahr) + "-" + std::to_string(e.bisJahr),
        std::to_string(e.vorausTage),
        std::to_string(e.danachLoeschen),
    };
    std::string eintrag;
    for (std::size_t i = 0; i < kFeldnamen.size(); ++i)
        eintrag += (i == 0 ? "" : ";") + std::string(kFeldnamen[i]) + "=" + werte[i];
    eintrag_.setze(eintrag);
    beschreibung_.setze(maskiere(e.beschreibung));
}

void ty_Eintragsfelder::haengeAn(std::string& text) {
    eintrag_.haengeAn(text);
    beschreibung_.haengeAn(text);
}

// Every check comes before the first assignment, so with any result but vollstaendig both `e` and
// `gekuerzt` keep their values.
ty_Feldstand liesEintragsfelder(icalcomponent* ereignis, ty_Gedenktag& e, bool& gekuerzt) {
    ty_Feldwerte werte;
    if (!sammleFelder(ereignis, werte)) return ty_Feldstand::keine;
    const auto tag = alsZahl(werte[fTag]), monat = alsZahl(werte[fMonat]);
    const auto bedeutung = alsZahl(werte[fBedeutung]), bereich = alsZahl(werte[fBereich]);
    const auto voraus = alsZahl(werte[fVoraus]), loeschen = alsZahl(werte[fLoeschen]);
    const std::optional<std::string>& jahre = werte[fJahre];
    const std::optional<std::string>& beschreibung = werte[fBeschreibung];
    // The search starts at 1 so that the sign of a negative first year is not taken for the
    // separator: "-5-10" splits at index 2 into -5 and 10.
    const std::size_t strich = jahre ? jahre->find('-', 1) : std::string::npos;
    if (!tag || !monat || !bedeutung || !bereich || !voraus || !loeschen || strich == std::string::npos)
        return ty_Feldstand::fehlerhaft;
    const auto von = alsZahl(std::string_view(*jahre).substr(0, strich));
    const auto bis = alsZahl(std::string_view(*jahre).substr(strich + 1));
    // A value that changes when narrowed is refused: a kind of 40000 would turn into -25536, a
    // deletion mark of -1 into 65535. The area has to pass before it selects the calendar name
    // below.
    if (!von || !bis || *bedeutung != int16_t(*bedeutung) || *bereich != int16_t(*bereich) ||
        *loeschen != uint16_t(*loeschen))
        return ty_Feldstand::fehlerhaft;
    // The calendar, when given, must be the one of the area.
    if (werte[fKalender] && *werte[fKalender] != kKalender[std::size_t(gibMonatsnamenZeile(*bereich))])
        return ty_Feldstand::fehlerhaft;

    e.tag = *tag;
    e.monat = *monat;
    e.bedeutung = int16_t(*bedeutung);
    e.bereich = int16_t(*bereich);
    e.vonJahr = *von;
    e.bisJahr = *bis;
    e.vorausTage = *voraus;
    e.danachLoeschen = uint16_t(*loeschen);
    // libical drops a property without a value: that is how an empty description comes back.
    e.beschreibung = beschreibung ? demaskiere(*beschreibung) : std::string();
    // Measured after unmasking, in code page 437 with one byte per character, so the cut splits
    // neither a character nor a %XX group.
    gekuerzt = e.beschreibung.size() > beschreibungsLaenge;
    if (gekuerzt) e.beschreibung.resize(beschreibungsLaenge);
    return ty_Feldstand::vollstaendig;
}
