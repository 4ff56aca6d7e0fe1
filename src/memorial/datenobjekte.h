#pragma once
// Five small object types that a resource file may hold (stream types 1109 to 1114): a keyed
// data block, three text holders and a sorted list of keyed data blocks.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "streams/collection.h"
#include "streams/stream.h"

enum : uint16_t {
    stDatensatz = 1109,
    stText = 1111,
    stTextpuffer = 1112,
    stWortliste = 1113,
    stDatensatzliste = 1114,
};

// Stream: key string, size (word), size bytes of data.
class ty_Datensatz : public TStreamable {
public:
    ty_Datensatz(std::string schluessel, std::vector<char> daten);
    explicit ty_Datensatz(TStream& s);
    uint16_t streamTyp() const override { return stDatensatz; }
    void store(TStream& s) const override;

    const std::string& schluessel() const { return schluessel_; }
    const std::vector<char>& daten() const { return daten_; }
    uint16_t groesse() const { return uint16_t(daten_.size()); }

private:
    std::string schluessel_;
    std::vector<char> daten_;
};

// The common operations of the text holders. Texts hold at most 255 characters.
class ty_Textobjekt : public TStreamable {
public:
    virtual void setzeText(std::string_view text) = 0;
    virtual std::string gibText() const = 0;
    virtual bool enthaelt(std::string_view text) const { return gibText().find(text) != std::string::npos; }
    virtual void haengeAn(std::string_view text) { setzeText(gibText() + std::string(text)); }
    // -1, 0 or 1 in string order.
    int vergleiche(const ty_Textobjekt& anderer) const;
};

// Stream: the text as a string.
class ty_Text : public ty_Textobjekt {
public:
    explicit ty_Text(std::string_view text = {}) : text_(text.substr(0, 255)) {}
    explicit ty_Text(TStream& s) : text_(s.liesString()) {}
    uint16_t streamTyp() const override { return stText; }
    void store(TStream& s) const override { s.schreibeString(text_); }
    void setzeText(std::string_view text) override { text_ = std::string(text.substr(0, 255)); }
    std::string gibText() const override { return text_; }

private:
    std::string text_;
};

// A text in a block of its own capacity (length byte, characters, spare rest); a new text that
// fits is written into the block, a longer one gets a block of exactly length + 1 bytes.
// Stream: capacity (word), then the whole block.
class ty_Textpuffer : public ty_Textobjekt {
public:
    explicit ty_Textpuffer(std::string_view text = {});
    explicit ty_Textpuffer(TStream& s);
    uint16_t streamTyp() const override { return stTextpuffer; }
    void store(TStream& s) const override;
    void setzeText(std::string_view text) override;
    std::string gibText() const override;
    // The block is reallocated to length + 1 bytes.
    void verkleinere();
    uint16_t kapazitaet() const { return uint16_t(block_.size()); }

private:
    std::vector<char> block_;
};

// Words between separators: `haengeAn` puts the separator behind the word, `enthaelt` looks
// for the word enclosed in two separators. Stream: as ty_Textpuffer, then the separator byte.
class ty_Wortliste : public ty_Textpuffer {
public:
    explicit ty_Wortliste(char trenner = ' ', std::string_view text = {}) : ty_Textpuffer(text), trenner_(trenner) {}
    explicit ty_Wortliste(TStream& s) : ty_Textpuffer(s), trenner_(char(s.liesByte())) {}
    uint16_t streamTyp() const override { return stWortliste; }
    void store(TStream& s) const override;
    bool enthaelt(std::string_view wort) const override;
    void haengeAn(std::string_view wort) override;
    char trenner() const { return trenner_; }

private:
    char trenner_;
};

class ty_Datensatzliste;

// Receives the lines of a text file read into a ty_Datensatzliste.
class ty_Zeilenverarbeiter {
public:
    virtual ~ty_Zeilenverarbeiter() = default;
    virtual void verarbeite(ty_Datensatzliste& liste, std::string_view zeile) = 0;
};

// Keyed data blocks sorted by key (byte order). Stream: the collection format, each item an
// object reference of type 1109, then the duplicates flag.
class ty_Datensatzliste : public TSortedCollectionOf<std::unique_ptr<ty_Datensatz>> {
public:
    using TSortedCollectionOf::TSortedCollectionOf;
    std::string_view keyOf(const std::unique_ptr<ty_Datensatz>& item) const override { return item->schluessel(); }
    int compare(const std::string_view& a, const std::string_view& b) const override { return vergleicheBytes(a, b); }
    uint16_t streamTyp() const override { return stDatensatzliste; }

    // Hands every line of the text file (without its line end) to the handler, which is
    // disposed at the end; False when the file cannot be opened.
    bool liesTextdatei(std::string_view name, std::unique_ptr<ty_Zeilenverarbeiter> verarbeiter, bool leeren);
};

// Registers 1109 .. 1114 and the types of the ".DTN" files (idempotent).
void registriereGedenktypen(TStreamRegistry& registry = streamRegistry());
