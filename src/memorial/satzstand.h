#pragma once
// The state of a set's group, kept behind the 3236 bytes of its ".IDX" file: a mark and the
// checksums of the index image and of the ".INH" and ".VRS" files (with their sizes) as one
// commit wrote them together. Opening compares them with what it read, so that files from two
// states (a mixed group) or a changed index are refused instead of read as garbage, and a reader
// that met a commit half-way reads again. A set written before has no state; it is read as it
// always was and gets one with its next commit. A program that reads only the first 3236 bytes
// of the index reads such a set as before.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr std::size_t standGroesse = 28;
// A state that also holds the set's anniversary rule (a set with the default rule keeps the
// shorter state, which programs that know no rules read as well).
inline constexpr std::size_t standGroesseMitRegel = 32;

struct ty_Satzstand {
    uint32_t idxSumme = 0;
    uint32_t inhGroesse = 0;
    uint32_t inhSumme = 0;
    uint32_t vrsGroesse = 0;
    uint32_t vrsSumme = 0;
    // The set's anniversary rule (ty_Jahrestagsregel), 0 = the default; not part of the sums.
    uint8_t jahrestagsregel = 0;
    bool operator==(const ty_Satzstand&) const = default;
};

// The checksum of the group's files (see satzstand.cpp).
uint32_t gibPruefsumme(std::span<const uint8_t> bytes);

ty_Satzstand berechneStand(std::span<const uint8_t> index, std::span<const uint8_t> inhalte,
                           std::span<const uint8_t> verweise);

// The state as a commit writes it: the short form for the default rule, else the form with
// the rule.
std::vector<uint8_t> gibStandBytes(const ty_Satzstand& stand);

enum class ty_Standbefund : uint8_t { keiner, gelesen, beschaedigt };

// The bytes behind the index image: nothing (or bytes that are no state) gives `keiner`; a state
// that is cut short or too long gives `beschaedigt`.
ty_Standbefund liesStand(std::span<const uint8_t> rest, ty_Satzstand& stand);
