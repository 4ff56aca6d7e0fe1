/*
 * Shows the lines of a ring buffer and keeps the scroll range in step with them. schreibeText()
 * puts text into the buffer, tracks the longest line and scrolls to the end; draw() finds the
 * first visible line once and steps on from there. Lines have no index: zeilenStart() searches the
 * buffer for line breaks, so positions must not be kept across a write, which may drop old lines.
 * Loading and storing copy the used bytes together with their positions.
 */
#include "tv/terminal.h"

#include <algorithm>

#include "streams/stream.h"

TTerminal::TTerminal(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, uint16_t bufSize)
    : TScroller(bounds, hScrollBar, vScrollBar), text(bufSize) {
    growMode = gfGrowHiX | gfGrowHiY;
    // Even an empty buffer counts as one line.
    setLimit(0, 1);
}

namespace {

TRect leseGrenzen(TStream& s) {
    int ax = s.liesInteger();
    int ay = s.liesInteger();
    int bx = s.liesInteger();
    int by = s.liesInteger();
    return TRect(ax, ay, bx, by);
}

}  // namespace

// Starts with the smallest buffer, which stays in place when loading fails, because the loaded one
// is moved in only after all its bytes have arrived.
TTerminal::TTerminal(TStream& s) : TScroller(leseGrenzen(s), nullptr, nullptr), text(2) {
    growMode = gfGrowHiX | gfGrowHiY;
    options = s.liesWort();
    growMode = s.liesByte();
    helpCtx = s.liesWort();
    delta.x = s.liesInteger();
    delta.y = s.liesInteger();
    limit.x = s.liesInteger();
    limit.y = s.liesInteger();
    uint16_t groesse = s.liesWort();
    uint16_t vorne = s.liesWort();
    uint16_t hinten = s.liesWort();
    if (!s.ok()) return;
    // Both positions serve as offsets and lengths below, so they must lie inside the buffer before
    // any text is read.
    if (groesse < 2 || vorne >= groesse || hinten >= groesse) {
        s.setzeFehler(ty_Streamstatus::formatfehler, "Ungültiger Textpuffer im Datenstrom.");
        return;
    }
    TTerminalPuffer geladen(groesse);
    auto& roh = geladen.roh();
    // With size 10, write position 3 and read position 7 the used bytes are 0 to 2 and 7 to 9,
    // read in that order. Equal positions mean an empty buffer and read nothing.
    if (hinten <= vorne) {
        s.liesBytes(std::span<char>(roh.data() + hinten, vorne - hinten));
    } else {
        s.liesBytes(std::span<char>(roh.data(), vorne));
        s.liesBytes(std::span<char>(roh.data() + hinten, groesse - hinten));
    }
    if (!s.ok()) return;
    geladen.setzePositionen(vorne, hinten);
    text = std::move(geladen);
    // The line lengths are not stored, so they are taken again from the text.
    for (std::size_t i = 0; i < text.zeilenzahl(); ++i)
        laengsteZeile = std::max(laengsteZeile, static_cast<int>(zeile(i).size()));
    letzteSpalte = static_cast<int>(zeile(text.zeilenzahl() - 1).size());
}

void TTerminal::storeTerminal(TStream& s) const {
    TRect r = getBounds();
    for (int v : {r.a.x, r.a.y, r.b.x, r.b.y}) s.schreibeInteger(static_cast<int16_t>(v));
    s.schreibeWort(options);
    s.schreibeByte(growMode);
    s.schreibeWort(helpCtx);
    for (int v : {delta.x, delta.y, limit.x, limit.y}) s.schreibeInteger(static_cast<int16_t>(v));
    s.schreibeWort(text.groesse());
    s.schreibeWort(text.queFront());
    s.schreibeWort(text.queBack());
    const auto& roh = text.roh();
    if (text.queBack() <= text.queFront()) {
        s.schreibeBytes(std::span<const char>(roh.data() + text.queBack(), text.queFront() - text.queBack()));
    } else {
        s.schreibeBytes(std::span<const char>(roh.data(), text.queFront()));
        s.schreibeBytes(std::span<const char>(roh.data() + text.queBack(), text.groesse() - text.queBack()));
    }
}

uint16_t TTerminal::zeilenStart(std::size_t n) const {
    const std::size_t anzahl = text.zeilenzahl();
    if (n >= anzahl) return text.queFront();
    // From the nearer end: after writing, the lines shown are the last ones.
    if (n > anzahl / 2) return text.prevLines(text.queFront(), anzahl - n);
    uint16_t pos = text.queBack();
    for (std::size_t i = 0; i < n && pos != text.queFront(); ++i) pos = text.nextLine(pos);
    return pos;
}

std::string TTerminal::zeile(std::size_t n) const {
    if (n >= text.zeilenzahl()) return {};
    return text.zeile(zeilenStart(n));
}

void TTerminal::draw() {
    uint8_t farbe = static_cast<uint8_t>(getColor(1));
    const std::size_t anzahl = text.zeilenzahl();
    uint16_t pos = zeilenStart(static_cast<std::size_t>(std::max(delta.y, 0)));
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', farbe, size.x);
        std::size_t nummer = static_cast<std::size_t>(delta.y + y);
        if (nummer < anzahl) {
            std::string z = text.zeile(pos);
            // A line that ends left of the visible part stays blank; substr would throw for a
            // start beyond its end.
            if (delta.x < static_cast<int>(z.size()))
                b.moveStr(0, std::string_view(z).substr(static_cast<std::size_t>(delta.x)), farbe);
            pos = text.nextLine(pos);
        }
        writeLine(0, y, size.x, 1, b);
    }
}

void TTerminal::aktualisiereGrenzen() {
    setLimit(laengsteZeile, static_cast<int>(text.zeilenzahl()));
    scrollTo(0, static_cast<int>(text.zeilenzahl()) + 1);
}

void TTerminal::schreibeText(std::string_view stueck) {
    text.schreibe(stueck);
    // letzteSpalte lives on between calls: "abc" followed by "def" makes one line of 6 columns.
    // The longest width does not shrink when old lines are dropped.
    for (char c : stueck) {
        if (c == '\r') continue;
        if (c == '\n') {
            letzteSpalte = 0;
        } else {
            ++letzteSpalte;
            laengsteZeile = std::max(laengsteZeile, letzteSpalte);
        }
    }
    TPoint vorher = delta;
    aktualisiereGrenzen();
    // Scrolling has drawn the view already when it moved.
    if (delta == vorher) drawView();
}

void TTerminal::leere() {
    text.leere();
    laengsteZeile = letzteSpalte = 0;
    setLimit(0, 1);
    scrollTo(0, 0);
    // Needed when the view was already at the top, where scrolling moves nothing.
    drawView();
}
