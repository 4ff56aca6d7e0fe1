#pragma once
// Roman dating: counting back inclusively from the Kalends, Nones and Ides.
#include <cstdint>
#include <string>

#include "calendar/datum.h"

inline constexpr int16_t roemKalendae = 0;
inline constexpr int16_t roemNonae = 1;
inline constexpr int16_t roemIdus = 2;
// The Roman count of the bis sextum (25 February of a leap year), and its input code.
inline constexpr int16_t roemBisSextum = 37;
inline constexpr int16_t anzahlRoemCodes = 37;

int16_t gibRoemTag(int16_t k, int16_t monat);
int16_t gibRoemMonat(int16_t tag, int16_t monat);
int16_t gibRoemBezug(int16_t tag, int16_t monat);
int16_t gibRoemZahl(int16_t tag, int16_t monat, uint8_t t);
std::string gibNameRoemisch(const ty_DatumJulianisch& datum);
int16_t gibRoemMonatAusCode(int16_t n, int16_t code);
// 0 when the combination of count and code does not exist.
int16_t gibRoemTagAusCode(int16_t n, int16_t code, uint8_t t);
