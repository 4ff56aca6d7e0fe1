/*
 * Draws two one-line views and moves their data to and from streams and dialog records. The
 * counter does not copy the total: it reads it through a pointer at each drawing, so whoever
 * changes the total has only to have the view redrawn. Its stored form is the view part, the
 * position and the title, and loading reads them in exactly the order in which storing writes
 * them.
 */
#include "shell/gedenkzaehler.h"

#include <cstdio>

#include "streams/stream.h"
#include "tv/drawbuffer.h"

namespace {

constexpr uint8_t doppelLinie = 205;

// Frame passive, frame active, frame icons, label selected, label short cut of the dialog.
const std::string zaehlerPalette = "\x01\x02\x03\x08\x09";
// The static-text colour of the dialog.
const std::string nummernPalette = "\x06";

// The view part of the stored form, as the framework's controls store it.
TRect liesAnsichtsgrenzen(TStream& s) {
    // Each read has its own statement because the order matters: as arguments of one constructor
    // call they could be evaluated in any order and the corners would be mixed up.
    const int ax = s.liesInteger();
    const int ay = s.liesInteger();
    const int bx = s.liesInteger();
    const int by = s.liesInteger();
    return TRect(ax, ay, bx, by);
}

void liesAnsichtsrest(TView& v, TStream& s) {
    v.options = s.liesWort();
    v.growMode = s.liesByte();
    v.helpCtx = s.liesWort();
    if (s.liesBoolean()) v.state |= sfDisabled;
}

// Counterpart of the two reading functions above; a field added or moved here needs the same
// change there, or the rest of the stream is misread.
void schreibeAnsicht(TStream& s, const TView& v) {
    const TRect r = v.getBounds();
    for (int wert : {r.a.x, r.a.y, r.b.x, r.b.y}) s.schreibeInteger(static_cast<int16_t>(wert));
    s.schreibeWort(v.options);
    s.schreibeByte(v.growMode);
    s.schreibeWort(v.helpCtx);
    s.schreibeBoolean(v.getState(sfDisabled));
}

const int32_t keinGesamt = 0;

}  // namespace

// --- ty_Zaehler

ty_Zaehler::ty_Zaehler(const TRect& grenzen, std::string titel, const int32_t* gesamt)
    : TView(grenzen), gesamt(gesamt ? gesamt : &keinGesamt), titel(std::move(titel)) {}

// A loaded counter points to the static zero instead of null, so drawing can follow the pointer
// without a check.
ty_Zaehler::ty_Zaehler(TStream& s) : TView(liesAnsichtsgrenzen(s)), gesamt(&keinGesamt) {
    liesAnsichtsrest(*this, s);
    position = s.liesLong();
    titel = s.liesString();
}

void ty_Zaehler::store(TStream& s) const {
    schreibeAnsicht(s, *this);
    s.schreibeLong(position);
    s.schreibeString(titel);
}

TPalette ty_Zaehler::getPalette() const { return zaehlerPalette; }

// With position 3 and a total of 65539 the text ends in "von 3", since 65539 - 65536 = 3. A total
// of 65536 gives 0 here and so selects the empty text if one is set.
std::string ty_Zaehler::gibText() const {
    // Only the low 16 bits of the total are shown.
    const auto summe = static_cast<uint16_t>(*gesamt);
    if (summe == 0 && !leertext.empty()) return " " + leertext + " ";
    return " " + titel + " Nr. ~" + std::to_string(position) + "~ von " + std::to_string(summe) + " ";
}

void ty_Zaehler::draw() {
    // The comparison uses the full total, not the 16 bits shown. The high byte colours the part
    // between the "~" marks, the low byte the rest.
    const uint16_t farben = position <= *gesamt ? getColor(0x0202) : getColor(0x0504);
    TDrawBuffer zeile;
    zeile.moveChar(0, doppelLinie, static_cast<uint8_t>(getColor(0x0202) & 0xFF), size.x);
    zeile.moveCStr(0, gibText(), farben);
    writeLine(0, 0, size.x, 1, zeile);
}

// Code that writes the position directly has to redraw the view itself.
void ty_Zaehler::setzePosition(int32_t n) {
    position = n;
    drawView();
}

// --- ty_Nummernanzeige

ty_Nummernanzeige::ty_Nummernanzeige(const TRect& grenzen) : TView(grenzen) {}

TPalette ty_Nummernanzeige::getPalette() const { return nummernPalette; }

void ty_Nummernanzeige::draw() {
    char text[8];
    // The number is at most 255, so the text is always five characters and fits with its end mark:
    // 12 becomes "  12.".
    std::snprintf(text, sizeof text, "%4u.", static_cast<unsigned>(nummer));
    TDrawBuffer zeile;
    const auto farbe = static_cast<uint8_t>(getColor(1) & 0xFF);
    zeile.moveChar(0, ' ', farbe, size.x);
    zeile.moveStr(0, text, farbe);
    writeLine(0, 0, size.x, 1, zeile);
}

void ty_Nummernanzeige::getData(std::span<std::byte> rec) {
    if (!rec.empty()) rec[0] = static_cast<std::byte>(nummer);
}

void ty_Nummernanzeige::setData(std::span<const std::byte> rec) {
    if (!rec.empty()) nummer = static_cast<uint8_t>(rec[0]);
    drawView();
}
