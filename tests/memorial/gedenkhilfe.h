/*
 * Supplies prepared answers to the questions asked when a set is opened, builds records with
 * defaults for the fields a test does not care about, and turns a set back into lists of text that
 * can be compared. Both listing functions move the set to another entry or day, so a test should
 * position it again before it uses the current entry.
 */
#pragma once
// Building entries and reading a set back for the tests of the memorial-day database.
#include <array>
#include <string>
#include <vector>

#include "calendar/tagesbereich.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"

class ty_Testantwort : public ty_Rueckfrage {
public:
    explicit ty_Testantwort(bool ja = true) : ja(ja) {}
    bool frage(std::string_view text) override {
        // Copied into a string, since a string_view does not own its characters and the tests look
        // at the text after the call.
        fragen.emplace_back(text);
        return ja;
    }
    void hinweis(std::string_view text) override { hinweise.emplace_back(text); }
    void zeigeArbeit() override { ++arbeit; }
    bool ja;
    std::vector<std::string> fragen;
    std::vector<std::string> hinweise;
    int arbeit = 0;
};

inline std::array<uint8_t, inhaltSatzLaenge> satzFuer(int32_t tag, int32_t monat, const std::string& text,
                                                      int32_t voraus = 0, int16_t bereich = brAllgemein,
                                                      int32_t von = erstesJahrDesBereichs,
                                                      int32_t bis = letztesJahrDesBereichs,
                                                      int16_t bedeutung = bdGeburtstag) {
    ty_Gedenktag e(tag, monat, 0);
    // Only a starting value: insertion numbers the entries of a day itself, so a second one on 5
    // May becomes #2.
    e.nummer = 1;
    e.beschreibung = text;
    e.vorausTage = voraus;
    e.vonJahr = von;
    e.bisJahr = bis;
    e.bedeutung = bedeutung;
    e.bereich = bereich;
    return gibInhaltssatz(e);
}

inline void fuegeEin(ty_Gedenkdatei& datei, int32_t tag, int32_t monat, const std::string& text, int32_t voraus = 0,
                     int16_t bereich = brAllgemein, int32_t von = erstesJahrDesBereichs,
                     int32_t bis = letztesJahrDesBereichs) {
    auto satz = satzFuer(tag, monat, text, voraus, bereich, von, bis);
    datei.fuegeEin(satz);
}

// "d.m.#n text" for every entry in calendar order.
inline std::vector<std::string> alleEintraege(ty_Gedenkdatei& datei) {
    std::vector<std::string> liste;
    datei.geheZumAnfang();
    // The count ends the loop, and the last step leaves the set on the blank record behind the
    // last entry.
    for (int32_t i = 0; i < datei.anzahl(); ++i) {
        const ty_Gedenktag& e = datei.aktuell();
        liste.push_back(std::to_string(e.tag) + "." + std::to_string(e.monat) + ".#" + std::to_string(e.nummer) + " " +
                        e.beschreibung);
        datei.naechster();
    }
    return liste;
}

// The descriptions announced on a day, in chain order.
inline std::vector<std::string> angekuendigt(ty_Gedenkdatei& datei, int32_t tag, int32_t monat) {
    std::vector<std::string> liste;
    datei.waehleTag(tag, monat);
    datei.verweise().fuerJedenSatz([&](int32_t v) {
        datei.verweise().lies(v);
        const auto satz = datei.verweise().inhalt();
        // Four bytes, lowest first, give the number of the content record: 2, 1, 0, 0 means 2 +
        // 256 = 258.
        const int32_t r = int32_t(satz[0] | satz[1] << 8 | satz[2] << 16 | satz[3] << 24);
        datei.inhalte().lies(r);
        liste.push_back(erzeugeAusDatensatz(datei.inhalte().inhalt().first<datensatzLaenge>())->beschreibung);
    });
    return liste;
}
