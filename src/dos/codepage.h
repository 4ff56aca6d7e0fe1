#pragma once
// Code page 437 is the program's text encoding: files, templates and screen cells hold its bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Text conversion: bytes 0x00..0x7F stay ASCII (control characters stay controls).
std::string cp437ZuUtf8(std::string_view text);
// Characters without a code page 437 form become '?'; invalid UTF-8 bytes become '?' too.
std::string utf8ZuCp437(std::string_view text);
// Appends the UTF-8 form of one Unicode character.
void haengeUtf8An(std::string& ziel, char32_t zeichen);
// True when the text is valid UTF-8 (plain ASCII is).
bool istUtf8(std::string_view text);
// True when the text is valid UTF-8 and contains at least one multi-byte sequence.
bool istUtf8MitUmlauten(std::string_view text);

// The glyph of a screen cell: the control range shows the PC's symbols (smileys, arrows ...).
char32_t cp437Glyphe(uint8_t zeichen);
// The code page 437 byte of a Unicode character, or '?' when it has none.
uint8_t unicodeZuCp437(char32_t zeichen);

// Upper case with the German rules of code page 437 (ä → Ä, ö → Ö, ü → Ü, ...); ß stays.
uint8_t grossbuchstabe(uint8_t zeichen);
// The text with every character upper-cased by grossbuchstabe.
std::string grossbuchstaben(std::string_view text);
uint8_t kleinbuchstabe(uint8_t zeichen);
bool gleichOhneFall(std::string_view a, std::string_view b);

// "März"_cp: a UTF-8 source literal as a code page 437 string.
std::string operator""_cp(const char* text, std::size_t laenge);
