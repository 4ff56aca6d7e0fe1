#pragma once
// The text areas of a template rendering and the two search-and-replace operations on them.
// An area holds at most 16,382 characters (16,383 bytes with the terminating 0 of the original
// zero-terminated form); nothing is ever written beyond that, longer results are cut.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kTextbereichGroesse = 16383;
inline constexpr std::size_t kTextHoechstlaenge = kTextbereichGroesse - 1;

// A text area of fixed capacity. The memory is reserved once, so filling and emptying it never
// allocates again.
class ty_Textbereich {
public:
    ty_Textbereich() { inhalt_.reserve(kTextHoechstlaenge); }

    std::string_view text() const { return inhalt_; }
    std::size_t laenge() const { return inhalt_.size(); }
    void leere() {
        inhalt_.clear();
        eintragsenden_.clear();
        eintragszahl_ = 0;
    }
    // Appends as much of the text as still fits.
    void haengeAn(std::string_view stueck);
    // Replaces the whole content (cut to the capacity).
    void setze(std::string_view neu) {
        leere();
        haengeAn(neu);
    }
    void tausche(ty_Textbereich& anderer) noexcept { inhalt_.swap(anderer.inhalt_); }

    // A list of memorial days: the text (cut to the capacity) and the length of the list behind
    // each of its `enden.size()` entries, so that a page can cut it between two entries.
    void setzeEintraege(std::string_view liste, std::span<const std::size_t> enden);
    // The ends of the entries that are whole in the area, and the number of all entries (also
    // those the area could not hold); both empty for a text that is no list of entries.
    std::span<const std::size_t> eintragsenden() const { return eintragsenden_; }
    std::size_t eintragszahl() const { return eintragszahl_; }

private:
    std::string inhalt_;
    std::vector<std::size_t> eintragsenden_;
    std::size_t eintragszahl_ = 0;
};

// Position of the n-th (from 1) occurrence of muster in text; overlapping occurrences count,
// because each search starts one character after the previous find. None for n < 1 or an
// empty muster.
std::optional<std::size_t> findeVorkommen(std::string_view text, std::string_view muster, int n);

// Builds in ziel a copy of quelle in which, from the ab-th occurrence of muster on, at most
// hoechstens occurrences are replaced by ersatz (no ersatz deletes them). The search continues
// behind each replaced occurrence, so ersatz itself is never searched. Returns the number of
// replacements.
int ersetzeAlle(ty_Textbereich& ziel, std::string_view quelle, std::string_view muster,
                std::optional<std::string_view> ersatz, int ab, int hoechstens);

inline constexpr std::size_t kNamenHoechstlaenge = 80;
inline constexpr std::size_t kWertHoechstlaenge = 120;

// One replacement step: every occurrence (at most hoechstens) of name, compared with at most its
// first 80 characters, becomes wert, cut to 120 characters (and at a 0 byte, which ends a text).
// The new text is built in arbeit, then the two areas exchange their contents.
void ersetzeWert(ty_Textbereich& bereich, ty_Textbereich& arbeit, std::string_view name, std::string_view wert,
                 int hoechstens);
