/*
 * Stands in for screen, keyboard and mouse entirely in memory. The input methods append entries to
 * one queue, and holeEreignis takes them off the front, at most one for each call. zeige keeps a
 * copy of the shown cells, from which the reading methods produce raw text or UTF-8.
 */
#include "tv/display/speicheranzeige.h"

#include "dos/codepage.h"

TSpeicheranzeige::TSpeicheranzeige(int breite, int hoehe, bool farbe) : breite_(breite), hoehe_(hoehe), farbe_(farbe) {
    bild_.setzeGroesse(breite, hoehe, TCell{' ', 0x00});
}

// Reading the flag clears it, so a size change is reported once.
bool TSpeicheranzeige::groesseGeaendert() {
    bool neu = groesseNeu_;
    groesseNeu_ = false;
    return neu;
}

void TSpeicheranzeige::zeige(const TScreenBuffer& puffer) {
    int geaendert = 0;
    // Buffers of different sizes cannot be compared cell by cell, so the whole buffer is copied
    // and every cell counts as changed: 80 by 25 gives 2000.
    if (puffer.breite() != bild_.breite() || puffer.hoehe() != bild_.hoehe()) {
        bild_ = puffer;
        geaendert = puffer.breite() * puffer.hoehe();
    } else {
        for (int y = 0; y < puffer.hoehe(); ++y)
            for (int x = 0; x < puffer.breite(); ++x)
                if (!(bild_.at(x, y) == puffer.at(x, y))) {
                    bild_.at(x, y) = puffer.at(x, y);
                    ++geaendert;
                }
    }
    zuletztGeaendert_ = geaendert;
}

void TSpeicheranzeige::setzeCursor(TPoint wo, bool sichtbar, bool) {
    cursor_ = wo;
    cursorSichtbar_ = sichtbar;
}

bool TSpeicheranzeige::holeEreignis(TEvent& event, int wartezeitMs) {
    letzteWartezeitMs_ = wartezeitMs;
    while (!schlange_.empty()) {
        // The entry leaves the queue before its action runs, so an action may queue more input or
        // poll again without meeting itself.
        Eintrag eintrag = std::move(schlange_.front());
        schlange_.pop_front();
        leerePolls_ = 0;
        if (eintrag.leer) return false;
        if (eintrag.aktion) {
            eintrag.aktion();
            return false;
        }
        event = eintrag.event;
        return true;
    }
    // Every entry taken, even an idle one, sets the count back to 0. With a limit of 3, the fourth
    // empty poll in a row throws.
    if (++leerePolls_ > leerlaufGrenze) throw TEreignisseErschoepft();
    return false;
}

void TSpeicheranzeige::zeigeGrafik(const ty_Zellbild& bild) {
    if (!grafikAn_) return;
    grafikbild_ = bild;
    ++grafikbilder_;
}

// The event taken is dropped. An idle entry or an action yields false but is used up as well.
bool TSpeicheranzeige::holeRoheingabe() {
    TEvent event;
    return holeEreignis(event, 0) && event.what != evNothing;
}

void TSpeicheranzeige::ereignis(const TEvent& event) { schlange_.push_back({event, {}, false}); }

void TSpeicheranzeige::taste(uint16_t keyCode) { ereignis(TEvent::taste(keyCode)); }

void TSpeicheranzeige::text(std::string_view zeichen) {
    for (char c : zeichen) taste(tastencodeFuerZeichen(static_cast<uint8_t>(c)));
}

void TSpeicheranzeige::befehl(uint16_t command) { ereignis(TEvent::befehl(command)); }

void TSpeicheranzeige::klick(int x, int y, uint8_t knoepfe, bool doppelt) {
    ereignis(TEvent::maus(evMouseDown, {x, y}, knoepfe, doppelt));
    ereignis(TEvent::maus(evMouseUp, {x, y}, 0));
}

void TSpeicheranzeige::mausRunter(int x, int y, uint8_t knoepfe) {
    ereignis(TEvent::maus(evMouseDown, {x, y}, knoepfe));
}

void TSpeicheranzeige::mausBewegen(int x, int y, uint8_t knoepfe) {
    ereignis(TEvent::maus(evMouseMove, {x, y}, knoepfe));
}

void TSpeicheranzeige::mausHoch(int x, int y) { ereignis(TEvent::maus(evMouseUp, {x, y}, 0)); }

void TSpeicheranzeige::leerlauf() { schlange_.push_back({TEvent{}, {}, true}); }

// Two entries, hence two polls without an event: the first is idle, the second runs the function.
void TSpeicheranzeige::aktion(std::function<void()> aktion) {
    leerlauf();
    schlange_.push_back({TEvent{}, std::move(aktion), false});
}

// bild_ keeps its old size until the next zeige brings a buffer in another one.
void TSpeicheranzeige::aendereGroesse(int breite, int hoehe) {
    breite_ = breite;
    hoehe_ = hoehe;
    groesseNeu_ = true;
}

namespace {

// The row as the terminal shows it: every cell's glyph (the control range too) in UTF-8.
std::string alsGlyphen(const std::string& zeile) {
    std::string s;
    for (char c : zeile) {
        char32_t z = cp437Glyphe(static_cast<uint8_t>(c));
        if (z < 0x80) {
            s += static_cast<char>(z);
        } else if (z < 0x800) {
            // Two bytes: U+00E4 becomes C3 A4.
            s += static_cast<char>(0xC0 | (z >> 6));
            s += static_cast<char>(0x80 | (z & 0x3F));
        } else {
            // Three bytes: U+2580 becomes E2 96 80. There is no four-byte form, so glyphs must lie
            // below U+10000.
            s += static_cast<char>(0xE0 | (z >> 12));
            s += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (z & 0x3F));
        }
    }
    return s;
}

}  // namespace

std::string TSpeicheranzeige::zeileUtf8(int y) const { return alsGlyphen(zeile(y)); }

std::string TSpeicheranzeige::bildUtf8() const {
    std::string s;
    for (int y = 0; y < bild_.hoehe(); ++y) {
        if (y) s += '\n';
        s += alsGlyphen(bild_.text(y));
    }
    return s;
}

bool TSpeicheranzeige::enthaelt(std::string_view text) const {
    for (int y = 0; y < bild_.hoehe(); ++y)
        if (bild_.text(y).find(text) != std::string::npos) return true;
    return false;
}
