/*
 * Implements the text helpers on single bytes: case mapping, searching, cutting, replacing and
 * padding, plus a few small number helpers. Most functions build a new string and leave their
 * input alone, while teile and ersetzeErstes change the string passed in. Positions are 0-based
 * inside; only findeNtes hands out 1-based ones, which frees 0 to mean not found.
 */
#include "dos/zeichenketten.h"

#include "dos/uhr.h"

#include <array>

namespace {

// The umlaut pairs of code page 437 that change case: capital, small.
constexpr std::array<std::pair<uint8_t, uint8_t>, 6> kUmlautpaare{{
    {142, 132},  // Ä ä
    {143, 134},  // Å å
    {146, 145},  // Æ æ
    {153, 148},  // Ö ö
    {154, 129},  // Ü ü
    {165, 164},  // Ñ ñ
}};

char kleinesZeichen(char c) {
    // Where char is signed, codes above 127 would be negative and never equal the table's values,
    // hence the unsigned copy.
    const auto b = uint8_t(c);
    if (b >= 'A' && b <= 'Z') return char(b + ('a' - 'A'));
    for (const auto& [grossesZ, kleinesZ] : kUmlautpaare)
        if (b == grossesZ) return char(kleinesZ);
    return c;
}

char grossesZeichen(char c) {
    const auto b = uint8_t(c);
    if (b >= 'a' && b <= 'z') return char(b - ('a' - 'A'));
    for (const auto& [grossesZ, kleinesZ] : kUmlautpaare)
        if (b == kleinesZ) return char(grossesZ);
    return c;
}

}  // namespace

const std::string leerzeichen(255, ' ');

std::string klein(std::string_view s) {
    std::string ergebnis(s);
    for (char& c : ergebnis) c = kleinesZeichen(c);
    return ergebnis;
}

std::string gross(std::string_view s) {
    std::string ergebnis(s);
    for (char& c : ergebnis) c = grossesZeichen(c);
    return ergebnis;
}

std::string ohne(std::string_view p, std::string_view s) {
    std::string ergebnis(s);
    // An empty p is found at position 0 every time, so the loop below would never end.
    if (p.empty()) return ergebnis;
    // Each search restarts at the front because a removal can join a new occurrence: without "ab",
    // "aabb" becomes "ab" and then empty.
    for (std::size_t stelle = ergebnis.find(p); stelle != std::string::npos; stelle = ergebnis.find(p))
        ergebnis.erase(stelle, p.size());
    return ergebnis;
}

// An empty result also comes from an s that begins with p, so it does not prove that p is absent.
std::string vorDem(std::string_view p, std::string_view s) {
    const std::size_t stelle = s.find(p);
    return stelle == std::string_view::npos ? std::string() : std::string(s.substr(0, stelle));
}

std::string nachDem(std::string_view p, std::string_view s) {
    const std::size_t stelle = s.find(p);
    return stelle == std::string_view::npos ? std::string() : std::string(s.substr(stelle + p.size()));
}

std::string teile(std::string_view p, std::string& s) {
    const std::size_t stelle = s.find(p);
    std::string vorne;
    if (stelle == std::string::npos) {
        // Swapping with the still empty `vorne` hands over the whole text and empties s in one
        // step, so repeated calls use up a list to its last item.
        vorne.swap(s);
    } else {
        vorne = s.substr(0, stelle);
        s.erase(0, stelle + p.size());
    }
    return vorne;
}

int findeNtes(std::string_view p, std::string_view s, int n) {
    if (p.empty() || n < 1) return 0;
    std::size_t ab = 0;
    std::size_t stelle = std::string_view::npos;
    for (int i = 0; i < n; ++i) {
        stelle = s.find(p, ab);
        if (stelle == std::string_view::npos) return 0;
        // Moving on by one character, not by p's length, lets matches overlap: the second "aa" in
        // "aaa" is at position 2.
        ab = stelle + 1;
    }
    return int(stelle) + 1;
}

// Matches are counted without overlap, and inserted text is not searched again. With n = 2 and k =
// 1, replacing "-" by "+" turns "a-b-c-d" into "a-b+c-d".
std::string ersetzeAb(std::string_view s, std::string_view p, std::string_view r, int n, int k, std::size_t laenge) {
    std::string ergebnis;
    if (p.empty()) {
        ergebnis = s;
    } else {
        int vorkommen = 0;
        int ersetzt = 0;
        std::size_t ab = 0;
        for (std::size_t stelle = s.find(p); stelle != std::string_view::npos && ersetzt < k; stelle = s.find(p, ab)) {
            ++vorkommen;
            ergebnis += s.substr(ab, stelle - ab);
            if (vorkommen >= n) {
                ergebnis += r;
                ++ersetzt;
            } else {
                ergebnis += p;
            }
            ab = stelle + p.size();
        }
        // The rest after the last handled match is copied as it stands, including matches beyond
        // the k-th.
        ergebnis += s.substr(ab);
    }
    if (ergebnis.size() > laenge) ergebnis.resize(laenge);
    return ergebnis;
}

void ersetzeErstes(std::string& s, std::string_view p, std::string_view r) {
    // An empty p counts as not found; otherwise r would be inserted at the front.
    const std::size_t stelle = p.empty() ? std::string::npos : s.find(p);
    if (stelle != std::string::npos) s.replace(stelle, p.size(), r);
}

std::string fuelle(std::string_view s, std::size_t w) {
    std::string ergebnis(s);
    if (ergebnis.size() < w) ergebnis.append(w - ergebnis.size(), ' ');
    return ergebnis;
}

std::string alsText(int32_t n) { return std::to_string(n); }

int32_t sekundenSeitMitternacht() {
    const ty_Systemzeit zeit = aktuelleUhr().gibZeit();
    return (int32_t(zeit.stunde) * 60 + zeit.minute) * 60 + zeit.sekunde;
}

int32_t kleiner(int32_t a, int32_t b, bool& bKleiner, bool& gleich) {
    bKleiner = b < a;
    gleich = a == b;
    // On equal values both flags matter: `gleich` is true and `bKleiner` false.
    return bKleiner ? b : a;
}

int32_t groesser(int32_t a, int32_t b, bool& bKleiner, bool& gleich) {
    bKleiner = b < a;
    gleich = a == b;
    return bKleiner ? a : b;
}
