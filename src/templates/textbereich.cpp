/*
 * Fills text areas up to their fixed capacity and replaces names in them. ersetzeWert shortens
 * name and value, lets ersetzeAlle build the new text in the second area and then swaps the two,
 * so an unchanged text costs only one search.
 */
#include "templates/textbereich.h"

#include <algorithm>

#include "memorial/gedenkliste.h"

void ty_Textbereich::haengeAn(std::string_view stueck) {
    // Only this method lengthens inhalt_, and it stops at the capacity, so the subtraction cannot
    // wrap.
    const std::size_t frei = kTextHoechstlaenge - inhalt_.size();
    inhalt_.append(stueck.substr(0, std::min(frei, stueck.size())));
}

void ty_Textbereich::setzeEintraege(std::string_view liste, std::span<const std::size_t> enden) {
    // Has to come first, because setze also clears the ends and the count of the previous list.
    setze(liste);
    eintragszahl_ = enden.size();
    // An entry that ends at the capacity may have been cut: only shorter ones are whole.
    for (const std::size_t ende : enden)
        if (ende < kTextHoechstlaenge) eintragsenden_.push_back(ende);
}

std::optional<std::size_t> findeVorkommen(std::string_view text, std::string_view muster, int n) {
    if (n < 1 || muster.empty()) return std::nullopt;
    std::size_t ab = 0;
    std::size_t pos = std::string_view::npos;
    for (int i = 0; i < n; ++i) {
        pos = text.find(muster, ab);
        if (pos == std::string_view::npos) return std::nullopt;
        ab = pos + 1;
    }
    return pos;
}

int ersetzeAlle(ty_Textbereich& ziel, std::string_view quelle, std::string_view muster,
                std::optional<std::string_view> ersatz, int ab, int hoechstens) {
    // ziel is emptied before quelle is read, so quelle must not be a view into ziel. Example:
    // "aXbXc" with "X" replaced by "12" from the 2nd occurrence on copies "aXb", adds "12", then
    // "c", and returns 1.
    ziel.leere();
    const auto erstes = findeVorkommen(quelle, muster, ab);
    if (!erstes || hoechstens < 1) {
        ziel.haengeAn(quelle);
        return 0;
    }
    int ersetzt = 0;
    std::size_t kopiertBis = 0;
    std::size_t pos = *erstes;
    while (pos != std::string_view::npos && ersetzt < hoechstens) {
        ziel.haengeAn(quelle.substr(kopiertBis, pos - kopiertBis));
        if (ersatz) ziel.haengeAn(*ersatz);
        ++ersetzt;
        kopiertBis = pos + muster.size();
        pos = quelle.find(muster, kopiertBis);
    }
    ziel.haengeAn(quelle.substr(kopiertBis));
    return ersetzt;
}

void ersetzeWert(ty_Textbereich& bereich, ty_Textbereich& arbeit, std::string_view name, std::string_view wert,
                 int hoechstens) {
    name = name.substr(0, std::min(name.size(), kNamenHoechstlaenge));
    wert = gekuerzterWert(wert);
    if (!findeVorkommen(bereich.text(), name, 1)) return;
    ersetzeAlle(arbeit, bereich.text(), name, wert, 1, hoechstens);
    bereich.tausche(arbeit);
}
