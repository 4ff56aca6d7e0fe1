#include "memorial/gedenkliste.h"

#include "calendar/datumsgruppe.h"
#include "calendar/kalendertexte.h"
#include "dos/codepage.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/kleinendian.h"

#include <algorithm>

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

void haengeAn(std::string& liste, std::string_view muster, std::size_t kapazitaet) {
    if (liste.size() >= kapazitaet) return;
    liste.append(muster.substr(0, kapazitaet - liste.size()));
}

// The entry of ".INH" record r, fields only.
void liesEintrag(ty_Gedenkdatei& datei, int32_t r, ty_Gedenktag& e) {
    datei.inhalte().lies(r);
    liesFelder(e, datei.inhalte().inhalt().first<datensatzLaenge>());
}

int32_t verweisZiel(std::span<const uint8_t> satz) { return lies32(satz, 0); }

}  // namespace

bool qualifiziert(const ty_Gedenktag& e, int16_t jahr, int16_t art) {
    return qualifiziert(e.vonJahr, e.bisJahr, e.bereich, jahr, art);
}

std::string gibMonatstext(const ty_Gedenktag& e, int16_t art) {
    if (art == 0) return std::to_string(e.monat);
    return gibMonatsname(art, e.monat);
}

void fuegeEintragEin(std::string& liste, std::string_view muster, const ty_Eintragswerte& werte,
                     ty_Listenvariable variable, std::size_t kapazitaet) {
    haengeAn(liste, muster, kapazitaet);
    if (variable == ty_Listenvariable::bald) {
        ersetzeInListe(liste, nameTag(), werte.tag, kapazitaet);
        ersetzeInListe(liste, nameMonat(), werte.monat, kapazitaet);
    }
    ersetzeInListe(liste, nameBedeutung(), werte.bedeutung, kapazitaet);
    ersetzeInListe(liste, nameBereich(), werte.bereich, kapazitaet);
    ersetzeInListe(liste, nameBeschreibung(), werte.beschreibung, kapazitaet);
}

void ersetzeInListe(std::string& liste, std::string_view name, std::string_view wert, std::size_t kapazitaet) {
    if (name.empty() || liste.find(name) == std::string::npos) return;
    wert = gekuerzterWert(wert);
    std::string neu;
    neu.reserve(std::min(kapazitaet, liste.size() + wert.size()));
    std::size_t von = 0;
    for (std::size_t fund = liste.find(name); fund != std::string::npos; fund = liste.find(name, von)) {
        neu.append(liste, von, fund - von);
        neu.append(wert);
        von = fund + name.size();
    }
    neu.append(liste, von);
    if (neu.size() > kapazitaet) neu.resize(kapazitaet);
    liste.swap(neu);
}

void fuerJedenHeutigenEintrag(ty_Gedenkdatei& datei, int16_t jahr, int16_t art,
                              const std::function<void(int32_t, const ty_Gedenktag&)>& tue) {
    ty_Gedenktag e;
    datei.inhalte().fuerJedenSatzAmOrt([&](int32_t n, std::span<const uint8_t> satz) {
        const auto daten = satz.first<datensatzLaenge>();
        const ty_Anzeigefelder felder = liesAnzeigefelder(daten);
        if (!qualifiziert(felder.vonJahr, felder.bisJahr, felder.bereich, jahr, art)) return;
        liesFelder(e, daten);
        tue(n, e);
    });
}

void listeHeute(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei, int16_t jahr, int16_t art,
                std::size_t kapazitaet) {
    liste.clear();
    fuerJedenHeutigenEintrag(datei, jahr, art, [&](int32_t, const ty_Gedenktag& e) {
        const ty_Eintragswerte werte{{}, {}, gibBedeutungsKurzform(e.bedeutung), gibBereichsKurzform(e.bereich),
                                     e.beschreibung};
        fuegeEintragEin(liste, muster, werte, ty_Listenvariable::heute, kapazitaet);
    });
}

void listeBald(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei, int16_t jahr, int16_t art,
               std::size_t kapazitaet) {
    liste.clear();
    ty_Gedenktag e;
    ty_Nexus& verweise = datei.verweise();
    verweise.fuerJedenSatz([&](int32_t v) {
        verweise.lies(v);
        liesEintrag(datei, verweisZiel(verweise.inhalt()), e);
        if (!qualifiziert(e, jahr, art)) return;
        const std::string tag = std::to_string(e.tag);
        const std::string monat = gibMonatstext(e, art);
        const ty_Eintragswerte werte{tag, monat, gibBedeutungsKurzform(e.bedeutung), gibBereichsKurzform(e.bereich),
                                     e.beschreibung};
        fuegeEintragEin(liste, muster, werte, ty_Listenvariable::bald, kapazitaet);
    });
}

void ueberschriftBald(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei, int16_t jahr,
                      int16_t art, std::size_t kapazitaet) {
    liste.clear();
    bool gefunden = false;
    ty_Gedenktag e;
    ty_Nexus& verweise = datei.verweise();
    verweise.fuerJedenSatz([&](int32_t v) {
        verweise.lies(v);
        if (gefunden) return;
        liesEintrag(datei, verweisZiel(verweise.inhalt()), e);
        gefunden = qualifiziert(e, jahr, art);
    });
    if (gefunden) haengeAn(liste, muster, kapazitaet);
}

const ty_Datum* waehleTagDerGruppe(ty_Gedenkdatei& datei, const ty_Datumsgruppe& gruppe, int16_t art) {
    if (art < 0 || art > 2) return nullptr;
    const ty_Datum& d = gruppe.datum(ty_Kalenderart(art));
    if (!d.istGueltig()) return nullptr;
    datei.waehleTag(d.tag(), d.monat());
    return &d;
}

void schreibeGedenkliste(std::string& liste, std::string_view muster, ty_Gedenkdatei& datei,
                         const ty_Datumsgruppe& gruppe, int16_t art, ty_Listenvariable variable,
                         std::size_t kapazitaet) {
    liste.clear();
    const ty_Datum* d = waehleTagDerGruppe(datei, gruppe, art);
    if (!d) return;
    switch (variable) {
        case ty_Listenvariable::heute: listeHeute(liste, muster, datei, d->jahr(), art, kapazitaet); break;
        case ty_Listenvariable::bald: listeBald(liste, muster, datei, d->jahr(), art, kapazitaet); break;
        case ty_Listenvariable::ueberschriftBald:
            ueberschriftBald(liste, muster, datei, d->jahr(), art, kapazitaet);
            break;
    }
    datei.stelleEin(false);
}
