#pragma once
// The text of an editor with its cursor, selection and undo list, apart from any screen.
// Lines end with LF inside; files carry CR LF (see ladeText/speicherText).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Options of a search.
inline constexpr uint16_t efCaseSensitive = 0x0001;
inline constexpr uint16_t efWholeWordsOnly = 0x0002;
inline constexpr uint16_t efPromptOnReplace = 0x0004;
inline constexpr uint16_t efReplaceAll = 0x0008;
inline constexpr uint16_t efDoReplace = 0x0010;
inline constexpr uint16_t efBackupFiles = 0x0100;

inline constexpr int tabBreite = 8;

class TEditPuffer {
public:
    const std::string& text() const { return inhalt; }
    std::size_t laenge() const { return inhalt.size(); }
    char zeichen(std::size_t p) const { return inhalt[p]; }

    // Replaces the whole text (file contents: CR LF and lone CR become LF); cursor to the start.
    void setzeText(std::string_view dateiText);
    // The text in file form: LF becomes CR LF.
    std::string dateiText() const;

    // Cursor and selection. The selection is [selStart, selEnd); the cursor is at one of its ends.
    std::size_t cursor() const { return curPtr; }
    std::size_t selStart() const { return selAnfang; }
    std::size_t selEnd() const { return selEnde; }
    bool hatAuswahl() const { return selAnfang != selEnde; }
    std::string auswahl() const { return inhalt.substr(selAnfang, selEnde - selAnfang); }
    // Moves the cursor; with `erweitern` the selection grows or shrinks from its other end.
    void setzeCursor(std::size_t p, bool erweitern = false);
    void waehle(std::size_t von, std::size_t bis, bool cursorAmEnde = true);

    // Editing. Each change is recorded for undo; typing in a row is one undo step.
    void fuegeEin(std::string_view s, bool auswaehlen = false);
    void loescheAuswahl();
    void loesche(std::size_t von, std::size_t bis);
    bool undo();
    bool kannUndo() const { return !rueckgaengig.empty(); }
    void undoAus() {
        undoAn = false;
        rueckgaengig.clear();
    }
    // Ends the current undo step so that the next change starts a new one.
    void schliesseSchritt() { offenerSchritt = false; }

    // Positions.
    std::size_t lineStart(std::size_t p) const;
    std::size_t lineEnd(std::size_t p) const;
    std::size_t nextLine(std::size_t p) const;
    std::size_t prevLine(std::size_t p) const;
    std::size_t nextWord(std::size_t p) const;
    std::size_t prevWord(std::size_t p) const;
    // The screen column of p (tabs to multiples of 8) and the position in the line of `zeilenStart`
    // that is nearest to column `spalte`.
    int spalteVon(std::size_t p) const;
    std::size_t positionInZeile(std::size_t zeilenStart, int spalte) const;
    // Moves p by `zeilen` lines (negative: up), keeping its column where the line is long enough.
    std::size_t zeilenSchritt(std::size_t p, int zeilen) const;
    // Line number (0-based) of p, the number of lines, and the start of line n.
    int zeileVon(std::size_t p) const;
    int zeilenzahl() const { return umbrueche + 1; }
    std::size_t startVonZeile(int n) const;

    // Searches `muster` from p on; npos when absent.
    std::size_t suche(std::string_view muster, std::size_t ab, uint16_t optionen) const;

private:
    struct Schritt {
        std::size_t pos;
        std::string entfernt;
        std::string eingefuegt;
        std::size_t cursorVorher;
    };
    void ersetzeBereich(std::size_t von, std::size_t bis, std::string_view neu, bool tippen);

    std::string inhalt;
    std::size_t curPtr = 0;
    std::size_t selAnfang = 0;
    std::size_t selEnde = 0;
    std::vector<Schritt> rueckgaengig;
    bool undoAn = true;
    int umbrueche = 0;
    bool offenerSchritt = false;
};

bool istWortzeichen(char c);
