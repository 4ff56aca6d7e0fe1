/*
 * Converts code page 437 text to UTF-8 through a table with one ready-made form per byte value.
 * There is one table for each treatment of control characters, and the stream version goes through
 * the appending one.
 */
#include "text/ausgabe.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "dos/codepage.h"

namespace {

// The UTF-8 form of each byte, at most three bytes long.
struct ty_Zeichenform {
    uint8_t laenge = 0;
    std::array<char, 3> bytes{};
};
using ty_Umsetzung = std::array<ty_Zeichenform, 256>;

ty_Umsetzung baueUmsetzung(ty_Steuerzeichen art) {
    ty_Umsetzung tabelle;
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<char>(b);
        const bool steuerzeichen = (b < 0x20 && c != '\n') || b == 0x7F;
        std::string form;
        // CR gets an empty form of length 0, so it vanishes from the output without a test in the
        // copying loop.
        if (c == '\r') form.clear();
        else if (steuerzeichen && art == ty_Steuerzeichen::alsSymbole) haengeUtf8An(form, cp437Glyphe(uint8_t(b)));
        else form = cp437ZuUtf8(std::string_view(&c, 1));
        tabelle[std::size_t(b)].laenge = uint8_t(form.size());
        for (std::size_t i = 0; i < form.size(); ++i) tabelle[std::size_t(b)].bytes[i] = form[i];
    }
    return tabelle;
}

const ty_Umsetzung& umsetzung(ty_Steuerzeichen art) {
    // Both tables are built on the first call, whichever is asked for, and kept for the rest of
    // the run.
    static const ty_Umsetzung symbole = baueUmsetzung(ty_Steuerzeichen::alsSymbole);
    static const ty_Umsetzung roh = baueUmsetzung(ty_Steuerzeichen::roh);
    return art == ty_Steuerzeichen::roh ? roh : symbole;
}

}  // namespace

void haengeUtf8An(std::string& ziel, std::string_view cp437, ty_Steuerzeichen art) {
    const ty_Umsetzung& tabelle = umsetzung(art);
    const std::size_t anfang = ziel.size();
    // Room for the worst case of three bytes per character; "A\r\n" reserves 9 bytes and uses 2.
    // The final resize cuts off the rest.
    ziel.resize(anfang + 3 * cp437.size());
    char* p = ziel.data() + anfang;
    const char* q = cp437.data();
    const char* const ende = q + cp437.size();
    while (q < ende) {
        // Printable ASCII, most of any text, is copied a run at a time.
        const char* lauf = q;
        while (lauf < ende && uint8_t(*lauf) - 0x20u < 0x5Fu) ++lauf;
        std::memcpy(p, q, std::size_t(lauf - q));
        p += lauf - q;
        if (lauf == ende) break;
        const ty_Zeichenform& f = tabelle[uint8_t(*lauf)];
        // Three bytes are written whatever the length, but p advances only by laenge, so the next
        // character overwrites the surplus. The reserve of three per character keeps this within
        // the buffer.
        p[0] = f.bytes[0];
        p[1] = f.bytes[1];
        p[2] = f.bytes[2];
        p += f.laenge;
        q = lauf + 1;
    }
    ziel.resize(std::size_t(p - ziel.data()));
}

void schreibeUtf8(std::ostream& aus, std::string_view cp437, ty_Steuerzeichen art) {
    std::string text;
    haengeUtf8An(text, cp437, art);
    aus << text;
}
