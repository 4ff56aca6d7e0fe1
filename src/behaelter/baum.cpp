/*
 * Implements the sorted tree with its cursor. Each node is owned by its parent's child pointer, or
 * by anker_ at the root, while oben is a plain pointer back up. Insertion and search descend by
 * the virtual vergleiche, so an overriding order must stay the same while the tree holds nodes.
 * Cursor steps and deletion rely on oben being right, which is why every relinking also sets it.
 */
#include "behaelter/baum.h"

#include <vector>

namespace {

ty_Knoten* ganzLinks(ty_Knoten* k) {
    while (k && k->links) k = k->links.get();
    return k;
}

ty_Knoten* ganzRechts(ty_Knoten* k) {
    while (k && k->rechts) k = k->rechts.get();
    return k;
}

// Without a right subtree the walk climbs for as long as the node is a right child; the parent
// above that point comes next. From the last node the climb passes the root and yields nullptr.
ty_Knoten* nachfolger(ty_Knoten* k) {
    if (k->rechts) return ganzLinks(k->rechts.get());
    while (k->oben && k->oben->rechts.get() == k) k = k->oben;
    return k->oben;
}

ty_Knoten* vorgaenger(ty_Knoten* k) {
    if (k->links) return ganzRechts(k->links.get());
    while (k->oben && k->oben->links.get() == k) k = k->oben;
    return k->oben;
}

}  // namespace

ty_Baum::~ty_Baum() { leere(true); }

void ty_Baum::naechster() {
    if (aktuell_) aktuell_ = nachfolger(aktuell_);
}

void ty_Baum::vorheriger() {
    if (aktuell_) aktuell_ = vorgaenger(aktuell_);
}

// Iterative, so that a degenerate tree of sorted input cannot exhaust the stack.
void ty_Baum::leere(bool) {
    std::vector<std::unique_ptr<ty_Knoten>> offen;
    if (anker_) offen.push_back(std::move(anker_));
    while (!offen.empty()) {
        std::unique_ptr<ty_Knoten> k = std::move(offen.back());
        offen.pop_back();
        // The children are moved out before k is destroyed, so its destructor finds no subtree to
        // recurse into.
        if (k->links) offen.push_back(std::move(k->links));
        if (k->rechts) offen.push_back(std::move(k->rechts));
    }
    aktuell_ = nullptr;
}

// Returns the owning pointer itself, not a copy, so that the caller can take the node out or put
// another in its place.
std::unique_ptr<ty_Knoten>& ty_Baum::platzVon(ty_Knoten* knoten) {
    ty_Knoten* oben = knoten->oben;
    if (!oben) return anker_;
    return oben->links.get() == knoten ? oben->links : oben->rechts;
}

void ty_Baum::loescheAktuellen() {
    ty_Knoten* weg = aktuell_;
    if (!weg) return;
    // The successor must be found while the node's links are still intact.
    aktuell_ = nachfolger(weg);
    std::unique_ptr<ty_Knoten> alt;
    if (!weg->links || !weg->rechts) {
        std::unique_ptr<ty_Knoten>& platz = platzVon(weg);
        alt = std::move(platz);
        // With at most one child, that child, or nothing, moves up into the place. The removed
        // node dies with alt on return.
        platz = std::move(alt->links ? alt->links : alt->rechts);
        if (platz) platz->oben = alt->oben;
        return;
    }
    // Both subtrees: the in-order successor leaves its own place and takes over the node's.
    ty_Knoten* s = ganzLinks(weg->rechts.get());
    // When s is the right child of weg itself, sPlatz is weg->rechts. Deleting 5 with children 3
    // and 7, where 7 has a right child 9, first puts 9 into weg->rechts; the later move then hangs
    // it under 7 and corrects its oben.
    std::unique_ptr<ty_Knoten>& sPlatz = platzVon(s);
    std::unique_ptr<ty_Knoten> ersatz = std::move(sPlatz);
    sPlatz = std::move(ersatz->rechts);
    if (sPlatz) sPlatz->oben = ersatz->oben;
    ersatz->links = std::move(weg->links);
    if (ersatz->links) ersatz->links->oben = ersatz.get();
    ersatz->rechts = std::move(weg->rechts);
    if (ersatz->rechts) ersatz->rechts->oben = ersatz.get();
    ersatz->oben = weg->oben;
    std::unique_ptr<ty_Knoten>& platz = platzVon(weg);
    alt = std::move(platz);
    platz = std::move(ersatz);
}

ty_Knoten* ty_Baum::erster() const { return ganzLinks(anker_.get()); }

ty_Knoten* ty_Baum::letzter() const { return ganzRechts(anker_.get()); }

void ty_Baum::haengeAn(std::string text) {
    auto neu = std::make_unique<ty_Knoten>();
    neu->inhalt = std::move(text);
    if (!anker_) {
        anker_ = std::move(neu);
        aktuell_ = anker_.get();
        return;
    }
    ty_Knoten* k = anker_.get();
    for (;;) {
        // Equal texts go right, which keeps them in order of insertion.
        std::unique_ptr<ty_Knoten>& weiter = vergleiche(neu->inhalt, k->inhalt) < 0 ? k->links : k->rechts;
        if (!weiter) {
            neu->oben = k;
            weiter = std::move(neu);
            return;
        }
        k = weiter.get();
    }
}

const std::string* ty_Baum::gibInhalt() {
    const std::string* inhalt = aktuellerInhalt();
    naechster();
    return inhalt;
}

ty_Knoten* ty_Baum::suche(std::string_view schluessel) const {
    ty_Knoten* k = anker_.get();
    while (k) {
        const int vergleich = vergleiche(schluessel, k->inhalt);
        if (vergleich == 0) return k;
        k = vergleich < 0 ? k->links.get() : k->rechts.get();
    }
    return nullptr;
}

// Uses the tree's own cursor, so an earlier position is lost and the cursor stands at the end
// afterwards.
void ty_Baum::fuerJeden(const std::function<void(const std::string&)>& tue) {
    geheZumErsten();
    while (!amEnde()) {
        tue(aktuell_->inhalt);
        naechster();
    }
}

int ty_Baum::vergleiche(std::string_view a, std::string_view b) const {
    const int vergleich = a.compare(b);
    return vergleich < 0 ? -1 : (vergleich > 0 ? 1 : 0);
}
