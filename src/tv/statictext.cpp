/*
 * Draws wrapped text in a fixed area and, for labels, passes the focus to a linked control.
 * TStaticText::draw has brichUm split the text anew each time, so nothing about the lines is kept
 * between drawings. TLabel draws a single row instead and listens for keys, clicks and the focus
 * broadcasts that views send through their owner.
 */
#include "tv/statictext.h"

#include "dos/codepage.h"
#include "tv/group.h"

namespace {

constexpr TPalette cpStaticText{"\x06", 1};
constexpr TPalette cpLabel{"\x07\x08\x09\x09", 4};

bool istUmbruch(char c) { return c == '\n' || c == '\r'; }

}  // namespace

TStaticText::TStaticText(const TRect& bounds, std::string text) : TView(bounds), text(std::move(text)) {
    growMode |= gfGrowRel;
}

TPalette TStaticText::getPalette() const { return cpStaticText; }

void TStaticText::setText(std::string neu) {
    text = std::move(neu);
    drawView();
}

std::vector<std::string> TStaticText::brichUm(std::string_view s, int breite, bool& zentriert) {
    std::vector<std::string> zeilen;
    zentriert = false;
    // A width of 0 would add empty lines without ever moving on in the text.
    if (breite <= 0) return zeilen;
    const std::size_t w = static_cast<std::size_t>(breite);
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == zentriermarke) {
            zentriert = true;
            ++i;
            continue;
        }
        std::size_t anfang = i;
        std::size_t p = i;
        while (p < s.size() && !istUmbruch(s[p]) && p - anfang < w) ++p;
        // With width 8, "hello world" stops at the r; the search goes back to the space at 5,
        // giving "hello" and then "world".
        if (p < s.size() && p - anfang == w && s[p] != ' ' && !istUmbruch(s[p])) {
            // Break between words: back to the last space of the line, if it has one; a word
            // longer than the line (a path) is broken after its last folder separator.
            std::size_t q = p;
            while (q > anfang && s[q] != ' ') --q;
            if (q > anfang) {
                p = q;
            } else {
                // With width 10, "C:\DATA\LONG" breaks after "C:\DATA\". If no separator is found,
                // t ends at anfang + 1 and the line is cut at the full width.
                std::size_t t = p;
                while (t > anfang + 1 && s[t - 1] != '/' && s[t - 1] != '\\') --t;
                if (t > anfang + 1) p = t;
            }
        }
        zeilen.emplace_back(s.substr(anfang, p - anfang));
        // Spaces at the break are dropped, and CR LF counts as one break. Two LFs in a row give an
        // empty line.
        i = p;
        while (i < s.size() && s[i] == ' ') ++i;
        if (i < s.size() && s[i] == '\r') ++i;
        if (i < s.size() && s[i] == '\n') ++i;
    }
    return zeilen;
}

void TStaticText::draw() {
    uint8_t farbe = static_cast<uint8_t>(getColor(1));
    bool zentriert = false;
    auto zeilen = brichUm(getText(), size.x, zentriert);
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        // Each row is blanked first, so rows below the last line lose their old content.
        b.moveChar(0, ' ', farbe, size.x);
        if (y < static_cast<int>(zeilen.size())) {
            const std::string& z = zeilen[static_cast<std::size_t>(y)];
            // A line of 5 characters in a width of 20 starts at column 7.
            int x = zentriert ? (size.x - static_cast<int>(z.size())) / 2 : 0;
            b.moveStr(std::max(x, 0), z, farbe);
        }
        writeLine(0, y, size.x, 1, b);
    }
}

TLabel::TLabel(const TRect& bounds, std::string text, TView* link) : TStaticText(bounds, std::move(text)), link(link) {
    // The label sees keys both before and after the focused view; handleEvent tells the two passes
    // apart by the owner's phase.
    options |= ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
}

TPalette TLabel::getPalette() const { return cpLabel; }

void TLabel::draw() {
    // Two palette indices in one word: the low byte colours the plain text, the high byte the part
    // between tildes.
    uint16_t farbe = light ? getColor(0x0402) : getColor(0x0301);
    TDrawBuffer b;
    b.moveChar(0, ' ', static_cast<uint8_t>(farbe), size.x);
    b.moveCStr(1, text, farbe);
    if (light && showMarkers) b.putChar(0, 0xAF);
    writeLine(0, 0, size.x, 1, b);
}

void TLabel::fokussiereLink() {
    if (link && (link->options & ofSelectable) && !link->getState(sfDisabled)) link->focus();
}

void TLabel::handleEvent(TEvent& event) {
    TStaticText::handleEvent(event);
    if (event.what == evMouseDown) {
        fokussiereLink();
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        uint8_t c = hotKey(text);
        bool alt = c != 0 && altCodeFuerZeichen(c) == event.keyCode;
        // The letter alone counts only after the focused view has passed it on, so typing into an
        // input line is not disturbed. The test for 0 keeps a label without a hot key from taking
        // keys.
        bool allein = c != 0 && owner && owner->phase == phPostProcess && grossbuchstabe(event.charCode()) == c;
        if (alt || allein) {
            fokussiereLink();
            clearEvent(event);
        }
    } else if (event.what == evBroadcast && link &&
               (event.command == cmReceivedFocus || event.command == cmReleasedFocus)) {
        // The link's own state is read, not the command, so a broadcast about another control
        // leaves the light correct.
        light = link->getState(sfFocused);
        drawView();
    }
}
