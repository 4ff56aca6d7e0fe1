#pragma once
// String operations on code page 437 texts, with the German case rules: besides "A" to "Z" only
// the capitals Ä, Å, Æ, Ö, Ü and Ñ have lower-case partners.
#include <cstdint>
#include <string>
#include <string_view>

// 255 spaces, for filling texts to a width.
extern const std::string leerzeichen;

std::string klein(std::string_view s);
std::string gross(std::string_view s);
// s without any occurrence of p, removed repeatedly (occurrences formed by a removal go too).
std::string ohne(std::string_view p, std::string_view s);
// The part before / after the first occurrence of p; empty when p does not occur.
std::string vorDem(std::string_view p, std::string_view s);
std::string nachDem(std::string_view p, std::string_view s);
// The part before the first p; s becomes the part after it. Without p: all of s, s empty.
std::string teile(std::string_view p, std::string& s);
// Position (from 1) of the n-th occurrence of p in s, overlapping occurrences counted; 0 when
// there are fewer.
int findeNtes(std::string_view p, std::string_view s, int n);
// s with at most k occurrences of p replaced by r, beginning with the n-th (earlier ones stay);
// the result is cut to `laenge` characters.
std::string ersetzeAb(std::string_view s, std::string_view p, std::string_view r, int n, int k,
                      std::size_t laenge = 255);
// Replaces the first occurrence of p in s by r.
void ersetzeErstes(std::string& s, std::string_view p, std::string_view r);
// s followed by spaces up to w characters.
std::string fuelle(std::string_view s, std::size_t w);
std::string alsText(int32_t n);
// (hour × 60 + minute) × 60 + second of the clock in use.
int32_t sekundenSeitMitternacht();
// The smaller / greater of a and b; `bKleiner` tells whether b < a, `gleich` whether a = b.
int32_t kleiner(int32_t a, int32_t b, bool& bKleiner, bool& gleich);
int32_t groesser(int32_t a, int32_t b, bool& bKleiner, bool& gleich);
