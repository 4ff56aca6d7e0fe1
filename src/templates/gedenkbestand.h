#pragma once
// The memorial days of a set read once into memory, for renderings of many days: every day
// cell's entries in chain order, looked up directly by day and month. As a
// ty_Gedenkquelle it produces the lists exactly as the open set does.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "memorial/gedenkliste.h"
#include "templates/gedenkquelle.h"

class ty_Gedenkdatei;

struct ty_Bestandseintrag {
    int32_t tag = 0;
    int32_t monat = 0;
    int32_t vonJahr = 0;
    int32_t bisJahr = 0;
    int32_t bereich = 0;
    int32_t bedeutung = 0;
    int32_t vorausTage = 0;
    std::string beschreibung;  // as stored
    // The values of the entry variables as a list inserts them (cut to 120 characters).
    std::string bedeutungText, bereichText, beschreibungText, tagText;
    std::array<std::string, 3> monatText;  // "$Gedenktag.Monat$" by calendar kind 0..2
    // True when a value holds a "$", which a later replacement could take for a name.
    bool mitDollar = false;

    // "$Gedenktag.Tag$" and "$Gedenktag.Monat$" of an announcement kept on the day `gehalten`:
    // the texts made for the entry's own day, else those of that day (in `ersatz`).
    std::string_view gibTagtext(const ty_Jahrestag& gehalten, std::string& ersatz) const;
    std::string_view gibMonatstext(const ty_Jahrestag& gehalten, int16_t art, std::string& ersatz) const;

    bool qualifiziert(int16_t jahr, int16_t art) const { return ::qualifiziert(vonJahr, bisJahr, bereich, jahr, art); }
};

class ty_Gedenkbestand : public ty_Gedenkquelle {
public:
    // Reads every day cell of the open set; the set is left on its current entry.
    explicit ty_Gedenkbestand(ty_Gedenkdatei& datei);

    // What the lookups test of an entry, kept side by side in its cell so that a day's lists read
    // only the cells' memory: its index into eintraege() and its fields of the same names.
    struct ty_Zelleneintrag {
        int32_t nummer = 0;
        int32_t vorausTage = 0;  // as a count of days (gibVorausTage)
        int32_t vonJahr = 0;
        int32_t bisJahr = 0;
        int32_t bereich = 0;
    };
    // The day's entries in chain order and the longest of their notices (so that announcements
    // pass over a cell whose notices do not reach).
    struct ty_Tageszelle {
        std::vector<ty_Zelleneintrag> eintraege;
        int32_t hoechsteVoraus = -1;
    };
    const ty_Tageszelle& zelle(int32_t tag, int32_t monat) const;
    const std::vector<ty_Bestandseintrag>& eintraege() const { return eintraege_; }
    ty_Jahrestagsregel jahrestagsregel() const { return regel_; }

    // An entry of a list: its index into eintraege() and, for an announcement, the day it is
    // kept on.
    struct ty_Fund {
        int32_t nummer = 0;
        ty_Jahrestag gehalten;
    };
    // The entries that the lists of the day `heute` of calendar `art` show, found as the open set
    // finds them (besucheGehaltene, besucheAngekuendigte): kept on the day, or announced on it
    // (bald). `funde` is emptied first; the search ends once it holds `hoechstens` entries.
    void sammle(bool bald, const ty_Jahrestag& heute, int16_t art, std::vector<ty_Fund>& funde,
                std::size_t hoechstens = SIZE_MAX) const;

    void waehleTag(int16_t tag, int16_t monat) override;
    void listeHeute(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) override;
    void listeBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) override;
    void ueberschriftBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) override;
    void stelleEin() override {}

private:
    static constexpr int kMonate = 13, kTage = 31;
    // sammle without keeping the announcements of the day last asked.
    void sucheFunde(bool bald, const ty_Jahrestag& heute, int16_t art, std::vector<ty_Fund>& funde,
                    std::size_t hoechstens) const;

    std::vector<ty_Bestandseintrag> eintraege_;
    ty_Jahrestagsregel regel_ = ty_Jahrestagsregel::feiern;
    // The rule's lookups in the calendar kinds 0..2, which keep the years of a range.
    mutable std::vector<ty_Jahrestagssuche> suchen_;
    // The longest notice of the entries of each calendar kind 0..2: how far announcements look.
    std::array<int16_t, 3> hoechsteVoraus_{};
    // The day chosen by waehleTag.
    int16_t tag_ = 0;
    int16_t monat_ = 0;
    std::vector<ty_Fund> funde_;
    // The places in a cell of the entries whose notice reaches, while a cell is read.
    mutable std::vector<uint32_t> plaetze_;
    // All announcements of the day and calendar kind last asked (angekuendigtArt_ -1: none yet).
    mutable std::vector<ty_Fund> angekuendigte_;
    mutable ty_Jahrestag angekuendigtAm_;
    mutable int16_t angekuendigtArt_ = -1;
    std::array<ty_Tageszelle, kMonate * kTage> zellen_;
    ty_Tageszelle leer_;
    std::string liste_;
    std::vector<std::size_t> enden_;
};
