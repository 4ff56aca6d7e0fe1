#pragma once
// The text of a terminal view: a ring buffer used as a queue of lines. New text goes in at the
// write position; when it does not fit, whole lines are dropped at the read position.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TTerminalPuffer {
public:
    // A buffer of `groesse` bytes holds at most groesse − 1 characters (one byte tells a full
    // buffer from an empty one).
    explicit TTerminalPuffer(uint16_t groesse);

    // Appends text: CR is dropped, LF ends a line. Returns the number of lines dropped at the start.
    std::size_t schreibe(std::string_view text);
    void leere();

    // Positions: `queBack` is the oldest character, `queFront` the place of the next one.
    uint16_t groesse() const { return static_cast<uint16_t>(puffer.size()); }
    uint16_t queFront() const { return vorne; }
    uint16_t queBack() const { return hinten; }
    bool istLeer() const { return vorne == hinten; }
    std::size_t belegt() const;
    bool canInsert(std::size_t anzahl) const;

    // Line stepping: the start of the line after the one at `pos` (queFront when it is the last),
    // and the start of the line `zeilen` lines before the one that contains `pos`
    // (zeilen = 1: the start of that line itself).
    uint16_t nextLine(uint16_t pos) const;
    uint16_t prevLines(uint16_t pos, std::size_t zeilen) const;

    // The text of the line that starts at `pos`, without its LF, at most `hoechstens` characters.
    std::string zeile(uint16_t pos, std::size_t hoechstens = 255) const;
    // Number of lines: one more than the LFs held (the last line may be empty).
    std::size_t zeilenzahl() const { return zeilenumbrueche + 1; }

    // The whole text in reading order, and its two pieces as they lie in the buffer
    // (the second empty when the text does not wrap).
    std::string text() const;
    std::string_view ersterTeil() const;
    std::string_view zweiterTeil() const;

    // Direct access for loading a stored buffer: the raw bytes and the two positions.
    std::vector<char>& roh() { return puffer; }
    const std::vector<char>& roh() const { return puffer; }
    // False when the positions do not fit the buffer; nothing changes then.
    bool setzePositionen(uint16_t front, uint16_t back);

private:
    uint16_t weiter(uint16_t pos) const { return pos + 1u == puffer.size() ? 0 : pos + 1; }
    uint16_t zurueck(uint16_t pos) const { return pos == 0 ? static_cast<uint16_t>(puffer.size() - 1) : pos - 1; }
    void zaehleZeilen();

    std::vector<char> puffer;
    uint16_t vorne = 0;
    uint16_t hinten = 0;
    std::size_t zeilenumbrueche = 0;
};
