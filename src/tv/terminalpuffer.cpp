/*
 * Keeps text in a ring of bytes between a read position hinten and a write position vorne, with a
 * running count of its line breaks. schreibe() makes room by moving hinten over whole lines; the
 * stepping methods walk between the two positions and wrap at the end of the array. Equal
 * positions mean empty, so one byte always stays free.
 */
#include "tv/terminalpuffer.h"

#include <algorithm>

TTerminalPuffer::TTerminalPuffer(uint16_t groesse) : puffer(std::max<uint16_t>(groesse, 2)) {}

void TTerminalPuffer::leere() {
    vorne = hinten = 0;
    zeilenumbrueche = 0;
}

// With 10 bytes, hinten 7 and vorne 3 this gives 10 − 7 + 3 = 6.
std::size_t TTerminalPuffer::belegt() const {
    return vorne >= hinten ? vorne - hinten : puffer.size() - hinten + vorne;
}

bool TTerminalPuffer::canInsert(std::size_t anzahl) const { return belegt() + anzahl < puffer.size(); }

std::size_t TTerminalPuffer::schreibe(std::string_view text) {
    std::string sauber;
    sauber.reserve(text.size());
    for (char c : text)
        if (c != '\r') sauber.push_back(c);
    std::string_view rest = sauber;
    std::size_t verworfen = 0;
    if (rest.size() >= puffer.size()) {
        // More than the whole buffer: only its end can be kept.
        verworfen = zeilenumbrueche;
        leere();
        rest.remove_prefix(rest.size() - (puffer.size() - 1));
    }
    // Ends at the latest with an empty queue, since rest is by now shorter than the buffer.
    // Dropping a last line without LF leaves the count alone.
    while (!canInsert(rest.size())) {
        uint16_t naechste = nextLine(hinten);
        if (puffer[zurueck(naechste)] == '\n') --zeilenumbrueche;
        hinten = naechste;
        ++verworfen;
    }
    for (char c : rest) {
        puffer[vorne] = c;
        vorne = weiter(vorne);
        if (c == '\n') ++zeilenumbrueche;
    }
    return verworfen;
}

uint16_t TTerminalPuffer::nextLine(uint16_t pos) const {
    while (pos != vorne) {
        char c = puffer[pos];
        pos = weiter(pos);
        if (c == '\n') break;
    }
    return pos;
}

uint16_t TTerminalPuffer::prevLines(uint16_t pos, std::size_t zeilen) const {
    if (zeilen == 0) return pos;
    while (pos != hinten) {
        uint16_t vorher = zurueck(pos);
        // An LF before pos makes pos a line start; the oldest line has none before it and starts
        // at hinten.
        if (puffer[vorher] == '\n' && --zeilen == 0) return pos;
        pos = vorher;
    }
    return pos;
}

std::string TTerminalPuffer::zeile(uint16_t pos, std::size_t hoechstens) const {
    std::string s;
    while (pos != vorne && puffer[pos] != '\n' && s.size() < hoechstens) {
        s.push_back(puffer[pos]);
        pos = weiter(pos);
    }
    return s;
}

std::string_view TTerminalPuffer::ersterTeil() const {
    std::size_t ende = vorne >= hinten ? vorne : puffer.size();
    return {puffer.data() + hinten, ende - hinten};
}

std::string_view TTerminalPuffer::zweiterTeil() const {
    if (vorne >= hinten) return {};
    return {puffer.data(), vorne};
}

std::string TTerminalPuffer::text() const {
    std::string s(ersterTeil());
    s += zweiterTeil();
    return s;
}

bool TTerminalPuffer::setzePositionen(uint16_t front, uint16_t back) {
    if (front >= puffer.size() || back >= puffer.size()) return false;
    vorne = front;
    hinten = back;
    // Counts in the bytes already in the buffer, so these must be filled in before the positions
    // are set.
    zaehleZeilen();
    return true;
}

void TTerminalPuffer::zaehleZeilen() {
    std::string t = text();
    zeilenumbrueche = static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
}
