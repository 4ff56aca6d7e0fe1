/*
 * Fills text lists with the memorial entries that are kept on a day or announced for it.
 * schreibeGedenkliste takes the day from a date group and hands it to one of three producers.
 * These run the walks of the header, which ask dateizellen for the entries of a day cell and pass
 * the qualifying ones to a callback. In the two entry lists the callback turns the entry into text
 * values and expands the pattern with them; for the heading it merely notes that something was
 * found.
 */
#include "memorial/gedenkliste.h"

#include "calendar/datumsgruppe.h"
#include "calendar/kalendertexte.h"
#include "dos/codepage.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/kleinendian.h"

#include <algorithm>
#include <vector>

namespace {

const std::string& nameTag() {
    static const std::string n = "$Gedenktag.Tag$";
    return n;
}
const std::string& nameMonat() {
    static const std::string n = "$Gedenktag.Monat$";
    return n;
}
const std::string& nameBedeutung() {
    static const std::string n = "$Bedeutung$";
    return n;
}
const std::string& nameBereich() {
    static const std::string n = "$Bereich$";
    return n;
}
const std::string& nameBeschreibung() {
    static const std::string n = "$Beschreibung$";
    return n;
}

// The early return also keeps the subtraction from wrapping around when the list is already longer
// than the capacity. With a capacity of 10 and a list of 8 characters, a pattern of 5 adds its
// first 2.
void haengeAn(std::string& liste, std::string_view muster, std::size_t kapazitaet) {
    if (liste.size() >= kapazitaet) return;
    liste.append(muster.substr(0, kapazitaet - liste.size()));
}

// The day cells of the open set: the entries of a cell read from its chain (an empty cell
// costs nothing, the index is in memory). An entry whose notice is shorter than mindestVoraus is
// passed over by its notice field alone. Once *fertig is true no cell is read any more.
auto dateizellen(ty_Gedenkdatei& datei, const bool* fertig = nullptr) {
    // The lambda holds the file by reference and the flag by address, so both must outlive the
    // walk. The flag is tested once per cell: a cell already begun is read to its end.
    return [&datei, fertig](int32_t tag, int32_t monat, int32_t mindestVoraus, const auto& besuch) {
        if (fertig && *fertig) return;
        // zellnummer does not check its arguments; the walks in the header ask istZelle before
        // they come here.
        if (datei.index().zelle[ty_Index::zellnummer(tag, monat)].inhaltKopf < 0) return;
        // One object serves all records of the cell, so a visitor that wants to keep an entry has
        // to copy it.
        ty_Gedenktag e;
        datei.waehleTag(tag, monat);
        // The records are read where they lie, without a copy into the content buffer; the chain
        // is left as a walk leaves it, at its end with its last record in the buffer.
        ty_Nexus& inhalte = datei.inhalte();
        int32_t letzter = -1;
        inhalte.fuerJedenSatzAmOrt([&](int32_t n, std::span<const uint8_t> satz) {
            const auto daten = satz.first<datensatzLaenge>();
            letzter = n;
            // A minimum of 0, as the walk for the day's own entries passes it, switches this test
            // off.
            if (mindestVoraus > 0 && gibVorausTage(liesVorausTage(daten)) < mindestVoraus) return;
            liesFelder(e, daten);
            besuch(n, e);
        });
        // lies fills the buffer without moving the position, and geheZu(-1) then ends the position
        // without touching the buffer.
        if (letzter != -1) inhalte.lies(letzter);
        inhalte.geheZu(-1);
    };
}

// fuerJedeAnkuendigung, ending the reading once *fertig is true.
void besucheAnkuendigungen(ty_Gedenkdatei& datei, const ty_Jahrestag& heute, int16_t art, const bool* fertig,
                           const ty_Eintragsbesuch& tue) {
    ty_Jahrestagssuche suche(datei.jahrestagsregel(), ty_Kalenderart(art));
    besucheAngekuendigte(suche, datei.jahrestagsregel(), heute, art, hoechsteVorausTage, dateizellen(datei, fertig),
                         tue);
}

}  // namespace

bool qualifiziert(const ty_Gedenktag& e, int16_t jahr, int16_t art) {
    return qualifiziert(e.vonJahr, e.bisJahr, e.bereich, jahr, art);
}

std::string gibMonatstext(const ty_Gedenktag& e, int16_t art) { return gibMonatstext(e.monat, art); }

std::string gibMonatstext(int32_t monat, int16_t art) {
    if (art == 0) return std::to_string(monat);
    return gibMonatsname(art, monat);
}

std::string gibMonatstext(const ty_Jahrestag& gehalten, int16_t art) {
    if (art == 0) return std::to_string(gehalten.monat);
    return gibMonatsname(static_cast<ty_Kalenderart>(art), gehalten.monat, gehalten.jahr);
}

void fuegeEintragEin(std::string& liste, std::string_view muster, const ty_Eintragswerte& werte,
                     ty_Listenvariable variable, std::size_t kapazitaet) {
    // Because the replacements cover the whole list, their order shapes the text: a "$Bereich$"
    // that arrives inside a bedeutung value is itself replaced by the call after it.
    haengeAn(liste, muster, kapazitaet);
    // In the day's own list these two names stay in the text as they stand, since listeHeute has
    // no values for them.
    if (variable == ty_Listenvariable::bald) {
        ersetzeInListe(liste, nameTag(), werte.tag, kapazitaet);
        ersetzeInListe(liste, nameMonat(), werte.monat, kapazitaet);
    }
    ersetzeInListe(liste, nameBedeutung(), werte.bedeutung, kapazitaet);
    ersetzeInListe(liste, nameBereich(), werte.bereich, kapazitaet);
    ersetzeInListe(liste, nameBeschreibung(), werte.beschreibung, kapazitaet);
}

void ersetzeInListe(std::string& liste, std::string_view name, std::string_view wert, std::size_t kapazitaet) {
    // An empty name would be found at the same place again and again, and the loop below would not
    // end.
    if (name.empty() || liste.find(name) == std::string::npos) return;
    wert = gekuerzterWert(wert);
    std::string neu;
    neu.reserve(std::min(kapazitaet, liste.size() + wert.size()));
    std::size_t von = 0;
    // The search goes on in the old text while the result grows in neu. With "a$X$b$X$", name
    // "$X$" and value "12", the finds are at 1 and 5, von moves to 4 and 8, and neu becomes
    // "a12b12".
    for (std::size_t fund = liste.find(name); fund != std::string::npos; fund = liste.find(name, von)) {
        neu.append(liste, von, fund - von);
        neu.append(wert);
        von = fund + name.size();
    }
    neu.append(liste, von);
    // The cut comes after the last replacement, so neu may exceed the capacity in between.
    if (neu.size() > kapazitaet) neu.resize(kapazitaet);
    liste.swap(neu);
}

void fuerJedenHeutigenEintrag(ty_Gedenkdatei& datei, const ty_Jahrestag& heute, int16_t art,
                              const ty_Eintragsbesuch& tue) {
    ty_Jahrestagssuche suche(datei.jahrestagsregel(), ty_Kalenderart(art));
    besucheGehaltene(suche, heute, art, dateizellen(datei), tue);
}

void fuerJedeAnkuendigung(ty_Gedenkdatei& datei, const ty_Jahrestag& heute, int16_t art, const ty_Eintragsbesuch& tue) {
    besucheAnkuendigungen(datei, heute, art, nullptr, tue);
}

void listeHeute(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei, const ty_Jahrestag& heute,
                int16_t art, std::size_t kapazitaet, std::vector<std::size_t>* enden) {
    liste.clear();
    if (enden) enden->clear();
    fuerJedenHeutigenEintrag(datei, heute, art, [&](int32_t, const ty_Gedenktag& e, const ty_Jahrestag&) {
        const ty_Eintragswerte werte{
            {}, {}, gibBedeutungsKurzform(e.bedeutung), gibBereichsKurzform(e.bereich), e.beschreibung};
        fuegeEintragEin(liste, muster, werte, ty_Listenvariable::heute, kapazitaet);
        // Entered after the replacement, so the length counts the inserted values. An entry for
        // which no room is left still gets its element.
        if (enden) enden->push_back(liste.size());
    });
}

void listeBald(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei, const ty_Jahrestag& heute,
               int16_t art, std::size_t kapazitaet, std::vector<std::size_t>* enden) {
    liste.clear();
    if (enden) enden->clear();
    fuerJedeAnkuendigung(datei, heute, art, [&](int32_t, const ty_Gedenktag& e, const ty_Jahrestag& gehalten) {
        // werte holds views, so both strings need names that live until fuegeEintragEin returns.
        const std::string tag = std::to_string(gehalten.tag);
        const std::string monat = gibMonatstext(gehalten, art);
        const ty_Eintragswerte werte{tag, monat, gibBedeutungsKurzform(e.bedeutung), gibBereichsKurzform(e.bereich),
                                     e.beschreibung};
        fuegeEintragEin(liste, muster, werte, ty_Listenvariable::bald, kapazitaet);
        if (enden) enden->push_back(liste.size());
    });
}

void ueberschriftBald(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei, const ty_Jahrestag& heute,
                      int16_t art, std::size_t kapazitaet) {
    liste.clear();
    bool gefunden = false;
    // The first announced entry sets the flag, and dateizellen then skips the cells that follow.
    besucheAnkuendigungen(datei, heute, art, &gefunden,
                          [&](int32_t, const ty_Gedenktag&, const ty_Jahrestag&) { gefunden = true; });
    if (gefunden) haengeAn(liste, muster, kapazitaet);
}

std::optional<ty_Jahrestag> gibGedenktagDerGruppe(const ty_Datumsgruppe& gruppe, int16_t art) {
    if (art < 0 || art > 2) return std::nullopt;
    const ty_Datum& d = gruppe.datum(ty_Kalenderart(art));
    if (!d.istGueltig()) return std::nullopt;
    return ty_Jahrestag{d.tag(), d.monat(), d.jahr()};
}

void schreibeGedenkliste(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei,
                         const ty_Datumsgruppe& gruppe, int16_t art, ty_Listenvariable variable,
                         std::size_t kapazitaet) {
    liste.clear();
    const std::optional<ty_Jahrestag> heute = gibGedenktagDerGruppe(gruppe, art);
    // Nothing has moved the set's position yet, so this exit needs no stelleEin.
    if (!heute) return;
    switch (variable) {
        case ty_Listenvariable::heute: listeHeute(liste, muster, datei, *heute, art, kapazitaet); break;
        case ty_Listenvariable::bald: listeBald(liste, muster, datei, *heute, art, kapazitaet); break;
        case ty_Listenvariable::ueberschriftBald:
            ueberschriftBald(liste, muster, datei, *heute, art, kapazitaet);
            break;
    }
    datei.stelleEin(false);
}
