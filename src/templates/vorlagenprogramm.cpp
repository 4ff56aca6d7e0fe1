#include "templates/vorlagenprogramm.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cstring>

#include "memorial/gedenkliste.h"
#include "templates/musterdatei.h"
#include "templates/textbereich.h"

namespace {

constexpr std::array<std::string_view, 5> eintragsNamen = {kNameGedenktagTag, kNameGedenktagMonat, kNameBedeutung,
                                                           kNameBereich, kNameBeschreibung};
constexpr int32_t kErsterAuflistungswert = 2;  // heute lists fill Bedeutung, Bereich, Beschreibung only
// More variables than this joined by name characters alone are not looked into.
constexpr std::size_t kHoechstensVerbunden = 16;

// Every name the interpreter or a list producer replaces, with what the compiled form needs.
struct ty_Name {
    std::string_view name;
    bool istEintrag;
    int32_t nummer;  // table index or entry value
};

struct ty_Namen {
    std::vector<ty_Name> alle;
    std::bitset<256> zeichen;  // the characters between the two "$" of some name
    std::size_t laengstes = 0;
};

const ty_Namen& namen() {
    static const ty_Namen n = [] {
        ty_Namen n;
        const auto& tabelle = variablenTabelle();
        for (std::size_t i = 0; i < tabelle.size(); ++i) n.alle.push_back({tabelle[i].name, false, int32_t(i)});
        for (std::size_t i = 0; i < eintragsNamen.size(); ++i) n.alle.push_back({eintragsNamen[i], true, int32_t(i)});
        for (const auto& e : n.alle) {
            for (char c : e.name.substr(1, e.name.size() - 2)) n.zeichen.set(uint8_t(c));
            n.laengstes = std::max(n.laengstes, e.name.size());
        }
        return n;
    }();
    return n;
}

struct ty_Vorkommen {
    std::size_t anfang, laenge;
    const ty_Name* name;
};

// A character of the text, a variable (its "$" at both ends can begin or end a new name, and
// its value may be anything without "$"), or a list that left no "$" behind.
struct ty_Zeichen {
    enum : uint8_t { text, variable, liste } art;
    char zeichen = 0;
};

// Whether the part of a name between its two "$" can be the literal pieces with any text
// without "$" in each gap between them.
bool passt(std::string_view innen, const std::vector<std::string>& teile) {
    const std::string& erstes = teile.front();
    const std::string& letztes = teile.back();
    if (erstes.size() + letztes.size() > innen.size() || !innen.starts_with(erstes) || !innen.ends_with(letztes))
        return false;
    const std::string_view mitte = innen.substr(0, innen.size() - letztes.size());
    std::size_t ab = erstes.size();
    for (std::size_t i = 1; i + 1 < teile.size(); ++i) {
        const std::size_t fund = mitte.find(teile[i], ab);
        if (fund == std::string_view::npos) return false;
        ab = fund + teile[i].size();
    }
    return true;
}

// True when some stretch from the closing "$" of one variable to the opening "$" of a later one
// could, once the variables between them have their values, read as a name.
bool kannNamenBilden(const std::vector<ty_Zeichen>& folge) {
    const ty_Namen& n = namen();
    for (std::size_t i = 0; i < folge.size(); ++i) {
        if (folge[i].art != ty_Zeichen::variable) continue;
        std::vector<std::string> teile(1);
        std::size_t buchstaben = 0;
        for (std::size_t j = i + 1; j < folge.size(); ++j) {
            const ty_Zeichen& z = folge[j];
            if (z.art == ty_Zeichen::text) {
                if (!n.zeichen[uint8_t(z.zeichen)] || ++buchstaben > n.laengstes) break;
                teile.back() += z.zeichen;
                continue;
            }
            if (z.art == ty_Zeichen::variable && teile.size() >= 2) {
                for (const ty_Name& name : n.alle)
                    if (passt(name.name.substr(1, name.name.size() - 2), teile)) return true;
            }
            if (teile.size() > kHoechstensVerbunden) return true;
            teile.emplace_back();
        }
    }
    return false;
}

std::vector<ty_Vorkommen> findeVorkommen(std::string_view text) {
    std::vector<ty_Vorkommen> vorkommen;
    for (const ty_Name& name : namen().alle)
        for (std::size_t p = text.find(name.name); p != std::string_view::npos; p = text.find(name.name, p + 1))
            vorkommen.push_back({p, name.name.size(), &name});
    std::sort(vorkommen.begin(), vorkommen.end(),
              [](const ty_Vorkommen& a, const ty_Vorkommen& b) { return a.anfang < b.anfang; });
    return vorkommen;
}

// Printable ASCII, which every output conversion leaves as it is.
bool istSchlicht(char c) { return uint8_t(c) - 0x20u < 0x5Fu; }

bool istListe(const ty_Vorkommen& v) {
    return !v.name->istEintrag && variablenTabelle()[std::size_t(v.name->nummer)].liste;
}

}  // namespace

std::optional<ty_Vorlagenprogramm> ty_Vorlagenprogramm::uebersetze(std::string_view vorlage) {
    vorlage = vorlage.substr(0, std::min(vorlage.size(), kTextHoechstlaenge));
    vorlage = vorlage.substr(0, vorlage.find('\0'));
    const auto vorkommen = findeVorkommen(vorlage);
    const ty_Namen& n = namen();
    const auto& tabelle = variablenTabelle();

    // Two names sharing a "$" are replaced in the order of the table, not of the text.
    for (std::size_t i = 1; i < vorkommen.size(); ++i)
        if (vorkommen[i].anfang < vorkommen[i - 1].anfang + vorkommen[i - 1].laenge) return std::nullopt;

    // Where each character belongs: -1 text, otherwise the occurrence.
    std::vector<int32_t> zugehoerig(vorlage.size(), -1);
    for (std::size_t i = 0; i < vorkommen.size(); ++i)
        std::fill_n(zugehoerig.begin() + std::ptrdiff_t(vorkommen[i].anfang), vorkommen[i].laenge, int32_t(i));
    // A "$" of the text itself is harmless only between characters that no name holds.
    const auto harmlos = [&](std::size_t p) {
        return p >= vorlage.size() || (zugehoerig[p] < 0 && !n.zeichen[uint8_t(vorlage[p])]);
    };
    for (std::size_t p = 0; p < vorlage.size(); ++p)
        if (vorlage[p] == '$' && zugehoerig[p] < 0 && !((p == 0 || harmlos(p - 1)) && harmlos(p + 1)))
            return std::nullopt;

    ty_Vorlagenprogramm programm;
    programm.text_ = std::string(vorlage);
    std::vector<ty_Zeichen> mitVariablen, mitListen;
    const auto stueckVon = [&](const ty_Vorkommen& v) {
        return ty_Stueck{v.name->istEintrag ? ty_Art::eintrag : ty_Art::wert, uint32_t(v.anfang), uint32_t(v.laenge),
                         v.name->nummer};
    };
    const auto text = [&](std::size_t von, std::size_t bis) {
        if (bis > von) programm.stuecke_.push_back({ty_Art::text, uint32_t(von), uint32_t(bis - von), 0});
    };

    std::size_t p = 0;
    std::size_t i = 0;
    programm.zeilenendeStoert_.assign(tabelle.size(), false);
    while (p < vorlage.size()) {
        // The text up to the next variable or to the end.
        const std::size_t bis = i < vorkommen.size() ? vorkommen[i].anfang : vorlage.size();
        if (p < bis) {
            text(p, bis);
            for (; p < bis; ++p) {
                mitVariablen.push_back({ty_Zeichen::text, vorlage[p]});
                mitListen.push_back({ty_Zeichen::text, vorlage[p]});
            }
            continue;
        }
        const ty_Vorkommen& v = vorkommen[i];
        mitVariablen.push_back({ty_Zeichen::variable});
        ++i;
        if (!istListe(v)) {
            mitListen.push_back({ty_Zeichen::variable});
            if (!v.name->istEintrag) programm.benutzt_.push_back(v.name->nummer);
            programm.stuecke_.push_back(stueckVon(v));
            p = v.anfang + v.laenge;
            continue;
        }
        // The list's pattern: the rest of the line, holding only text, values replaced before the
        // list, and the entry variables that its producer fills.
        const ty_Variable& variable = tabelle[std::size_t(v.name->nummer)];
        const std::size_t musterAnfang = v.anfang + v.laenge;
        const std::size_t zeilenende = vorlage.find('\n', musterAnfang);
        const std::size_t ende = zeilenende == std::string_view::npos ? vorlage.size() : zeilenende + 1;
        ty_Liste liste{variable.art, *variable.liste, uint32_t(v.laenge), {}};
        std::size_t q = musterAnfang;
        for (; i < vorkommen.size() && vorkommen[i].anfang < ende; ++i) {
            const ty_Vorkommen& m = vorkommen[i];
            if (m.name->istEintrag) {
                const bool gefuellt =
                    liste.erzeuger == ty_Listenart::bald ||
                    (liste.erzeuger == ty_Listenart::heute && m.name->nummer >= kErsterAuflistungswert);
                if (!gefuellt) return std::nullopt;
            } else if (istListe(m) || m.name->nummer > v.name->nummer) {
                return std::nullopt;
            } else {
                programm.benutzt_.push_back(m.name->nummer);
                programm.zeilenendeStoert_[std::size_t(m.name->nummer)] = true;
            }
            if (m.anfang > q) liste.muster.push_back({ty_Art::text, uint32_t(q), uint32_t(m.anfang - q), 0});
            liste.muster.push_back(stueckVon(m));
            q = m.anfang + m.laenge;
        }
        if (ende > q) liste.muster.push_back({ty_Art::text, uint32_t(q), uint32_t(ende - q), 0});
        for (std::size_t r = musterAnfang; r < ende; ++r) {
            if (vorlage[r] == '$' && zugehoerig[r] < 0) return std::nullopt;
            mitVariablen.push_back(zugehoerig[r] < 0 ? ty_Zeichen{ty_Zeichen::text, vorlage[r]}
                                                     : ty_Zeichen{ty_Zeichen::variable});
            // One mark per variable of the pattern.
            if (zugehoerig[r] >= 0)
                r = vorkommen[std::size_t(zugehoerig[r])].anfang + vorkommen[std::size_t(zugehoerig[r])].laenge - 1;
        }
        mitListen.push_back({ty_Zeichen::liste});
        programm.stuecke_.push_back(
            {ty_Art::liste, uint32_t(v.anfang), uint32_t(v.laenge), int32_t(programm.listen_.size())});
        programm.listen_.push_back(std::move(liste));
        p = ende;
    }
    if (kannNamenBilden(mitVariablen) || kannNamenBilden(mitListen)) return std::nullopt;

    std::sort(programm.benutzt_.begin(), programm.benutzt_.end());
    programm.benutzt_.erase(std::unique(programm.benutzt_.begin(), programm.benutzt_.end()), programm.benutzt_.end());
    programm.werte_.resize(tabelle.size());
    programm.listentexte_.resize(programm.listen_.size());
    for (int32_t nummer : programm.benutzt_) programm.kalender_ |= uint8_t(1u << tabelle[std::size_t(nummer)].art);
    for (const ty_Liste& liste : programm.listen_) programm.kalender_ |= uint8_t(1u << liste.art);
    return programm;
}

bool ty_Vorlagenprogramm::pruefeWerte(const ty_Datumsgruppe& gruppe) {
    const auto& tabelle = variablenTabelle();
    for (int32_t nummer : benutzt_) {
        const ty_Variable& variable = tabelle[std::size_t(nummer)];
        ty_Tageswert& tageswert = werte_[std::size_t(nummer)];
        // A number holds nothing that the checks below look for.
        int32_t zahl = 0;
        tageswert.alsZahl = berechneZahl(variable, gruppe, zahl);
        if (tageswert.alsZahl) {
            const char* ende =
                std::to_chars(tageswert.ziffern.data(), tageswert.ziffern.data() + tageswert.ziffern.size(), zahl).ptr;
            tageswert.ziffernzahl = uint8_t(ende - tageswert.ziffern.data());
            tageswert.schlicht = true;
            continue;
        }
        std::string& wert = tageswert.text;
        wert.clear();
        berechneWert(variable, gruppe, feste_, wert);
        // Cut as a replacement cuts it (at a "\0"); a "$" could make a name and a line end in a
        // list's pattern would end the pattern there, so such a day is left to the interpreter.
        // One pass over the value looks for all three.
        const bool zeilenendeStoert = zeilenendeStoert_[std::size_t(nummer)];
        const std::size_t grenze = std::min(wert.size(), wertKapazitaet);
        std::size_t laenge = 0;
        bool schlicht = true;
        for (; laenge < grenze && wert[laenge] != '\0'; ++laenge) {
            const char c = wert[laenge];
            if (c == '$' || (c == '\n' && zeilenendeStoert)) return false;
            schlicht = schlicht && istSchlicht(c);
        }
        wert.resize(laenge);
        tageswert.schlicht = schlicht;
    }
    return true;
}

std::size_t ty_Vorlagenprogramm::musterlaenge(const ty_Liste& liste) const {
    std::size_t laenge = 0;
    for (const ty_Stueck& s : liste.muster)
        laenge += s.art == ty_Art::wert ? werte_[std::size_t(s.nummer)].sicht().size() : s.laenge;
    return laenge;
}

void ty_Vorlagenprogramm::haengeMusterAn(const ty_Liste& liste, const ty_Bestandseintrag* e,
                                         const ty_Jahrestag* gehalten, std::string& ziel) const {
    std::string ersatz;
    for (const ty_Stueck& s : liste.muster) {
        switch (s.art) {
            case ty_Art::wert: ziel += werte_[std::size_t(s.nummer)].sicht(); break;
            case ty_Art::eintrag:
                if (!e) {
                    ziel += stueckText(s);
                    break;
                }
                switch (static_cast<ty_Eintragswert>(s.nummer)) {
                    case ty_Eintragswert::tag: ziel += gehalten ? e->gibTagtext(*gehalten, ersatz) : e->tagText; break;
                    case ty_Eintragswert::monat:
                        ziel += gehalten ? e->gibMonatstext(*gehalten, liste.art, ersatz)
                                         : std::string_view(e->monatText[std::size_t(liste.art)]);
                        break;
                    case ty_Eintragswert::bedeutung: ziel += e->bedeutungText; break;
                    case ty_Eintragswert::bereich: ziel += e->bereichText; break;
                    case ty_Eintragswert::beschreibung: ziel += e->beschreibungText; break;
                }
                break;
            default: ziel += stueckText(s); break;
        }
    }
}

bool ty_Vorlagenprogramm::rendereListe(const ty_Liste& liste, const ty_Datumsgruppe& gruppe,
                                       const ty_Gedenkbestand* bestand, std::string& ziel) const {
    const ty_Datum& d = gruppe.datum(liste.art);
    if (!bestand || !d.istGueltig()) return true;
    const bool bald = liste.erzeuger != ty_Listenart::heute;
    const bool ueberschrift = liste.erzeuger == ty_Listenart::ueberschriftBald;
    bestand->sammle(bald, {d.tag(), d.monat(), d.jahr()}, liste.art, funde_, ueberschrift ? 1 : SIZE_MAX);
    const auto& eintraege = bestand->eintraege();
    const std::size_t anfang = ziel.size();
    for (const ty_Gedenkbestand::ty_Fund& fund : funde_) {
        const ty_Bestandseintrag& e = eintraege[std::size_t(fund.nummer)];
        if (liste.erzeuger == ty_Listenart::ueberschriftBald) {
            haengeMusterAn(liste, nullptr, nullptr, ziel);
            break;
        }
        if (e.mitDollar) return false;
        haengeMusterAn(liste, &e, bald ? &fund.gehalten : nullptr, ziel);
    }
    // A cut pattern or a list near the size of its area: the interpreter's own cutting applies.
    const std::size_t laenge = ziel.size() - anfang;
    return laenge == 0 ||
           (musterlaenge(liste) <= kMusterHoechstlaenge &&
            laenge + kMusterHoechstlaenge + eintragsNamen.size() * kWertHoechstlaenge <= kTextHoechstlaenge);
}

void ty_Vorlagenprogramm::setzeUmsetzung(ty_Umsetzung umsetzung) {
    if (literaleBereit_ && literaleFuer_ == umsetzung) return;
    literale_.clear();
    literalorte_.assign(stuecke_.size(), {});
    variabel_.clear();
    textlaenge_ = 0;
    for (std::size_t i = 0; i < stuecke_.size(); ++i) {
        if (stuecke_[i].art != ty_Art::text) {
            variabel_.push_back(uint32_t(i));
            continue;
        }
        const std::size_t anfang = literale_.size();
        haengeAn(literale_, stueckText(stuecke_[i]), umsetzung);
        literalorte_[i] = {uint32_t(anfang), uint32_t(literale_.size() - anfang)};
        textlaenge_ += stuecke_[i].laenge;
    }
    zeilenendeAnfang_ = literale_.size();
    haengeAn(literale_, kZeilenende, umsetzung);
    tagesteile_.assign(variabel_.size(), {});
    literaleFuer_ = umsetzung;
    literaleBereit_ = true;
}

void ty_Vorlagenprogramm::haengeAn(std::string& ziel, std::string_view cp437, ty_Umsetzung umsetzung) const {
    if (umsetzung) umsetzung(ziel, cp437);
    else ziel += cp437;
}

bool ty_Vorlagenprogramm::rendere(const ty_Datumsgruppe& gruppe, const ty_Gedenkbestand* bestand, std::string& ausgabe,
                                  ty_Umsetzung umsetzung) {
    if (!pruefeWerte(gruppe)) return false;
    setzeUmsetzung(umsetzung);
    // First the lists, the conversions of the values that need one and the size of the output;
    // then the pieces are copied into it at once.
    // What the text can hold at any step: every piece at the larger of its name and its value
    // (lengths in code page 437).
    std::size_t hoechstens = textlaenge_;
    std::size_t umfang = literale_.size();
    for (std::size_t k = 0; k < variabel_.size(); ++k) {
        const ty_Stueck& s = stuecke_[variabel_[k]];
        std::string_view& teil = tagesteile_[k];
        if (s.art == ty_Art::liste) {
            const ty_Liste& liste = listen_[std::size_t(s.nummer)];
            liste_.clear();
            if (!rendereListe(liste, gruppe, bestand, liste_)) return false;
            std::string& fertig = listentexte_[std::size_t(s.nummer)];
            fertig.clear();
            haengeAn(fertig, liste_, umsetzung);
            teil = fertig;
            std::size_t region = liste.namenslaenge;
            for (const ty_Stueck& m : liste.muster)
                region += m.art == ty_Art::wert
                              ? std::max<std::size_t>(m.laenge, werte_[std::size_t(m.nummer)].sicht().size())
                              : m.laenge;
            hoechstens += std::max(region, liste_.size());
        } else {
            ty_Tageswert& wert = werte_[std::size_t(s.nummer)];
            teil = wert.sicht();
            hoechstens += std::max<std::size_t>(s.laenge, teil.size());
            if (umsetzung && !wert.schlicht) {
                wert.umgesetzt.clear();
                umsetzung(wert.umgesetzt, teil);
                teil = wert.umgesetzt;
            }
        }
        umfang += teil.size();
    }
    if (hoechstens > kTextHoechstlaenge) return false;

    const std::size_t anfang = ausgabe.size();
    ausgabe.resize(anfang + umfang);
    char* p = ausgabe.data() + anfang;
    const auto kopiere = [&p](const char* text, std::size_t laenge) {
        std::memcpy(p, text, laenge);
        p += laenge;
    };
    const char* const literale = literale_.data();
    std::size_t k = 0;
    for (std::size_t i = 0; i < stuecke_.size(); ++i) {
        if (stuecke_[i].art == ty_Art::text) {
            kopiere(literale + literalorte_[i].anfang, literalorte_[i].laenge);
        } else {
            kopiere(tagesteile_[k].data(), tagesteile_[k].size());
            ++k;
        }
    }
    kopiere(literale + zeilenendeAnfang_, literale_.size() - zeilenendeAnfang_);
    return true;
}
