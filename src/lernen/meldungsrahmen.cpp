#include "lernen/meldungsrahmen.h"

#include <algorithm>

#include "tv/drawbuffer.h"

namespace {

constexpr char zentriermarke = '\x03';
// Frame and text: the dialog's active frame and its static text in the application palette.
constexpr char rahmenPalette[] = "\x21\x25";

constexpr uint8_t waagerecht = 205, senkrecht = 186;
constexpr uint8_t obenLinks = 201, obenRechts = 187, untenLinks = 200, untenRechts = 188;

bool gueltigeZeile(int i) { return i >= 1 && i <= ty_Meldungsrahmen::anzahlZeilen; }

}  // namespace

// With an empty event mask the box takes no part in event handling.
ty_Meldungsrahmen::ty_Meldungsrahmen(const TRect& grenzen) : TView(grenzen) { eventMask = 0; }

// The terminating zero is left out of the length, leaving two entries: 1 for the frame and 2 for
// the text.
TPalette ty_Meldungsrahmen::getPalette() const { return TPalette(rahmenPalette, sizeof rahmenPalette - 1); }

void ty_Meldungsrahmen::draw() {
    const uint8_t rahmen = mapColor(1);
    const uint8_t schrift = mapColor(2);
    const int breite = size.x;
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', schrift, breite);
        const bool randzeile = y == 0 || y == size.y - 1;
        if (randzeile) {
            if (breite > 2) b.moveChar(1, waagerecht, rahmen, breite - 2);
            b.moveChar(0, y == 0 ? obenLinks : untenLinks, rahmen, 1);
            if (breite > 1) b.moveChar(breite - 1, y == 0 ? obenRechts : untenRechts, rahmen, 1);
        } else {
            b.moveChar(0, senkrecht, rahmen, 1);
            if (breite > 1) b.moveChar(breite - 1, senkrecht, rahmen, 1);
            // Line y in row y, kept inside the frame.
            if (gueltigeZeile(y) && zeilen_[std::size_t(y - 1)]) {
                std::string text = *zeilen_[std::size_t(y - 1)];
                int x = 2;
                if (!text.empty() && text.front() == zentriermarke) {
                    // The mark is still counted here: at width 76, ten characters plus the mark
                    // give (76 - 11) / 2 = 32 as the starting column.
                    x = std::max(0, (breite - int(text.size())) / 2);
                    text.erase(0, 1);
                }
                text = text.substr(0, std::size_t(std::max(0, breite - 2)));
                x = std::max(1, x);
                // Keeps the text off the right border: at width 76 and x = 2 there is room for 73
                // characters, ending in column 74 beside the frame in column 75.
                const int platz = std::max(0, breite - 1 - x);
                b.moveStr(x, std::string_view(text).substr(0, std::size_t(platz)), schrift);
            }
        }
        writeLine(0, y, breite, 1, b);
    }
}

void ty_Meldungsrahmen::setzeText(int i, std::string_view s) {
    for (auto& z : zeilen_) z.reset();
    // An invalid number leaves all lines empty, yet the box is still shown. The limit counts the
    // centring mark.
    if (gueltigeZeile(i)) zeilen_[std::size_t(i - 1)] = std::string(s.substr(0, maxZeilenlaenge));
    show();
    drawView();
}

void ty_Meldungsrahmen::setzeZeile(int i, std::string_view s) {
    if (!gueltigeZeile(i)) return;
    zeilen_[std::size_t(i - 1)] = std::string(s.substr(0, maxZeilenlaenge));
    if (state & sfVisible) drawView();
}
