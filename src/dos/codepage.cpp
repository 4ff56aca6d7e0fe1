/*
 * Translates between code page 437 bytes and Unicode text in UTF-8, and folds case on the bytes.
 * Decoding reads the glyph tables by position; encoding searches the same tables and turns the
 * position found back into a byte. UTF-8 input passes through leseUtf8, whose length 0 marks bad
 * bytes: utf8ZuCp437 writes '?' and goes on, while pruefeUtf8 gives up. Case folding maps one byte
 * to one byte, so a text keeps its length.
 */
#include "dos/codepage.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Eight characters a row, as in the code page's table.
// clang-format off
constexpr std::array<char32_t, 32> steuerGlyphen = {
    U' ',     U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

// Entry i belongs to byte 0x80 + i. The order is the encoding, so moving an entry changes both
// directions at once.
constexpr std::array<char32_t, 128> obereHaelfte = {
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0'};
// clang-format on

// Characters that have no place of their own in code page 437 but a clear twin there.
struct ty_Ersatz {
    char32_t unicode;
    uint8_t zeichen;
};
// Used for encoding alone, so these do not survive a round trip: U+03B2 becomes 0xE1, which
// decodes as U+00DF.
constexpr std::array<ty_Ersatz, 5> ersatzzeichen = {
    {{U'\u03B2', 0xE1}, {U'\u03BC', 0xE6}, {U'\u2205', 0xED}, {U'\u2208', 0xEE}, {U'\u2126', 0xEA}}};

// Bytes below 0x80 pass as ASCII, control characters included; cp437Glyphe is the variant that
// shows symbols for them.
char32_t textZeichen(uint8_t c) { return c < 0x80 ? char32_t(c) : obereHaelfte[c - 0x80]; }

}  // namespace

// The lead byte carries the top bits and the length, and each further byte carries six bits:
// U+00FC becomes 0xC3 0xBC. The value is not checked, so callers must pass a valid code point.
void haengeUtf8An(std::string& ziel, char32_t z) {
    if (z < 0x80) {
        ziel += char(z);
    } else if (z < 0x800) {
        ziel += char(0xC0 | (z >> 6));
        ziel += char(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        ziel += char(0xE0 | (z >> 12));
        ziel += char(0x80 | ((z >> 6) & 0x3F));
        ziel += char(0x80 | (z & 0x3F));
    } else {
        ziel += char(0xF0 | (z >> 18));
        ziel += char(0x80 | ((z >> 12) & 0x3F));
        ziel += char(0x80 | ((z >> 6) & 0x3F));
        ziel += char(0x80 | (z & 0x3F));
    }
}

namespace {

// Decodes one UTF-8 sequence at text[pos]; returns its length, 0 when the bytes are not UTF-8.
std::size_t leseUtf8(std::string_view text, std::size_t pos, char32_t& z) {
    // pos must lie inside the text. The cast matters because char may be signed, which would make
    // the range tests below fail.
    const auto b0 = uint8_t(text[pos]);
    std::size_t laenge = 0;
    if (b0 < 0x80) {
        z = b0;
        return 1;
    }
    // 0x80..0xBF are continuation bytes, and 0xC0 and 0xC1 could only begin overlong forms of
    // ASCII, so none of them may start a sequence.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        laenge = 2;
        z = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        laenge = 3;
        z = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        laenge = 4;
        z = b0 & 0x07;
    } else return 0;
    // A sequence cut off by the end of the text counts as invalid.
    if (pos + laenge > text.size()) return 0;
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto b = uint8_t(text[pos + i]);
        if ((b & 0xC0) != 0x80) return 0;
        z = (z << 6) | (b & 0x3F);
    }
    // Smallest value that needs the given length, indexed by length; entries 0 and 1 are padding,
    // as single bytes have returned above.
    const char32_t kleinstes[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (0xE0 0x80 0x80 would decode to 0), values beyond Unicode's end and
    // surrogates. After a result of 0, z holds no usable character.
    if (z < kleinstes[laenge] || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return 0;
    return laenge;
}

struct ty_Fallpaar {
    uint8_t klein;
    uint8_t gross;
};
// Lower and upper case bytes outside ASCII, read in both directions. Each byte may appear in one
// pair only, or the two case functions would stop being inverse.
constexpr std::array<ty_Fallpaar, 8> fallpaare = {
    {{0x84, 0x8E}, {0x94, 0x99}, {0x81, 0x9A}, {0x82, 0x90}, {0x86, 0x8F}, {0x87, 0x80}, {0x91, 0x92}, {0xA4, 0xA5}}};

}  // namespace

std::string cp437ZuUtf8(std::string_view text) {
    std::string ergebnis;
    // A guess that a quarter of the bytes grow; the string still extends itself when more is
    // needed.
    ergebnis.reserve(text.size() + text.size() / 4);
    for (char c : text) haengeUtf8An(ergebnis, textZeichen(uint8_t(c)));
    return ergebnis;
}

// Tries the places in order: ASCII, upper half, twins, control symbols. The exact match comes
// before the twin, so a character with its own byte keeps it.
uint8_t unicodeZuCp437(char32_t z) {
    if (z < 0x80) return uint8_t(z);
    const auto* gefunden = std::find(obereHaelfte.begin(), obereHaelfte.end(), z);
    if (gefunden != obereHaelfte.end()) return uint8_t(0x80 + (gefunden - obereHaelfte.begin()));
    for (const auto& e : ersatzzeichen)
        if (e.unicode == z) return e.zeichen;
    // The search skips entry 0, a plain space, whose byte is 0x20. U+263A is found at index 1 and
    // becomes byte 1.
    const auto* glyphe = std::find(steuerGlyphen.begin() + 1, steuerGlyphen.end(), z);
    if (glyphe != steuerGlyphen.end()) return uint8_t(glyphe - steuerGlyphen.begin());
    if (z == U'\u2302') return 0x7F;
    return '?';
}

std::string utf8ZuCp437(std::string_view text) {
    std::string ergebnis;
    // Each decoded sequence yields one byte and each bad byte one '?', so the result is no longer
    // than the input.
    ergebnis.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t z = 0;
        const std::size_t laenge = leseUtf8(text, pos, z);
        if (laenge == 0) {
            ergebnis += '?';
            // Moves on by a single byte to find the next valid start. A cut-off 0xE2 0x82 at the
            // end therefore gives two question marks.
            ++pos;
            continue;
        }
        ergebnis += char(unicodeZuCp437(z));
        pos += laenge;
    }
    return ergebnis;
}

namespace {

// Nothing for a text that is not UTF-8, else whether it holds a multi-byte sequence.
std::optional<bool> pruefeUtf8(std::string_view text) {
    bool mehrbyte = false;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t z = 0;
        const std::size_t laenge = leseUtf8(text, pos, z);
        // The whole text must decode; one bad byte discards what was seen before it.
        if (laenge == 0) return std::nullopt;
        mehrbyte = mehrbyte || laenge > 1;
        pos += laenge;
    }
    return mehrbyte;
}

}  // namespace

// An empty text counts as valid UTF-8, since no byte contradicts it.
bool istUtf8(std::string_view text) { return pruefeUtf8(text).has_value(); }

// False covers two cases here: invalid UTF-8 and pure ASCII. Callers that must tell them apart
// need istUtf8.
bool istUtf8MitUmlauten(std::string_view text) { return pruefeUtf8(text).value_or(false); }

char32_t cp437Glyphe(uint8_t zeichen) {
    if (zeichen < 0x20) return steuerGlyphen[zeichen];
    if (zeichen == 0x7F) return U'\u2302';
    return textZeichen(zeichen);
}

uint8_t grossbuchstabe(uint8_t zeichen) {
    // Compares byte values directly, so the result does not depend on the locale.
    if (zeichen >= 'a' && zeichen <= 'z') return uint8_t(zeichen - 'a' + 'A');
    for (const auto& p : fallpaare)
        if (p.klein == zeichen) return p.gross;
    return zeichen;
}

std::string grossbuchstaben(std::string_view text) {
    std::string gross(text);
    for (char& c : gross) c = char(grossbuchstabe(uint8_t(c)));
    return gross;
}

// Inverse of grossbuchstabe over the ASCII letters and the same pairs; other bytes come back
// unchanged.
uint8_t kleinbuchstabe(uint8_t zeichen) {
    if (zeichen >= 'A' && zeichen <= 'Z') return uint8_t(zeichen - 'A' + 'a');
    for (const auto& p : fallpaare)
        if (p.gross == zeichen) return p.klein;
    return zeichen;
}

bool gleichOhneFall(std::string_view a, std::string_view b) {
    // The lengths are compared first because std::equal takes as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return grossbuchstabe(uint8_t(x)) == grossbuchstabe(uint8_t(y));
           });
}

std::string operator""_cp(const char* text, std::size_t laenge) { return utf8ZuCp437(std::string_view(text, laenge)); }
