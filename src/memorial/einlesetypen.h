#pragma once
// The object types of a ".DTN" memorial-day resource file: the list "Liste" of keys (2510) with
// items of type 2513, and one entry (2514) per key, stored under the key's name.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "streams/collection.h"
#include "streams/stream.h"

enum : uint16_t {
    stEinleseliste = 2510,
    stEinleseschluessel = 2513,
    stEinleseeintrag = 2514,
};

// Stream: day and month as strings of up to 2 characters (3 bytes each), the number (1 byte).
class ty_Einleseschluessel : public TStreamable {
public:
    ty_Einleseschluessel(std::string tag, std::string monat, uint8_t nummer)
        : tag(std::move(tag)), monat(std::move(monat)), nummer(nummer) {}
    explicit ty_Einleseschluessel(TStream& s)
        : tag(s.liesFesterString(2)), monat(s.liesFesterString(2)), nummer(s.liesByte()) {}
    uint16_t streamTyp() const override { return stEinleseschluessel; }
    void store(TStream& s) const override;

    // The name of the entry's resource: day text, month text, the character of the number.
    std::string gibName() const { return tag + monat + char(nummer); }

    std::string tag;
    std::string monat;
    uint8_t nummer = 0;
};

// Stream: as the key, then the description (up to 50 characters, 51 bytes), the advance notice
// as a string of up to 2 characters, kind and area (a word each): 65 bytes.
class ty_Einleseeintrag : public ty_Einleseschluessel {
public:
    ty_Einleseeintrag(std::string tag, std::string monat, uint8_t nummer, std::string beschreibung,
                      std::string vorausTage, int16_t bedeutung, int16_t bereich)
        : ty_Einleseschluessel(std::move(tag), std::move(monat), nummer),
          beschreibung(std::move(beschreibung)),
          vorausTage(std::move(vorausTage)),
          bedeutung(bedeutung),
          bereich(bereich) {}
    explicit ty_Einleseeintrag(TStream& s)
        : ty_Einleseschluessel(s),
          beschreibung(s.liesFesterString(50)),
          vorausTage(s.liesFesterString(2)),
          bedeutung(s.liesInteger()),
          bereich(s.liesInteger()) {}
    uint16_t streamTyp() const override { return stEinleseeintrag; }
    void store(TStream& s) const override;

    std::string beschreibung;
    std::string vorausTage;
    int16_t bedeutung = 0;
    int16_t bereich = 0;
};

// The keys in the collection format. Loading clears the counters, which are never stored.
class ty_Einleseliste : public TCollectionOf<std::unique_ptr<ty_Einleseschluessel>> {
public:
    using TCollectionOf::TCollectionOf;
    explicit ty_Einleseliste(TStream& s) : TCollectionOf(s) { zaehler.fill(0); }
    uint16_t streamTyp() const override { return stEinleseliste; }

    std::array<int16_t, 31 * 12> zaehler{};
};
