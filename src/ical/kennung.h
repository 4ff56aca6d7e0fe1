#pragma once
// The UIDs of exported events. The key of an entry is made of its day, month, area, kind and
// description, so that exporting again replaces the events rather than adding new ones; entries
// alike in all of these are told apart by their order in the set.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memorial/gedenktag.h"

class ty_Gedenkdatei;

// The domain that ends every UID the export makes.
inline constexpr std::string_view uidDomaene = "@tagmerk";

// FNV-1a (64 bits) over the bytes taken: a key that stays the same across exports.
class ty_Fnv1a {
public:
    void nimm(uint8_t b) {
        wert_ ^= b;
        wert_ *= 0x100000001b3ULL;
    }
    void nimm(std::string_view text) {
        for (char c : text) nimm(uint8_t(c));
    }
    uint64_t wert() const { return wert_; }

private:
    uint64_t wert_ = 0xcbf29ce484222325ULL;
};

// `gleiche`: how many entries alike in every key field come before it in the set.
uint64_t gibKennung(const ty_Gedenktag& eintrag, int32_t gleiche);
// The key of every entry by its ".INH" record (the records are numbered densely), empty for a
// record that holds no entry; the set stands behind its last entry afterwards.
std::vector<std::optional<uint64_t>> gibKennungen(ty_Gedenkdatei& datei);

// "0123456789abcdef-2027@tagmerk": the key and what tells the entry's events apart.
std::string gibUid(uint64_t kennung, std::string_view zusatz);
// The key of a UID written by gibUid; nullopt for any other UID.
std::optional<uint64_t> liesKennung(std::string_view uid);
