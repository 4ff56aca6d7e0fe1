#include "help/seitenzeile.h"

#include <algorithm>

namespace {

constexpr std::size_t maxZeile = 255;

// Reduces every link of the line to its shown text; the links found are added to `verweise`
// unless it is null. An opening mark without a closing one makes the rest of the line the link.
void loeseVerweise(std::string& zeile, std::vector<ty_Verweisstelle>* verweise) {
    for (std::size_t p = zeile.find(verweisMarke); p != std::string::npos; p = zeile.find(verweisMarke, p)) {
        zeile.erase(p, 1);
        std::size_t q = zeile.find(verweisMarke, p);
        if (q == std::string::npos) q = zeile.size();
        else zeile.erase(q, 1);
        std::string gezeigt = zeile.substr(p, q - p);
        std::string ziel = gezeigt;
        if (const std::size_t s = gezeigt.find(zielMarke); s != std::string::npos) {
            ziel = gezeigt.substr(s + 1);
            gezeigt.resize(s);
            zeile.erase(p + s, q - (p + s));
            q = p + s;
        }
        // A link without a target would lead to no page.
        if (verweise && !ziel.empty())
            verweise->push_back({int(p), gezeigt.substr(0, maxVerweistext), ziel.substr(0, maxVerweistext)});
        p = q;
    }
}

}  // namespace

bool hatMarkup(std::string_view zeile) {
    return zeile.find(verweisMarke) != std::string_view::npos ||
           (!zeile.empty() && zeile.front() == zentrierMarkeSeite);
}

ty_Seitenzeile bearbeiteSeitenzeile(std::string_view zeile, int breite) {
    ty_Seitenzeile ergebnis;
    std::string text(zeile.substr(0, maxZeile));
    if (text.empty() || text.front() != zentrierMarkeSeite) {
        loeseVerweise(text, &ergebnis.verweise);
        ergebnis.text = std::move(text);
        return ergebnis;
    }
    text.erase(0, 1);
    std::string mitVerweisen = text;
    loeseVerweise(text, nullptr);
    const std::string einzug(std::size_t(std::max(0, (breite - int(text.size())) / 2)), ' ');
    ergebnis.text = (einzug + text).substr(0, maxZeile);
    mitVerweisen.insert(0, einzug);
    loeseVerweise(mitVerweisen, &ergebnis.verweise);
    return ergebnis;
}
