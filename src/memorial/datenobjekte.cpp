/*
 * Implements the stream formats and in-memory rules of the keyed data block, the text holders and
 * the sorted block list. A store method and its stream constructor mirror one another field by
 * field, so a change to one needs the same change in the other. The list is filled from a text
 * file by handing lines to a handler, which decides what goes in.
 */
#include "memorial/datenobjekte.h"

#include "dos/dateien.h"
#include "memorial/einlesetypen.h"
#include "streams/streamtypen.h"

#include <algorithm>
#include <fstream>

ty_Datensatz::ty_Datensatz(std::string schluessel, std::vector<char> daten)
    : schluessel_(std::move(schluessel)), daten_(std::move(daten)) {
    // The stream holds the size as a word. Without the cut, 70000 bytes would be announced as 4464
    // and a reader would lose its place in the stream.
    if (daten_.size() > 0xFFFF) daten_.resize(0xFFFF);
}

ty_Datensatz::ty_Datensatz(TStream& s) : schluessel_(s.liesString()) {
    const uint16_t groesse = s.liesWort();
    daten_ = s.liesBytes(groesse);
}

void ty_Datensatz::store(TStream& s) const {
    s.schreibeString(schluessel_);
    s.schreibeWort(groesse());
    s.schreibeBytes(daten_);
}

int ty_Textobjekt::vergleiche(const ty_Textobjekt& anderer) const {
    const int c = vergleicheBytes(gibText(), anderer.gibText());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

ty_Textpuffer::ty_Textpuffer(std::string_view text) { setzeText(text); }

ty_Textpuffer::ty_Textpuffer(TStream& s) {
    const uint16_t kapazitaet = s.liesWort();
    block_ = s.liesBytes(kapazitaet);
}

void ty_Textpuffer::store(TStream& s) const {
    s.schreibeWort(kapazitaet());
    s.schreibeBytes(block_);
}

void ty_Textpuffer::setzeText(std::string_view text) {
    text = text.substr(0, 255);
    // One byte more than the text is needed for the length byte: a block of 11 bytes takes up to
    // 10 characters, and 11 characters get a new block of 12. An empty text still gets 1 byte, so
    // block_[0] exists below.
    if (text.size() + 1 > block_.size()) block_.assign(text.size() + 1, '\0');
    block_[0] = char(text.size());
    std::copy(text.begin(), text.end(), block_.begin() + 1);
}

std::string ty_Textpuffer::gibText() const {
    // A stored capacity of 0 leaves no length byte, and size() - 1 below would wrap around.
    if (block_.empty()) return {};
    // A damaged length cannot reach beyond the block.
    const std::size_t laenge = std::min<std::size_t>(uint8_t(block_[0]), block_.size() - 1);
    return std::string(block_.begin() + 1, block_.begin() + 1 + std::ptrdiff_t(laenge));
}

void ty_Textpuffer::verkleinere() {
    // The text is copied out first because assign overwrites the block with zeros.
    const std::string text = gibText();
    block_.assign(text.size() + 1, '\0');
    setzeText(text);
}

void ty_Wortliste::store(TStream& s) const {
    ty_Textpuffer::store(s);
    s.schreibeByte(uint8_t(trenner_));
}

bool ty_Wortliste::enthaelt(std::string_view wort) const {
    // The enclosing separators keep "ab" from being found inside "abc".
    const std::string gesucht = trenner_ + std::string(wort) + trenner_;
    return gibText().find(gesucht) != std::string::npos;
}

void ty_Wortliste::haengeAn(std::string_view wort) { setzeText(gibText() + std::string(wort) + trenner_); }

bool ty_Datensatzliste::liesTextdatei(std::string_view name, std::unique_ptr<ty_Zeilenverarbeiter> verarbeiter,
                                      bool leeren) {
    const std::filesystem::path pfad = loeseDateiname(name);
    if (pruefeLesedatei(pfad) != 0) return false;  // never waits on a pipe or reads a device
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return false;
    // Clearing waits until the file is open, so a failed open keeps the old items.
    if (leeren) removeAll();
    std::string zeile;
    while (std::getline(ein, zeile)) {
        // Binary mode leaves the carriage return of a CR LF line end in place; one is removed
        // here.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        verarbeiter->verarbeite(*this, zeile);
    }
    return true;
}

void registriereGedenktypen(TStreamRegistry& registry) {
    registriereStreamtypen(registry);
    registry.registriere<ty_Datensatz>(stDatensatz, "ty_Datensatz");
    registry.registriere<ty_Text>(stText, "ty_Text");
    registry.registriere<ty_Textpuffer>(stTextpuffer, "ty_Textpuffer");
    registry.registriere<ty_Wortliste>(stWortliste, "ty_Wortliste");
    registry.registriere<ty_Datensatzliste>(stDatensatzliste, "ty_Datensatzliste");
    registry.registriere<ty_Einleseliste>(stEinleseliste, "ty_Einleseliste");
    registry.registriere<ty_Einleseschluessel>(stEinleseschluessel, "ty_Einleseschluessel");
    registry.registriere<ty_Einleseeintrag>(stEinleseeintrag, "ty_Einleseeintrag");
}
