#pragma once
// The ".IDX" image: one cell per day 1..31 and month 1..13 with the heads of the day's entry
// chain and announcement chain, the two free-list heads and the number of entries. 3236 bytes,
// little-endian, no header.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct ty_Zelle {
    int32_t inhaltKopf = -1;   // first ".INH" record of the day, -1 = none
    int32_t verweisKopf = -1;  // first ".VRS" record of the day, -1 = none
};

inline constexpr int32_t anzahlTage = 31;
inline constexpr int32_t anzahlMonate = 13;
inline constexpr std::size_t anzahlZellen = 403;
inline constexpr std::size_t indexGroesse = 3236;

struct ty_Index {
    std::array<ty_Zelle, anzahlZellen> zelle;
    int32_t inhaltFrei = -1;
    int32_t verweisFrei = -1;
    int32_t anzahl = 0;

    static bool istZelle(int32_t tag, int32_t monat) {
        return tag >= 1 && tag <= anzahlTage && monat >= 1 && monat <= anzahlMonate;
    }
    // The place of a day's cell; the day must be one (istZelle).
    static std::size_t zellnummer(int32_t tag, int32_t monat) {
        return std::size_t((tag - 1) * anzahlMonate + (monat - 1));
    }
    ty_Zelle& zelleVon(int32_t tag, int32_t monat) { return zelle[zellnummer(tag, monat)]; }

    // All heads -1, no entries (the image of a missing index).
    void leere();
    void liesAus(std::span<const uint8_t, indexGroesse> bytes);
    std::array<uint8_t, indexGroesse> gibBytes() const;
};
