/*
 * Reads a whole memorial set once and afterwards answers the daily lists from memory. The
 * constructor walks the day cells, turns each record into an entry with its finished texts, and
 * gives each cell a short copy of the fields the searches test. For a list, waehleTag sets day and
 * month, sammle finds the entries, and their texts are inserted into the pattern. Announcements of
 * the last day asked are kept, because heading and list need the same ones.
 */
#include "templates/gedenkbestand.h"

#include <algorithm>
#include <unordered_map>

#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/gedenkliste.h"
#include "memorial/kleinendian.h"
#include "templates/textbereich.h"

namespace {

std::string alsWert(std::string_view text) { return std::string(gekuerzterWert(text)); }

// Prepares the texts here so that later lists only insert them. The full description stays beside
// its cut form.
ty_Bestandseintrag baueEintrag(const ty_Gedenktag& e) {
    ty_Bestandseintrag b;
    b.tag = e.tag;
    b.monat = e.monat;
    b.vonJahr = e.vonJahr;
    b.bisJahr = e.bisJahr;
    b.bereich = e.bereich;
    b.bedeutung = e.bedeutung;
    b.vorausTage = e.vorausTage;
    b.beschreibung = e.beschreibung;
    b.bedeutungText = alsWert(gibBedeutungsKurzform(e.bedeutung));
    b.bereichText = alsWert(gibBereichsKurzform(e.bereich));
    b.beschreibungText = alsWert(e.beschreibung);
    b.tagText = std::to_string(e.tag);
    for (int16_t art = 0; art < int16_t(b.monatText.size()); ++art)
        b.monatText[std::size_t(art)] = alsWert(gibMonatstext(e, art));
    // Looks at the cut texts, so a "$" beyond the cut does not count.
    for (const std::string* wert : {&b.bedeutungText, &b.bereichText, &b.beschreibungText})
        if (wert->find('$') != std::string::npos) b.mitDollar = true;
    return b;
}

// The texts the constructor made, cut as a list inserts them; an announcement with those of the
// day it is kept on.
ty_Eintragswerte werteVon(const ty_Bestandseintrag& e, int16_t art, const ty_Jahrestag* gehalten, std::string& tag,
                          std::string& monat) {
    // Entries kept today use the prepared texts. For announcements the day and month may be views
    // into `tag` and `monat`, so these buffers must stay unchanged while the views are in use.
    if (!gehalten)
        return {e.tagText, e.monatText[std::size_t(art)], e.bedeutungText, e.bereichText, e.beschreibungText};
    return {e.gibTagtext(*gehalten, tag), e.gibMonatstext(*gehalten, art, monat), e.bedeutungText, e.bereichText,
            e.beschreibungText};
}

}  // namespace

std::string_view ty_Bestandseintrag::gibTagtext(const ty_Jahrestag& gehalten, std::string& ersatz) const {
    // `ersatz` is written only when the day differs; otherwise the view points into the entry
    // itself.
    if (gehalten.tag == tag) return tagText;
    ersatz = std::to_string(gehalten.tag);
    return ersatz;
}

std::string_view ty_Bestandseintrag::gibMonatstext(const ty_Jahrestag& gehalten, int16_t art,
                                                   std::string& ersatz) const {
    // The name of the entry's own month holds in every year, except Adar and month 13 of a Jewish
    // leap year (Adar I, Adar II).
    const std::string name = ::gibMonatstext(gehalten, art);
    // Both the month and its name must agree: an entry in Adar kept in a leap year has the same
    // month number but another name, and so gets a fresh text.
    if (gehalten.monat == monat && name == ::gibMonatstext(monat, art)) return monatText[std::size_t(art)];
    ersatz = alsWert(name);
    return ersatz;
}

ty_Gedenkbestand::ty_Gedenkbestand(ty_Gedenkdatei& datei) {
    // Maps a record number to its index in eintraege_, so a record met in several cells is read
    // and built once.
    std::unordered_map<int32_t, int32_t> nachSatz;
    ty_Gedenktag e;
    const auto eintragVon = [&](int32_t r) {
        // The size before the insertion is the index the new entry will get: with two entries
        // present, the next record gets 2.
        const auto [platz, neu] = nachSatz.try_emplace(r, int32_t(eintraege_.size()));
        if (neu) {
            datei.inhalte().lies(r);
            liesFelder(e, datei.inhalte().inhalt().first<datensatzLaenge>());
            eintraege_.push_back(baueEintrag(e));
        }
        return platz->second;
    };
    for (int monat = 1; monat <= kMonate; ++monat) {
        for (int tag = 1; tag <= kTage; ++tag) {
            // Cells lie month by month, 31 to each: day 1 of month 2 is cell 31, day 31 of month
            // 13 is cell 402, the last. The method zelle uses the same formula.
            ty_Tageszelle& zelle = zellen_[std::size_t((monat - 1) * kTage + tag - 1)];
            datei.waehleTag(tag, monat);
            datei.inhalte().fuerJedenSatz([&](int32_t n) {
                const int32_t i = eintragVon(n);
                // This reference holds only until the next new entry, which may move the vector.
                const ty_Bestandseintrag& b = eintraege_[std::size_t(i)];
                const int32_t voraus = gibVorausTage(b.vorausTage);
                zelle.eintraege.push_back({i, voraus, b.vonJahr, b.bisJahr, b.bereich});
                zelle.hoechsteVoraus = std::max(zelle.hoechsteVoraus, voraus);
            });
        }
    }
    datei.stelleEin(false);
    regel_ = datei.jahrestagsregel();
    // The position must equal the calendar kind, since sucheFunde picks the search by `art`.
    for (ty_Kalenderart art : {kaGregorianisch, kaJuedisch, kaIslamisch}) suchen_.emplace_back(regel_, art, true);
    for (const ty_Bestandseintrag& b : eintraege_) {
        for (int16_t art = 0; art < int16_t(hoechsteVoraus_.size()); ++art) {
            // An entry can count for more than one calendar kind. The highest notice of each kind
            // limits how many days ahead its announcements must be sought.
            if (!passtZuKalender(art, b.bereich)) continue;
            int16_t& hoechste = hoechsteVoraus_[std::size_t(art)];
            const int32_t voraus = std::min<int32_t>(hoechsteVorausTage, gibVorausTage(b.vorausTage));
            hoechste = int16_t(std::max<int32_t>(hoechste, voraus));
        }
    }
}

void ty_Gedenkbestand::sammle(bool bald, const ty_Jahrestag& heute, int16_t art, std::vector<ty_Fund>& funde,
                              std::size_t hoechstens) const {
    funde.clear();
    // Comes after the clearing, so an unknown calendar kind gives an empty list and not the
    // previous one.
    if (art < 0 || art > 2) return;
    if (!bald) {
        sucheFunde(false, heute, art, funde, hoechstens);
        return;
    }
    // A page asks the heading and then the list of the same day: the announcements are found once.
    if (angekuendigtArt_ != art || !(angekuendigtAm_ == heute)) {
        // Searched without a limit even if the caller wants a single entry; otherwise the heading
        // would leave a shortened result for the list that follows. These members change although
        // the method is const, so calls on one object must not run at the same time.
        sucheFunde(true, heute, art, angekuendigte_, SIZE_MAX);
        angekuendigtArt_ = art;
        angekuendigtAm_ = heute;
    }
    funde.assign(angekuendigte_.begin(),
                 angekuendigte_.begin() + std::ptrdiff_t(std::min(hoechstens, angekuendigte_.size())));
}

void ty_Gedenkbestand::sucheFunde(bool bald, const ty_Jahrestag& heute, int16_t art, std::vector<ty_Fund>& funde,
                                  std::size_t hoechstens) const {
    funde.clear();
    // Handed to the search as its access to a cell: it visits the entries whose notice is at least
    // `mindestVoraus` days, in chain order. The limit is tested once before a cell is read, not
    // between its entries.
    const auto zellen = [&](int32_t tag, int32_t monat, int32_t mindestVoraus, const auto& besuch) {
        if (funde.size() >= hoechstens) return;
        const ty_Tageszelle& z = zelle(tag, monat);
        // An empty cell has -1 here and is passed over even when no notice is required.
        if (z.hoechsteVoraus < mindestVoraus) return;
        // The places whose notice reaches, gathered without a branch: notices differ at random.
        plaetze_.resize(z.eintraege.size());
        std::size_t anzahl = 0;
        for (std::size_t platz = 0; platz < z.eintraege.size(); ++platz) {
            // Each place is written, but the count moves on only if the notice reaches, so the
            // next write replaces a rejected one. Notices 0, 7, 3 with a minimum of 3 leave places
            // 1 and 2. The count never exceeds the current place, so the writes stay within the
            // vector.
            plaetze_[anzahl] = uint32_t(platz);
            anzahl += z.eintraege[platz].vorausTage >= mindestVoraus;
        }
        for (std::size_t k = 0; k < anzahl; ++k) {
            const ty_Zelleneintrag& e = z.eintraege[plaetze_[k]];
            // The visitor must not read another cell through `zellen`, because that would
            // overwrite the places still being worked through.
            besuch(e.nummer, e);
        }
    };
    const auto merke = [&](int32_t i, const ty_Zelleneintrag&, const ty_Jahrestag& tag) { funde.push_back({i, tag}); };
    ty_Jahrestagssuche& suche = suchen_[std::size_t(art)];
    if (bald) besucheAngekuendigte(suche, regel_, heute, art, hoechsteVoraus_[std::size_t(art)], zellen, merke);
    else besucheGehaltene(suche, heute, art, zellen, merke);
}

const ty_Gedenkbestand::ty_Tageszelle& ty_Gedenkbestand::zelle(int32_t tag, int32_t monat) const {
    // Days and months outside the table get the shared empty cell, so callers need no check of
    // their own.
    if (tag < 1 || tag > kTage || monat < 1 || monat > kMonate) return leer_;
    return zellen_[std::size_t((monat - 1) * kTage + tag - 1)];
}

// Only remembers the day; the year and calendar kind come with each list call, so this must be
// called before them.
void ty_Gedenkbestand::waehleTag(int16_t tag, int16_t monat) {
    tag_ = tag;
    monat_ = monat;
}

void ty_Gedenkbestand::listeHeute(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) {
    liste_.clear();
    enden_.clear();
    sammle(false, {tag_, monat_, jahr}, art, funde_);
    std::string tag, monat;
    for (const ty_Fund& f : funde_) {
        // No kept day is passed, as these entries fall on the chosen day and their prepared texts
        // fit.
        fuegeEintragEin(liste_, muster, werteVon(eintraege_[std::size_t(f.nummer)], art, nullptr, tag, monat),
                        ty_Listenvariable::heute, kTextHoechstlaenge);
        // Records where each entry ends in the joined text: entries of 12 and 8 characters give 12
        // and 20.
        enden_.push_back(liste_.size());
    }
    liste.setzeEintraege(liste_, enden_);
}

void ty_Gedenkbestand::listeBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) {
    liste_.clear();
    enden_.clear();
    sammle(true, {tag_, monat_, jahr}, art, funde_);
    std::string tag, monat;
    for (const ty_Fund& f : funde_) {
        // The day the entry is kept on is passed along, so the list names that day and not the one
        // it is announced on.
        fuegeEintragEin(liste_, muster, werteVon(eintraege_[std::size_t(f.nummer)], art, &f.gehalten, tag, monat),
                        ty_Listenvariable::bald, kTextHoechstlaenge);
        enden_.push_back(liste_.size());
    }
    liste.setzeEintraege(liste_, enden_);
}

void ty_Gedenkbestand::ueberschriftBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) {
    // One entry is enough to decide whether the heading appears. The full search behind it is kept
    // and serves listeBald for the same day.
    sammle(true, {tag_, monat_, jahr}, art, funde_, 1);
    liste.setze(funde_.empty() ? std::string_view() : muster);
}
