#pragma once
// The memorial-day lists of a template: which entries of the open set fall on the rendered day
// or are announced for it, and the text of the three list variables of a calendar.
//
// Each producer empties `liste`, then appends the pattern once for every qualifying entry and
// replaces the entry variables in the whole list built so far. The producers only move the
// set's reading positions, and the caller puts the set back on its current entry with
// stelleEin(false).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/jahrestage.h"
#include "memorial/eintrag.h"
#include "memorial/gedenktag.h"
#include "memorial/index.h"

class ty_Gedenkdatei;
class ty_Datum;
class ty_Datumsgruppe;

// Every list is cut to the `kapazitaet` its caller gives: the template interpreter's text areas
// set it (templates/textbereich.h).

// A value is inserted cut to this many characters.
inline constexpr std::size_t wertKapazitaet = 120;
// A value as it is inserted: cut at a 0 byte, which ends a text, and to 120 characters.
inline std::string_view gekuerzterWert(std::string_view wert) {
    return wert.substr(0, std::min(wert.find('\0'), wertKapazitaet));
}

enum class ty_Listenvariable : uint8_t {
    heute,             // "$Gedenktag.heute" + suffix
    bald,              // "$Gedenktag.bald" + suffix
    ueberschriftBald,  // "$Gedenktag.bald.Überschrift" + suffix
};

// Jewish entries only for kind 1, Islamic ones only for kind 2, all others for kind 0.
inline bool passtZuKalender(int16_t art, int32_t bereich) {
    if (bereich == brJuedisch) return art == 1;
    if (bereich == brIslamisch) return art == 2;
    return art == 0;
}
// Shown in the year (vonJahr <= jahr <= bisJahr) and in the calendar. Inline: the compiled
// templates ask it for every entry of a day's lists.
inline bool qualifiziert(int32_t vonJahr, int32_t bisJahr, int32_t bereich, int16_t jahr, int16_t art) {
    return vonJahr <= int32_t(jahr) && int32_t(jahr) <= bisJahr && passtZuKalender(art, bereich);
}
bool qualifiziert(const ty_Gedenktag& eintrag, int16_t jahr, int16_t art);

// "$Gedenktag.Monat$" of an entry in a list of calendar kind `art`: the number for kind 0, the
// month's name for the Jewish and the Islamic calendar.
std::string gibMonatstext(const ty_Gedenktag& eintrag, int16_t art);
std::string gibMonatstext(int32_t monat, int16_t art);
// The month of a day kept in a given year: in a Jewish leap year "Adar I" and "Adar II".
std::string gibMonatstext(const ty_Jahrestag& gehalten, int16_t art);

// What an entry puts in for the variables of a list.
struct ty_Eintragswerte {
    std::string_view tag, monat;  // put in by announcements only
    std::string_view bedeutung, bereich, beschreibung;
};
// One entry's step in a list: appends the pattern (as far as the capacity allows), then replaces
// in the whole list "$Gedenktag.Tag$" and "$Gedenktag.Monat$" (announcements only),
// "$Bedeutung$", "$Bereich$" and "$Beschreibung$", in that order.
void fuegeEintragEin(std::string& liste, std::string_view muster, const ty_Eintragswerte& werte,
                     ty_Listenvariable variable, std::size_t kapazitaet);

// The lookup of the memorial days of a day that every list, mark and export uses, under the
// set's rule (ty_Gedenkdatei::jahrestagsregel, calendar/jahrestage.h). `heute` is the day in
// calendar kind `art` (0, 1 or 2); r is an entry's ".INH" record. For the day's own entries
// `tag` is the entry's stored day with the year of the anniversary that is kept (30 Dhul-Hiddscha
// of the year before on a 1 Muharram); for announcements it is the day the entry is kept on.
// Both move the set's reading positions; the caller puts the set back on its current entry
// (stelleEin(false)).
using ty_Eintragsbesuch = std::function<void(int32_t r, const ty_Gedenktag& e, const ty_Jahrestag& tag)>;

// Every entry of the calendar kept on the day and shown in the year of that anniversary: the
// chain of the day itself first, then the chains of the days kept on it (30 Marcheschwan on a
// 1 Kislev, Adar on WeAdar ...), each in chain order.
void fuerJedenHeutigenEintrag(ty_Gedenkdatei& datei, const ty_Jahrestag& heute, int16_t art,
                              const ty_Eintragsbesuch& tue);

// The longest notice that is looked ahead for announcements.
inline constexpr int16_t hoechsteVorausTage = 99;

// Every entry of the calendar announced on the day: kept on one of the days after it within its
// notice (counted in days to the day it is kept) and shown in the year of the day. The nearest
// first, within one day in the order of fuerJedenHeutigenEintrag; each entry once, with the
// day it is kept on.
void fuerJedeAnkuendigung(ty_Gedenkdatei& datei, const ty_Jahrestag& heute, int16_t art, const ty_Eintragsbesuch& tue);

// The walks of both lookups over any store of the day cells, so that the open set and a set
// read into memory find the same entries: zellen(tag, monat, mindestVoraus, besuch) calls
// besuch(r, e) for each entry of that cell in chain order, e having vonJahr, bisJahr, bereich and
// vorausTage; it may leave out the entries whose notice is shorter than mindestVoraus.
// `suche` is the rule's lookup in calendar kind `art` (0, 1 or 2).
template <typename Zellen, typename Tue>
void besucheGehaltene(ty_Jahrestagssuche& suche, const ty_Jahrestag& heute, int16_t art, Zellen&& zellen, Tue&& tue) {
    if (art < 0 || art > 2) return;
    for (const ty_Jahrestag& quelle : suche.gibQuelltage(heute)) {
        if (!ty_Index::istZelle(quelle.tag, quelle.monat)) continue;
        zellen(quelle.tag, quelle.monat, 0, [&](int32_t r, const auto& e) {
            if (qualifiziert(e.vonJahr, e.bisJahr, e.bereich, quelle.jahr, art)) tue(r, e, quelle);
        });
    }
}

// The notice of an entry as its count of days: the low 16 bits, unsigned.
inline int32_t gibVorausTage(int32_t vorausTage) { return int32_t(uint16_t(vorausTage)); }

template <typename Zellen, typename Tue>
void besucheAngekuendigte(ty_Jahrestagssuche& suche, ty_Jahrestagsregel regel, const ty_Jahrestag& heute, int16_t art,
                          int16_t tage, Zellen&& zellen, Tue&& tue) {
    if (art < 0 || art > 2) return;
    // Only a day of Adar kept in both Adars comes up twice within the notice.
    const bool zweimal = regel == ty_Jahrestagsregel::jahrzeitBeide && art == kaJuedisch;
    std::vector<int32_t> gezeigt;
    const auto besuche = [&](const ty_Jahrestag& quelle, const ty_Jahrestag& gehalten, int16_t abstand) {
        if (!ty_Index::istZelle(quelle.tag, quelle.monat)) return;
        zellen(quelle.tag, quelle.monat, abstand, [&](int32_t r, const auto& e) {
            if (gibVorausTage(e.vorausTage) < abstand) return;
            if (!qualifiziert(e.vonJahr, e.bisJahr, e.bereich, heute.jahr, art)) return;
            if (zweimal && quelle.monat == 6) {
                if (std::find(gezeigt.begin(), gezeigt.end(), r) != gezeigt.end()) return;
                gezeigt.push_back(r);
            }
            tue(r, e, gehalten);
        });
    };
    suche.fuerJedenKommendenQuelltag(heute, tage, besuche);
}

// `enden`, when given, receives the length of the list behind each entry, so that a page can cut
// the list between two entries.
void listeHeute(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei, const ty_Jahrestag& heute,
                int16_t art, std::size_t kapazitaet, std::vector<std::size_t>* enden = nullptr);
void listeBald(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei, const ty_Jahrestag& heute,
               int16_t art, std::size_t kapazitaet, std::vector<std::size_t>* enden = nullptr);
void ueberschriftBald(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei, const ty_Jahrestag& heute,
                      int16_t art, std::size_t kapazitaet);

// The day of the group in calendar kind `art`; nullopt for a kind other than 0, 1 or 2 and for a
// day that is not valid in that calendar.
std::optional<ty_Jahrestag> gibGedenktagDerGruppe(const ty_Datumsgruppe& gruppe, int16_t art);

// The whole step for one list variable of calendar kind `art` (0, 1 or 2) on the day of the
// group: selects the day's chains, produces the list and puts the set back on its current
// entry. A day that is not valid in that calendar gives an empty list.
void schreibeGedenkliste(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei,
                         const ty_Datumsgruppe& gruppe, int16_t art, ty_Listenvariable variable,
                         std::size_t kapazitaet);

// Replaces every occurrence of `name` in `liste` by `wert` (cut to 120 characters and at a 0
// byte); the inserted values are not searched again; the result is cut to the capacity.
void ersetzeInListe(std::string& liste, std::string_view name, std::string_view wert, std::size_t kapazitaet);
